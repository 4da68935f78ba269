/*
 * Runs the editor's New, Open, Save and Save as commands on pairs of record files in a temporary
 * folder. A test fills the scheme through probe or writes the pair with RecordBytes, queues dialog
 * answers on window where it needs them, runs the command, and compares tables, file bytes,
 * location and reported errors. A mark put on the canvas beforehand shows whether the command
 * repainted: a repaint wipes it. The mark and the editorStateOf snapshot must therefore be taken
 * after all setup, right before the command under test.
 */
#include "app/files_fixture.h"

#include <unistd.h>

namespace file_commands_test {

namespace {

using testing_support::fileBytes;
using testing_support::RecordBytes;
using testing_support::sameSlots;
using testing_support::writeFileBytes;

class FileCommands : public testing_support::FileCommandsTest {
protected:
    // Checks the tables against the pair that writeFixturePair puts on disk, so the two must
    // change together. Slots count from 1: with an ElementCount of 3 the elements are Elements[1]
    // to Elements[3]. A failed ASSERT leaves only this helper, and the calling test goes on.
    void expectFixtureTables() {
        const model::Scheme &s = editor.session().scheme();
        ASSERT_EQ(s.ElementCount, 3);
        ASSERT_EQ(s.LinkCount, 2);
        EXPECT_EQ(s.Elements[1].X, 100);
        EXPECT_EQ(s.Elements[1].Y, 60);
        EXPECT_EQ(s.Elements[2].X, -5);
        EXPECT_EQ(s.Elements[3].Y, 400);
        EXPECT_EQ(s.Elements[3].FileName.str(), picture());
        EXPECT_EQ(s.Links[1].MidCoord, 150);
        EXPECT_EQ(s.Links[1].StartOffset, -3);
        EXPECT_EQ(s.Links[1].EndOffset, 4);
        EXPECT_EQ(s.Links[2].FromElement, 3);
        EXPECT_EQ(s.Links[2].ToElement, 2);
        EXPECT_EQ(s.Links[2].Kind, 2);
    }
    // SchemePath keeps its trailing slash, so that path and name join into a full file name
    // without a separator.
    std::string folderPath() const { return folder.path() + "/"; }
};

TEST_F(FileCommands, SaveAsWritesTheTwoFilesByteForByte) {
    // The scheme is set behind the editor's back, without a command, so nothing but the save can
    // have touched the canvas, the location or the files.
    probe.scheme() = sample(3, 2);
    markCanvas();
    auto state = testing_support::editorStateOf(editor);
    saveAs("plan.txt");
    std::string elements = fileBytes(folder.file("PLAN.ob"));
    std::string links = fileBytes(folder.file("PLAN.lin"));
    // An element record takes 60 bytes and a link record 16, so three elements give 180 and two
    // links give 32. A change in either size breaks files already saved.
    ASSERT_EQ(elements.size(), 180u);
    ASSERT_EQ(links.size(), 32u);
    EXPECT_EQ(elements, std::string(RecordBytes()
                                        .element(40, 51, picture())
                                        .element(80, 52, picture())
                                        .element(120, 53, picture())));
    EXPECT_EQ(links, std::string(RecordBytes().link(30, -1, 1, 2, 1, 2).link(60, -2, 2, 3, 1, 1)));
    EXPECT_EQ(editor.session().location().SchemePath.toStdString(), folderPath());
    // The name is kept in capitals up to and including its dot, and the typed ending is dropped:
    // "plan.txt" becomes "PLAN.", to which "ob" and "lin" are added.
    EXPECT_EQ(editor.session().location().SchemeName, "PLAN.");
    EXPECT_TRUE(canvasMarked()); // Save does not repaint
    EXPECT_EQ(testing_support::editorStateOf(editor), state);
    EXPECT_TRUE(window.errors.isEmpty());
}

TEST_F(FileCommands, OpenTakesAPairBuiltByHandAndRepaints) {
    writeFixturePair("PLAN");
    markCanvas();
    auto state = testing_support::editorStateOf(editor);
    open("plan.ob");
    expectFixtureTables();
    EXPECT_EQ(editor.session().location().SchemePath.toStdString(), folderPath());
    EXPECT_EQ(editor.session().location().SchemeName, "PLAN.");
    EXPECT_FALSE(canvasMarked());
    EXPECT_EQ(editor.canvas().bitmap().pixel(100, 60), 0x00FF00u); // the first element's picture
    EXPECT_EQ(testing_support::editorStateOf(editor), state);
    EXPECT_TRUE(window.errors.isEmpty());
}

// A picture that cannot be loaded is the painter's to report; the scheme is opened whole.
TEST_F(FileCommands, OpenOfASchemeWithAMissingPictureOpensItAndReportsThePicture) {
    // Only the first element names a file that does not exist. The second has a real picture, so
    // exactly one error is expected.
    writeFileBytes(
        folder.file("PLAN.ob"),
        RecordBytes().element(100, 60, folder.file("none.bmp")).element(200, 60, picture()));
    writeFileBytes(folder.file("PLAN.lin"), RecordBytes().link(150, 0, 0, 1, 2, 1));
    markCanvas();
    open("plan.ob");
    // An ASSERT, because the next line reads errors[0], which must not be touched when the list is
    // empty.
    ASSERT_EQ(window.errors.size(), 1);
    EXPECT_TRUE(window.errors[0].startsWith("Cannot open file")) << window.errors[0].toStdString();
    EXPECT_EQ(editor.session().scheme().ElementCount, 2);
    EXPECT_EQ(editor.session().scheme().LinkCount, 1);
    EXPECT_EQ(editor.session().location().SchemeName, "PLAN.");
    EXPECT_FALSE(canvasMarked());
}

TEST_F(FileCommands, ChoosingAnyFileOfThePairOpensIt) {
    writeFixturePair("PLAN");
    // The name ends at its first dot, so "Plan.v2.ob" also leads to "PLAN."; cut at the last dot
    // it would look for a pair named PLAN.V2 instead.
    for (const char *name : {"PLAN.ob", "PLAN.lin", "plan.anything", "Plan.v2.ob", "PLAN."}) {
        SCOPED_TRACE(name);
        // Without this reset, a round whose Open did nothing would still pass on the tables left
        // by the round before.
        probe.scheme() = model::Scheme();
        open(name);
        expectFixtureTables();
    }
    EXPECT_TRUE(window.errors.isEmpty());
}

// The first pair is built by RecordBytes and the second by the editor, so equal bytes show that
// reading and writing agree on one layout and that no field is lost between them.
TEST_F(FileCommands, OpenThenSaveAsGivesTheSameBytes) {
    writeFixturePair("PLAN");
    open("PLAN.ob");
    saveAs("copy.ob");
    EXPECT_EQ(fileBytes(folder.file("COPY.ob")), fileBytes(folder.file("PLAN.ob")));
    EXPECT_EQ(fileBytes(folder.file("COPY.lin")), fileBytes(folder.file("PLAN.lin")));
}

TEST_F(FileCommands, OpenIgnoresBytesAfterTheLastWholeRecord) {
    // The file holds 2 * 60 + 10 = 130 bytes: two whole records and a rest too short for a third.
    writeFileBytes(folder.file("PLAN.ob"),
                   RecordBytes().element(1, 2, picture()).element(3, 4, picture()).chars("", 10));
    // The links file may be empty but must exist, since Open refuses a pair with one file missing.
    writeFileBytes(folder.file("PLAN.lin"), "");
    open("plan.ob");
    EXPECT_EQ(editor.session().scheme().ElementCount, 2);
    EXPECT_EQ(editor.session().scheme().Elements[2].X, 3);
    EXPECT_TRUE(window.errors.isEmpty());
}

TEST_F(FileCommands, TwoEmptyFilesOpenAsABlankCanvas) {
    // Starts from a filled scheme, so that the zero counts below can only come from Open.
    probe.scheme() = sample(3, 2);
    writeFileBytes(folder.file("PLAN.ob"), "");
    writeFileBytes(folder.file("PLAN.lin"), "");
    markCanvas();
    open("plan.ob");
    EXPECT_EQ(editor.session().scheme().ElementCount, 0);
    EXPECT_EQ(editor.session().scheme().LinkCount, 0);
    // The canvas is blank when the number of white pixels equals width times height. The cast
    // matches the unsigned type of size().
    EXPECT_EQ(testing_support::pixelsOf(editor.canvas().bitmap(), platform::White).size(),
              static_cast<std::size_t>(editor.canvas().bitmap().width() *
                                       editor.canvas().bitmap().height()));
    EXPECT_TRUE(window.errors.isEmpty());
}

TEST_F(FileCommands, NewEmptiesTheSchemeAndKeepsTheLocation) {
    writeFixturePair("PLAN");
    open("plan.ob");
    // A copy, not a reference: New changes the session's scheme, and the old slots are needed for
    // comparison afterwards.
    model::Scheme opened = editor.session().scheme();
    markCanvas();
    auto state = testing_support::editorStateOf(editor);
    clear();
    EXPECT_EQ(editor.session().scheme().ElementCount, 0);
    EXPECT_EQ(editor.session().scheme().LinkCount, 0);
    // New resets the counts and leaves the slots alone, so code must go by ElementCount and never
    // judge from a slot's contents whether it is in use.
    EXPECT_EQ(editor.session().scheme().Elements[1].X,
              opened.Elements[1].X); // past the count, as it was
    EXPECT_FALSE(canvasMarked());
    EXPECT_EQ(editor.session().location().SchemeName, "PLAN.");
    EXPECT_EQ(testing_support::editorStateOf(editor), state);
    // The location outlives New, so Save asks for no name and writes zero records to both files.
    save(); // New then Save empties the pair last opened
    EXPECT_EQ(fileBytes(folder.file("PLAN.ob")), "");
    EXPECT_EQ(fileBytes(folder.file("PLAN.lin")), "");
    EXPECT_TRUE(window.errors.isEmpty());
}

// Before any Open or Save as, Save asks for a name as Save as does; cancelled, it writes
// nothing, not even files called "ob" and "lin".
TEST_F(FileCommands, SaveOfAnUntitledSchemeAsksForAName) {
    std::filesystem::path started = std::filesystem::current_path();
    // A save without a name would write relative to the working directory. Moving that into the
    // test's folder makes such stray files show up in folderContents.
    std::filesystem::current_path(folder.path());
    probe.scheme() = sample(1, 1);
    window.saveAnswers.push_back(std::nullopt);
    save();
    EXPECT_EQ(folderContents(), (std::map<std::string, std::string>{}));
    // The cancelled dialog must leave the document without a location, or the second save would
    // skip the dialog and never use the answer queued next.
    EXPECT_FALSE(editor.session().document().located);
    window.saveAnswers.push_back(chosen("mycircuit"));
    save();
    // The working directory belongs to the whole process, so it is put back before later tests
    // run. The checks above are EXPECTs, which do not return early and skip this line.
    std::filesystem::current_path(started);
    EXPECT_EQ(window.saveFolders, (QStringList{QString(), QString()})) << "where it was used last";
    EXPECT_EQ(fileBytes(folder.file("MYCIRCUIT.ob")),
              std::string(RecordBytes().element(40, 51, picture())));
    EXPECT_EQ(fileBytes(folder.file("MYCIRCUIT.lin")),
              std::string(RecordBytes().link(30, -1, 1, 1, 1, 2)));
    // "[*]" is the place where Qt shows the mark of a modified document in a window title.
    EXPECT_TRUE(editor.session().windowTitle().endsWith("MYCIRCUIT.ob[*]"));
    EXPECT_TRUE(window.errors.isEmpty());
}

// Save as onto another pair that is there asks first; Cancel keeps both pairs and the
// location. The scheme's own pair is saved over without a question.
TEST_F(FileCommands, SaveAsOntoAnotherPairAsksFirst) {
    // Both rounds share one editor and one folder, so the OTHER pair is written anew each time.
    // The first round refuses the replacement and leaves the location at "MINE.".
    for (bool replace : {false, true}) {
        SCOPED_TRACE(replace ? "replaced" : "kept");
        writeFileBytes(folder.file("OTHER.ob"), "other elements");
        writeFileBytes(folder.file("OTHER.lin"), "other links");
        probe.scheme() = sample(1, 0);
        saveAs("mine.ob");
        // Forgets anything asked by the first save, so that the check below sees only the second
        // save onto the same pair.
        window.questions.clear();
        saveAs("mine.ob");
        EXPECT_TRUE(window.questions.isEmpty()) << "its own pair";
        window.confirmAnswers.push_back(replace);
        saveAs("other");
        EXPECT_EQ(window.questions, QStringList{"Replace OTHER.ob and OTHER.lin?"});
        // Whether the old bytes are still there must be the opposite of replace: true when the
        // question was refused, false when it was accepted.
        EXPECT_EQ(fileBytes(folder.file("OTHER.ob")) == "other elements", !replace);
        EXPECT_EQ(fileBytes(folder.file("OTHER.lin")) == "other links", !replace);
        EXPECT_EQ(fileBytes(folder.file("MINE.ob")),
                  std::string(RecordBytes().element(40, 51, picture())));
        EXPECT_EQ(editor.session().location().SchemeName, replace ? "OTHER." : "MINE.");
        // The dialog gets the folder without the trailing slash that SchemePath carries.
        EXPECT_EQ(window.saveFolders.last(), QString::fromStdString(folder.path()))
            << "the dialog starts in the scheme's folder";
    }
}

// One row of the Save as table. The what text becomes part of the test's name, so it must be
// unique and hold only letters, digits and underscores, as GoogleTest requires.
struct Creation {
    const char *what;
    std::vector<std::string> present; // files in the folder before the save
    const char *typed;                // the name typed into the save dialog
    std::vector<std::string> after;   // the files afterwards
};

// Test names and messages show the case, not its bytes.
void PrintTo(const Creation &row, std::ostream *out) {
    *out << row.what;
}

// WithParamInterface adds only GetParam; the test base itself comes from FileCommands, so the
// helpers there can be used in a parameterized test.
class SaveAsCreates : public FileCommands, public testing::WithParamInterface<Creation> {};

// New files get the name part in capitals and the ending in lower case; an existing pair that
// differs only in case is overwritten where it is.
TEST_P(SaveAsCreates, TheFilesOfTheTypedName) {
    for (const std::string &name : GetParam().present)
        writeFileBytes(folder.file(name), "old");
    probe.scheme() = sample(1, 0);
    saveAs(GetParam().typed);
    std::vector<std::string> files;
    // The fixture's own picture, p.bmp, lies in the same folder and is no result of the save.
    for (const auto &entry : std::filesystem::directory_iterator(folder.path()))
        if (entry.path().filename() != "p.bmp")
            files.push_back(entry.path().filename().string());
    // Directory order is unspecified, so the names are sorted. The order goes by character code,
    // capitals first: "PLAN.ob" comes before "Plan.lin" because "L" is less than "l". The after
    // lists must be written in that order.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, GetParam().after);
    EXPECT_TRUE(window.errors.isEmpty());
}

// In the OneOfTheTwo rows each file is matched on its own: Plan.lin is there and keeps its
// spelling, while its partner is created as PLAN.ob.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveAsCreates,
    testing::Values(
        Creation{"LowerCase", {}, "plan.txt", {"PLAN.lin", "PLAN.ob"}},
        Creation{"NoDot", {}, "plan", {"PLAN.lin", "PLAN.ob"}},
        Creation{"ExistingLowerCase", {"plan.ob", "plan.lin"}, "plan.ob", {"plan.lin", "plan.ob"}},
        Creation{"OneOfTheTwo", {"Plan.lin"}, "PLAN", {"PLAN.ob", "Plan.lin"}},
        Creation{"OneOfTheTwoWithDot", {"Plan.lin"}, "plan.", {"PLAN.ob", "Plan.lin"}}),
    [](const testing::TestParamInfo<Creation> &info) { return info.param.what; });

TEST_F(FileCommands, CancelledDialogsChangeNothing) {
    writeFixturePair("PLAN");
    open("PLAN.ob");
    model::Scheme before = editor.session().scheme();
    // Marked only after Open, whose repaint would have wiped the mark.
    markCanvas();
    auto files = folderContents();
    auto state = testing_support::editorStateOf(editor);
    window.openAnswers.push_back(std::nullopt);
    editor.run("openAction");
    window.saveAnswers.push_back(std::nullopt);
    editor.run("saveAsAction");
    EXPECT_TRUE(sameSlots(editor.session().scheme(), before));
    EXPECT_EQ(editor.session().location().SchemeName, "PLAN.");
    EXPECT_EQ(editor.session().location().SchemePath.toStdString(), folderPath());
    EXPECT_TRUE(canvasMarked());
    EXPECT_EQ(folderContents(), files);
    EXPECT_EQ(testing_support::editorStateOf(editor), state);
    EXPECT_TRUE(window.errors.isEmpty());
}

// A read-only pair opens: Open asks for read access only. Permission bits refuse root nothing,
// so this runs as an unprivileged user.
TEST_F(FileCommands, AReadOnlyPairOpens) {
    writeFixturePair("PLAN");
    ::chmod(folder.file("PLAN.ob").c_str(), 0444);
    ::chmod(folder.file("PLAN.lin").c_str(), 0444);
    // The other user must be able to reach the folder; false withholds the right to write in it.
    testing_support::openToEveryone(folder.path(), false);
    // Privileges once dropped cannot be regained, so this runs in a child process. Failed checks
    // in there reach the parent only through the exit status, which is 0 when all passed.
    int ended = testing_support::runInChild([&] {
        testing_support::becomeUnprivileged();
        open("plan.ob");
        expectFixtureTables();
        EXPECT_TRUE(window.errors.isEmpty());
    });
    EXPECT_EQ(ended, 0);
    // Gives back write permission on the folder, without which a user other than root could not
    // delete the files in it.
    testing_support::openToEveryone(folder.path(), true);
}

} // namespace

} // namespace file_commands_test
