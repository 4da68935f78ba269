/*
 * Checks that a save over an existing scheme keeps the pair of files it replaces, and that a kept
 * pair can be brought back. A restore changes only the scheme in the editor, as one step of the
 * history; the files change with the next Save, which in turn keeps the pair it replaces. Tests
 * write a pair, open it to give the session a location, and compare the bytes of both files. The
 * rest covers versions that cannot be kept, cannot be read or lack one of the two files.
 */
#include "app/files_fixture.h"

#include "model/scheme_codec.h"
#include "model/version_store.h"

#include <optional>

namespace earlier_versions_test {

namespace {

using testing_support::fileBytes;
using testing_support::RecordBytes;
using testing_support::writeFileBytes;

// The editor keeping earlier versions in a state folder of its own, apart from the schemes.
class EarlierVersions : public testing_support::FileCommandsTest {
protected:
    EarlierVersions() { editor.session().enableVersions(versionsFolder()); }

    QString versionsFolder() const { return QString::fromStdString(state.file("versions")); }
    // Puts both files of the pair in one string, so that one comparison covers them; a lone "|"
    // means that neither has any bytes.
    std::string pairBytes(const std::string &name) const {
        return fileBytes(folder.file(name + ".ob")) + "|" + fileBytes(folder.file(name + ".lin"));
    }
    void restore(const std::string &path) {
        editor.dispatch([&] { editor.session().restoreVersion(path); });
    }

    testing_support::TempFolder state;
};

TEST_F(EarlierVersions, NewThenSaveThenRestoreGivesTheOldPairBackByteForByte) {
    writeFixturePair("PLAN");
    const std::string old = pairBytes("PLAN");
    open("PLAN.ob");
    EXPECT_TRUE(editor.session().earlierVersions().empty());
    // Clearing keeps the session's location, so the Save goes over PLAN and keeps the pair it
    // replaces as the first version.
    clear();
    save();
    EXPECT_EQ(pairBytes("PLAN"), "|") << "New then Save empties the pair";
    std::vector<model::StoredVersion> versions = editor.session().earlierVersions();
    ASSERT_EQ(versions.size(), 1u);

    restore(versions[0].path);
    EXPECT_TRUE(window.errors.isEmpty()) << window.errors.join("\n").toStdString();
    EXPECT_TRUE(editor.session().isModified());
    EXPECT_EQ(editor.session().lastResult(), "Earlier version of PLAN.ob restored");
    EXPECT_EQ(pairBytes("PLAN"), "|") << "nothing is written before Save";
    EXPECT_EQ(editor.session().undoText(), "Undo restore");
    save();
    EXPECT_EQ(pairBytes("PLAN"), old);
    EXPECT_FALSE(editor.session().isModified());
    // The second Save replaced the emptied pair, which was kept as well.
    EXPECT_EQ(editor.session().earlierVersions().size(), 2u);

    editor.run("undoAction");
    EXPECT_EQ(editor.session().scheme().ElementCount, 0) << "undo takes the restore back";
}

TEST_F(EarlierVersions, ThereAreNoneWithoutALocation) {
    // The scheme has content but was never opened or saved, so there is no location to look
    // versions up by.
    probe.scheme() = sample(2, 1);
    EXPECT_TRUE(editor.session().earlierVersions().empty());
}

// A version that cannot be kept is told with the result; the save itself stands.
TEST_F(EarlierVersions, AVersionThatCannotBeKeptIsToldAndTheSaveStands) {
    // A plain file takes the name of the versions folder, so the folder cannot be made.
    writeFileBytes(state.file("versions"), "a file where the folder should be");
    writeFixturePair("PLAN");
    open("PLAN.ob");
    probe.scheme() = sample(2, 1);
    save();
    EXPECT_TRUE(window.errors.isEmpty());
    EXPECT_FALSE(editor.session().isModified());
    EXPECT_EQ(pairBytes("PLAN"),
              model::encodeElements(sample(2, 1)) + "|" + model::encodeLinks(sample(2, 1)));
    EXPECT_EQ(editor.session().lastResult(),
              "Saved PLAN.ob, but its earlier version was not kept: " + versionsFolder() +
                  ": Invalid filename");
}

// A file that is no version, or one whose links name elements it does not have, is refused
// with the error box and changes nothing.
TEST_F(EarlierVersions, AVersionThatCannotBeRestoredChangesNothing) {
    struct Case {
        const char *what;
        std::string bytes;
        const char *error;
    };
    const std::string badLink = RecordBytes().link(1, 2, 3, 1, 5, 1);
    // The numbers in the second line are the lengths of what follows: one byte "x", no element
    // bytes and the link record. With no elements, the link has nothing it could name.
    const Case cases[] = {
        {"not a version", "anything", "Invalid file format."},
        {"a link to a missing element",
         "scheme-editor version 1\n1 0 " + std::to_string(badLink.size()) + "\nx" + badLink,
         "Range check error."},
    };
    writeFixturePair("PLAN");
    open("PLAN.ob");
    for (const Case &c : cases) {
        window.errors.clear();
        writeFileBytes(state.file("bad"), c.bytes);
        const std::uint64_t revision = editor.session().revision();
        restore(state.file("bad"));
        ASSERT_EQ(window.errors.size(), 1) << c.what;
        EXPECT_TRUE(window.errors[0].startsWith(c.error)) << window.errors[0].toStdString();
        EXPECT_EQ(editor.session().revision(), revision) << c.what;
        EXPECT_FALSE(editor.session().isModified()) << c.what;
    }
}

// A version kept while one file of the pair was not there restores that file as empty, and
// says so: the Save after it writes the file with no records.
TEST_F(EarlierVersions, AVersionKeptWithoutOneOfItsFilesSaysSoAndSaveWritesItEmpty) {
    // A nullopt stands for a file that was not there, an empty string for one that was there
    // without records. The second case needs its links empty, since a link without elements would
    // be refused as in the test above.
    struct Case {
        const char *what;
        std::optional<std::string> elements;
        std::optional<std::string> links;
        const char *missing;
    };
    const model::Scheme two = sample(2, 1);
    const Case cases[] = {
        {"no links file", model::encodeElements(two), std::nullopt, "PLAN.lin"},
        {"no elements file", std::nullopt, "", "PLAN.ob"},
    };
    writeFixturePair("PLAN");
    open("PLAN.ob");
    // A store of the test's own on the session's folder: what it keeps under the pair's name turns
    // up in the session's list.
    const model::VersionStore store(versionsFolder().toStdString());
    for (const Case &c : cases) {
        store.keep({model::versionedPairName(editor.session().location()), c.elements, c.links});
        // The version just kept is taken from the end of the list, which the Save of the previous
        // case has lengthened too.
        restore(editor.session().earlierVersions().back().path);
        EXPECT_TRUE(window.errors.isEmpty()) << c.what;
        EXPECT_EQ(editor.session().lastResult(),
                  QString("Earlier version of PLAN.ob restored; %1 was not there when it was "
                          "kept, and Save writes it empty")
                      .arg(c.missing))
            << c.what;
        save();
        EXPECT_EQ(pairBytes("PLAN"), c.elements.value_or("") + "|" + c.links.value_or(""))
            << c.what;
    }
}

} // namespace

} // namespace earlier_versions_test
