/*
 * Drives a headless app::Editor through placing, dragging, undoing, saving, opening and closing,
 * and checks the modified mark, the title, the questions asked and the files written. A test
 * queues the fake window's answers first and then runs the command that asks for them, since the
 * dialogs are answered from those queues. Schemes go to the folder "sub", which a test can remove
 * to make a save fail. A name chosen as amp.sch reaches disk as AMP.ob, so the checks look for
 * that name.
 */
#include "app/editor.h"

#include "support/editor_probe.h"
#include "support/fake_window.h"
#include "support/library_folder.h"
#include "support/record_bytes.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace document_test {

namespace {

using app::MouseButton;
using platform::SaveChoice;
using testing_support::FakeWindow;

// The editor headless in a library folder, schemes saved in its folder "sub".
class Document : public ::testing::Test {
public:
    // The library is written before startUp(), which reads it; one entry is enough because place()
    // picks entry 0.
    Document() {
        library.writeLibrary(1);
        std::filesystem::create_directory(library.file("sub"));
        editor.startUp();
    }

    QString chosen(const std::string &name) const {
        return QString::fromStdString(library.file("sub/" + name));
    }
    // Sets the picked palette entry directly instead of dragging over the palette. A successful
    // drop clears it to -1, so it is set again for each element.
    void place(model::Point at) {
        probe.paletteState().DragIndex = 0;
        editor.canvasDropped(at);
    }
    void drag(model::Point from, model::Point to) {
        editor.canvasPressed(MouseButton::Left, from);
        editor.canvasMoved(to);
        editor.canvasReleased(MouseButton::Left, to);
    }
    void saveAs(const std::string &name) {
        windows.saveAnswers.push_back(chosen(name));
        editor.run("saveAsAction");
    }
    std::string saved(const std::string &name) const {
        return testing_support::fileBytes(library.file("sub/" + name));
    }
    bool exists(const std::string &name) const {
        return std::filesystem::exists(library.file("sub/" + name));
    }

    testing_support::LibraryFolder library;
    FakeWindow windows;
    app::Editor editor{windows};
    app::EditorProbe probe{editor};
};

// Qt shows the [*] in a window title as the modified mark or hides it, so the expected text is the
// same before and after a change.
QString titled(const char *name) {
    return QString::fromUtf8("Тарвил — ") + name + "[*]";
}

TEST_F(Document, TheModifiedMarkAndTitleFollowTheHistory) {
    const QString untitled = QString::fromUtf8("Тарвил");
    EXPECT_EQ(editor.session().windowTitle(), untitled);
    EXPECT_FALSE(editor.session().isModified());
    place({96, 96});
    EXPECT_TRUE(editor.session().isModified());
    EXPECT_EQ(editor.session().windowTitle(), untitled);
    saveAs("amp.sch");
    EXPECT_FALSE(editor.session().isModified());
    EXPECT_EQ(editor.session().windowTitle(), titled("AMP.ob"));
    // The whole drag is one step of the history, so the single undo below returns to the state
    // that was saved.
    drag({96, 96}, {200, 200});
    EXPECT_TRUE(editor.session().isModified());
    editor.run("undoAction");
    EXPECT_FALSE(editor.session().isModified()) << "back where the save left it";
    editor.run("redoAction");
    EXPECT_TRUE(editor.session().isModified());
    // The folder goes: the save fails and the scheme stays modified.
    std::filesystem::remove_all(library.file("sub"));
    editor.run("saveAction");
    EXPECT_EQ(windows.errors.size(), 1);
    EXPECT_TRUE(editor.session().isModified());
    EXPECT_EQ(editor.session().windowTitle(), titled("AMP.ob"));
    std::filesystem::create_directory(library.file("sub"));
    saveAs("ob");
    EXPECT_FALSE(editor.session().isModified());
    EXPECT_EQ(editor.session().windowTitle(), titled("OB.ob")) << "a name without a dot";
}

// Save as to a place where it fails keeps the new location, and nothing there is saved.
TEST_F(Document, AFailedSaveAsLeavesTheSchemeModified) {
    // The scheme is still empty and unmodified here, so the modified mark checked at the end comes
    // from the failed save alone.
    saveAs("amp.sch");
    EXPECT_FALSE(editor.session().isModified());
    windows.saveAnswers.push_back(QString::fromStdString(library.file("gone/b.sch")));
    editor.run("saveAsAction");
    EXPECT_EQ(windows.errors.size(), 1);
    EXPECT_TRUE(editor.session().isModified());
    EXPECT_EQ(editor.session().windowTitle(), titled("B.ob"));
}

// An Open that succeeds starts a fresh history at the opened scheme.
TEST_F(Document, OpenStartsAFreshHistory) {
    place({96, 96});
    saveAs("amp.sch");
    // This second element is on the canvas only; AMP.ob holds one, so a count of 1 after Open
    // shows that the file was read.
    place({200, 200});
    windows.saveChoices = {SaveChoice::Discard};
    windows.openAnswers.push_back(chosen("amp.ob"));
    editor.run("openAction");
    EXPECT_EQ(editor.session().scheme().ElementCount, 1);
    EXPECT_FALSE(editor.session().canUndo());
    EXPECT_FALSE(editor.session().canRedo());
    EXPECT_FALSE(editor.session().isModified());
}

// One way of answering the question at closing, with what must follow. An empty dialog list means
// no save dialog is expected, while a nullopt inside it is a dialog that was cancelled.
struct Answer {
    const char *what;
    bool located;
    std::vector<SaveChoice> choices;
    std::vector<std::optional<const char *>> dialog; // answers of the save dialog
    bool removeFolder;                               // the save fails
    bool closes;
    bool saved; // the scheme is on disk in "sub" as AMP.ob afterwards
};

void PrintTo(const Answer &row, std::ostream *out) {
    *out << row.what;
}

// Closing and saving part ways only for Discard, which closes with nothing written.
const Answer Answers[] = {
    {"Save with a location", true, {SaveChoice::Save}, {}, false, true, true},
    {"Save through the dialog", false, {SaveChoice::Save}, {"amp.sch"}, false, true, true},
    {"Save with the dialog cancelled",
     false,
     {SaveChoice::Save},
     {std::nullopt},
     false,
     false,
     false},
    {"Save that fails", true, {SaveChoice::Save}, {}, true, false, false},
    {"Discard", true, {SaveChoice::Discard}, {}, false, true, false},
    {"Cancel", true, {SaveChoice::Cancel}, {}, false, false, false},
};

class CloseQuestion : public Document, public testing::WithParamInterface<Answer> {};

TEST_P(CloseQuestion, SavesDiscardsOrKeepsTheWindowOpen) {
    const Answer &a = GetParam();
    if (a.located) {
        saveAs("amp.sch");
        // The save that gave the scheme its location also wrote the file. It is removed so that a
        // file found afterwards can only come from closing.
        std::filesystem::remove(library.file("sub/AMP.ob"));
    }
    place({96, 96});
    const model::Scheme before = editor.session().scheme();
    windows.saveChoices.assign(a.choices.begin(), a.choices.end());
    for (auto answer : a.dialog)
        windows.saveAnswers.push_back(answer ? std::optional(chosen(*answer)) : std::nullopt);
    if (a.removeFolder)
        std::filesystem::remove_all(library.file("sub"));
    windows.questions.clear();
    EXPECT_EQ(editor.closeRequested(), a.closes);
    EXPECT_EQ(windows.questions,
              QStringList{a.located ? "Save changes to AMP.ob?" : "Save changes?"});
    EXPECT_EQ(exists("AMP.ob"), a.saved);
    // Discard lets the window close but does not touch the session: the scheme stays in memory and
    // stays modified.
    EXPECT_EQ(editor.session().isModified(), !a.saved);
    EXPECT_EQ(windows.errors.size(), a.removeFolder ? 1 : 0);
    EXPECT_EQ(editor.session().scheme().ElementCount, before.ElementCount);
}

INSTANTIATE_TEST_SUITE_P(Answers, CloseQuestion, testing::ValuesIn(Answers));

TEST_F(Document, AnUnmodifiedSchemeClosesWithoutAQuestion) {
    place({96, 96});
    editor.run("undoAction");
    EXPECT_TRUE(editor.closeRequested());
    EXPECT_TRUE(windows.questions.isEmpty());
}

// Open while modified asks first; Cancel ends it before its dialog.
TEST_F(Document, OpenAsksBeforeItsDialog) {
    place({96, 96});
    saveAs("amp.sch");
    place({200, 200});
    // The cases share one editor and build on each other. Cancel leaves the file with its one
    // element, 60 bytes, and the open answer unused; Save then writes both elements, 120 bytes,
    // before the dialog, so Open reads back two.
    const struct {
        SaveChoice choice;
        int elementsAfter;
        bool dialogShown;
        bool savedFirst;
    } cases[] = {
        {SaveChoice::Cancel, 2, false, false},
        {SaveChoice::Save, 2, true, true},
    };
    for (const auto &c : cases) {
        windows.saveChoices = {c.choice};
        windows.openAnswers = {chosen("amp.ob")};
        windows.questions.clear();
        editor.run("openAction");
        EXPECT_EQ(windows.questions, QStringList{"Save changes to AMP.ob?"});
        EXPECT_EQ(windows.openAnswers.empty(), c.dialogShown);
        EXPECT_EQ(editor.session().scheme().ElementCount, c.elementsAfter);
        EXPECT_EQ(saved("AMP.ob").size(), c.savedFirst ? 120u : 60u);
    }
    EXPECT_FALSE(editor.session().isModified());
}

} // namespace

} // namespace document_test
