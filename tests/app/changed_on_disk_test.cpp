// Another program changes or removes the pair the editor has open.
#include "app/files_fixture.h"
#include "model/scheme_codec.h"
#include "model/scheme_files.h"
#include "support/pair_rewriter.h"

#include <QTest>

#include <fstream>

namespace changed_on_disk_test {

namespace {

using platform::OverwriteChoice;
using testing_support::fileBytes;
using testing_support::sameSlots;
using testing_support::sameSlotsInUse;

class ChangedOnDisk : public testing_support::FileCommandsTest {
protected:
    void SetUp() override {
        editor.watchDisk();
        probe.scheme() = sample(2, 1);
        saveAs("plan.ob");
        // A fresh open: the history holds nothing before the pair as read.
        open("PLAN.ob");
        window.questions.clear();
    }

    // scheme-tool, another process, writes the pair anew as a save of its own does; where it
    // is not built (the sanitizer build), a forked copy of the test saves it.
    void rewrite(const model::Scheme &scheme, const std::string &pair = "PLAN.ob") {
#ifndef SCHEME_TOOL_PROGRAM
        const model::SchemeLocation location = model::pairLocation(folder.file(pair));
        ASSERT_EQ(testing_support::runInChild([&] { model::SaveScheme(location, scheme); }), 0);
#else
        EXPECT_EQ(testing_support::rewriteWithTool(SCHEME_TOOL_PROGRAM, chosen(pair), scheme), "");
#endif
    }

    void removePair() {
        std::filesystem::remove(folder.file("PLAN.ob"));
        std::filesystem::remove(folder.file("PLAN.lin"));
    }

    // A change that makes the scheme modified: New, which empties it.
    void edit() {
        editor.run("newAction");
        ASSERT_TRUE(editor.session().isModified());
    }

    bool waitForResult(const QString &result) {
        return QTest::qWaitFor([&] { return editor.session().lastResult() == result; });
    }
    bool waitForWarning(const QString &warning) {
        return QTest::qWaitFor([&] { return editor.session().warning() == warning; });
    }

    std::string onDisk() const {
        return fileBytes(folder.file("PLAN.ob")) + fileBytes(folder.file("PLAN.lin"));
    }
    static std::string bytesOf(const model::Scheme &scheme) {
        return model::encodeElements(scheme) + model::encodeLinks(scheme);
    }

    const model::Scheme theirs = sample(3, 2);
};

TEST_F(ChangedOnDisk, AnUnmodifiedSchemeIsReadAgainAsAStepThatUndoTakesBack) {
    const model::Scheme ours = editor.session().scheme();
    rewrite(theirs);
    EXPECT_TRUE(waitForResult("Reloaded PLAN.ob: changed by another program"));
    EXPECT_TRUE(sameSlots(editor.session().scheme(), theirs));
    EXPECT_FALSE(editor.session().isModified());
    EXPECT_TRUE(editor.session().warning().isEmpty());
    EXPECT_EQ(editor.session().undoText(), "Undo reload");
    EXPECT_TRUE(window.questions.isEmpty());
    editor.run("undoAction");
    EXPECT_TRUE(sameSlots(editor.session().scheme(), ours));
    EXPECT_TRUE(editor.session().isModified()) << "what was there before is not on disk";
}

TEST_F(ChangedOnDisk, TheEditorsOwnSaveIsNoChange) {
    edit();
    const int checks = probe.diskChecks();
    save();
    EXPECT_TRUE(QTest::qWaitFor([&] { return probe.diskChecks() > checks; }))
        << "the save is seen on disk";
    EXPECT_EQ(editor.session().lastResult(), "Saved PLAN.ob");
    EXPECT_EQ(editor.session().undoText(), "Undo new");
    EXPECT_TRUE(editor.session().warning().isEmpty());
    EXPECT_FALSE(editor.session().isModified());
    save();
    EXPECT_TRUE(window.questions.isEmpty());
}

// A modified scheme keeps its content and warns; Save then asks, and each answer does what it
// says.
struct Answer {
    const char *what;
    OverwriteChoice choice;
    bool ours;       // PLAN holds the editor's scheme afterwards, else the other program's
    bool savedAsNew; // OTHER holds the editor's scheme
};

void PrintTo(const Answer &row, std::ostream *out) {
    *out << row.what;
}

const Answer Answers[] = {
    {"Overwrite", OverwriteChoice::Overwrite, true, false},
    {"SaveAs", OverwriteChoice::SaveAs, false, true},
    {"Cancel", OverwriteChoice::Cancel, false, false},
};

class OverwriteQuestion : public ChangedOnDisk, public testing::WithParamInterface<Answer> {};

TEST_P(OverwriteQuestion, AModifiedSchemeWarnsAndSaveAsksFirst) {
    const Answer &a = GetParam();
    edit();
    const model::Scheme ours = editor.session().scheme();
    rewrite(theirs);
    EXPECT_TRUE(waitForWarning("PLAN.ob was changed by another program"));
    EXPECT_TRUE(editor.session().lastResult().isEmpty()) << "New's result gives way at once";
    EXPECT_TRUE(sameSlots(editor.session().scheme(), ours));
    window.overwriteChoices.push_back(a.choice);
    window.saveAnswers.push_back(chosen("other.ob"));
    save();
    EXPECT_EQ(window.questions,
              QStringList{"PLAN.ob was changed by another program. Overwrite it, Save As, or "
                          "Cancel?"});
    EXPECT_EQ(onDisk(), bytesOf(a.ours ? ours : theirs));
    EXPECT_EQ(std::filesystem::exists(folder.file("OTHER.ob")), a.savedAsNew);
    if (a.savedAsNew) {
        EXPECT_EQ(fileBytes(folder.file("OTHER.ob")), model::encodeElements(ours));
    }
    const bool saved = a.ours || a.savedAsNew;
    EXPECT_EQ(editor.session().isModified(), !saved);
    EXPECT_EQ(editor.session().warning().isEmpty(), saved);
    EXPECT_TRUE(sameSlots(editor.session().scheme(), ours));
}

// Before every Save the pair is looked at again, so the question comes even when no watch
// has told of the change.
TEST_P(OverwriteQuestion, SaveLooksAtThePairItselfBeforeReplacingIt) {
    const Answer &a = GetParam();
    edit();
    const model::Scheme ours = editor.session().scheme();
    rewrite(theirs); // no event loop runs before the save
    window.overwriteChoices.push_back(a.choice);
    window.saveAnswers.push_back(chosen("other.ob"));
    save();
    EXPECT_EQ(window.questions.size(), 1);
    EXPECT_EQ(onDisk(), bytesOf(a.ours ? ours : theirs));
}

INSTANTIATE_TEST_SUITE_P(Answers, OverwriteQuestion, testing::ValuesIn(Answers));

// Another program writes the pair again while the question is open: Overwrite answers for what
// the question told of, so the new write brings the question again instead of being lost.
struct SecondAnswer {
    OverwriteChoice choice;
    bool ours; // PLAN holds the editor's scheme afterwards, else the second write
};

class WrittenWhileAsked : public ChangedOnDisk, public testing::WithParamInterface<SecondAnswer> {};

TEST_P(WrittenWhileAsked, TheNewWriteIsAskedAboutAgain) {
    const SecondAnswer &a = GetParam();
    const model::Scheme third = sample(4, 3);
    edit();
    const model::Scheme ours = editor.session().scheme();
    rewrite(theirs);
    window.whileAskingOverwrite.push_back([&] { rewrite(third); });
    window.overwriteChoices = {OverwriteChoice::Overwrite, a.choice};
    save();
    EXPECT_EQ(window.questions.size(), 2);
    EXPECT_EQ(onDisk(), bytesOf(a.ours ? ours : third));
    EXPECT_EQ(editor.session().isModified(), !a.ours);
}

INSTANTIATE_TEST_SUITE_P(Answers, WrittenWhileAsked,
                         testing::Values(SecondAnswer{OverwriteChoice::Overwrite, true},
                                         SecondAnswer{OverwriteChoice::Cancel, false}),
                         [](const auto &info) { return info.param.ours ? "Overwrite" : "Cancel"; });

TEST_F(ChangedOnDisk, ARemovedPairIsToldAndSaveWritesItAgain) {
    for (bool modified : {false, true}) {
        SCOPED_TRACE(modified ? "modified" : "unmodified");
        if (modified)
            edit();
        const model::Scheme shown = editor.session().scheme();
        removePair();
        EXPECT_TRUE(waitForWarning("PLAN.ob was removed by another program"));
        EXPECT_TRUE(sameSlots(editor.session().scheme(), shown));
        EXPECT_TRUE(editor.session().isModified()) << "closing asks to save it";
        save();
        EXPECT_TRUE(window.questions.isEmpty());
        EXPECT_EQ(onDisk(), bytesOf(shown));
        EXPECT_TRUE(editor.session().warning().isEmpty());
        EXPECT_FALSE(editor.session().isModified());
    }
}

// The pair's folder removed, then made again with a pair in it: the pair is read again.
TEST_F(ChangedOnDisk, APairWhoseFolderComesBackIsReadAgain) {
    std::filesystem::create_directory(folder.file("sub"));
    saveAs("sub/plan.ob");
    open("sub/PLAN.ob");
    std::filesystem::remove_all(folder.file("sub"));
    EXPECT_TRUE(waitForWarning("PLAN.ob was removed by another program"));
    std::filesystem::create_directory(folder.file("sub"));
    rewrite(theirs, "sub/PLAN.ob");
    EXPECT_TRUE(waitForResult("Reloaded PLAN.ob: changed by another program"));
    EXPECT_TRUE(sameSlotsInUse(editor.session().scheme(), theirs));
}

// A pair written one file at a time, in place, is read again once, when it reads whole; also
// after a save by rename has put new files under the watched names.
TEST_F(ChangedOnDisk, APairHalfWrittenIsReadAgainOnceWhole) {
    rewrite(theirs);
    ASSERT_TRUE(waitForResult("Reloaded PLAN.ob: changed by another program"));
    const model::Scheme ours = editor.session().scheme();
    auto write = [&](const char *name, const std::string &bytes) {
        std::ofstream(folder.file(name), std::ios::binary | std::ios::trunc) << bytes;
    };
    model::Scheme one = sample(1, 0); // the old links name an element it does not have
    write("PLAN.ob", model::encodeElements(one));
    EXPECT_TRUE(waitForWarning("PLAN.ob was changed by another program"));
    EXPECT_TRUE(sameSlots(editor.session().scheme(), ours));
    write("PLAN.lin", model::encodeLinks(one));
    EXPECT_TRUE(QTest::qWaitFor([&] { return sameSlotsInUse(editor.session().scheme(), one); }));
    EXPECT_TRUE(editor.session().warning().isEmpty());
    editor.run("undoAction");
    EXPECT_TRUE(sameSlots(editor.session().scheme(), ours));
    EXPECT_EQ(editor.session().undoText(), "Undo reload") << "read again once";
}

// A save by another program puts new files in place of the watched ones: the next one is seen
// too.
TEST_F(ChangedOnDisk, EachSaveOfAnotherProgramIsSeen) {
    for (const model::Scheme &scheme : {sample(1, 0), theirs, sample(2, 1)}) {
        rewrite(scheme);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return sameSlotsInUse(editor.session().scheme(), scheme); }));
    }
}

} // namespace

} // namespace changed_on_disk_test
