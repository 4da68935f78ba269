// The preferences' keyboard shortcuts: a key pressed in a command's cell is stored, taken by
// the window at once and by the next window at start-up; a key another command has is refused
// with a message naming it; the reset brings back every command's own keys.
#include "app/commands.h"
#include "app/main_window.h"
#include "app/settings.h"
#include "app/shortcut_editor.h"

#include "support/library_folder.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace shortcut_editor_test {

namespace {

class ShortcutEditorTest : public ::testing::Test {
protected:
    ShortcutEditorTest() { library.writeLibrary(3); }
    testing_support::LibraryFolder library;
    app::MainWindow window;
    app::ShortcutEditor editor{&window, nullptr};

    // Presses the key in the command's cell, as typing it and pausing does.
    void press(const char *command, const char *key) {
        auto *edit = editor.findChild<QKeySequenceEdit *>(QString(command) + "Keys");
        ASSERT_NE(edit, nullptr) << command;
        edit->setKeySequence(QKeySequence(QString(key)));
        emit edit->editingFinished();
    }
    QList<QKeySequence> actionKeys(app::MainWindow &w, const char *command) {
        return w.findChild<QAction *>(command)->shortcuts();
    }
    QString shownKey(const char *command) {
        return editor.findChild<QKeySequenceEdit *>(QString(command) + "Keys")
            ->keySequence()
            .toString(QKeySequence::PortableText);
    }
    QString message() { return editor.findChild<QLabel *>("shortcutMessage")->text(); }
};

TEST_F(ShortcutEditorTest, AChangedKeyIsStoredAndTakenAtOnceAndAtStartUp) {
    press("saveAsAction", "Ctrl+Alt+S");
    EXPECT_EQ(app::settings::shortcut("saveAsAction"), QString("Ctrl+Alt+S"));
    EXPECT_EQ(actionKeys(window, "saveAsAction"), QList<QKeySequence>{QKeySequence("Ctrl+Alt+S")});
    EXPECT_TRUE(window.findChild<QAbstractButton *>("saveAsButton")
                    ->toolTip()
                    .contains(QKeySequence("Ctrl+Alt+S").toString(QKeySequence::NativeText)));
    EXPECT_EQ(message(), "");
    // The old key is free again: another command may take it.
    press("printAction", "Ctrl+Shift+S");
    EXPECT_EQ(app::settings::shortcut("printAction"), QString("Ctrl+Shift+S"));
    app::MainWindow next;
    EXPECT_EQ(actionKeys(next, "saveAsAction"), QList<QKeySequence>{QKeySequence("Ctrl+Alt+S")});
    EXPECT_EQ(actionKeys(next, "printAction"), QList<QKeySequence>{QKeySequence("Ctrl+Shift+S")});
}

struct StoredKeys {
    const char *command;
    const char *stored; // as a former run stored them; none: never changed
    QList<QKeySequence> keys;
};

// A new window takes each command's keys as stored, and its tooltip names the first of them.
TEST_F(ShortcutEditorTest, ANewWindowTakesEachCommandsStoredKeysIntoItsTooltip) {
    const StoredKeys rows[] = {
        {"saveAsAction", "Ctrl+Alt+S", {QKeySequence("Ctrl+Alt+S")}},
        {"printAction", "F6; Ctrl+Alt+P", {QKeySequence("F6"), QKeySequence("Ctrl+Alt+P")}},
        {"saveAction", "", {}},
        {"newAction", nullptr, app::defaultCommandKeys(app::command("newAction"))},
    };
    for (const StoredKeys &row : rows)
        if (row.stored)
            app::settings::setShortcut(row.command, row.stored);
    app::MainWindow next;
    for (const StoredKeys &row : rows) {
        const app::Command &c = app::command(row.command);
        EXPECT_EQ(actionKeys(next, row.command), row.keys) << row.command;
        const QString tip = next.findChild<QAction *>(row.command)->toolTip();
        EXPECT_TRUE(tip.startsWith(app::commandStatusTip(c))) << row.command;
        if (row.keys.isEmpty())
            EXPECT_EQ(tip, app::commandStatusTip(c)) << row.command;
        else
            EXPECT_TRUE(tip.endsWith(
                QString("(%1)").arg(row.keys.first().toString(QKeySequence::NativeText))))
                << tip.toStdString();
    }
    EXPECT_EQ(next.findChild<QAbstractButton *>("saveButton")->toolTip(),
              app::commandStatusTip(app::command("saveAction")));
}

struct Conflict {
    const char *command;
    const char *key;
    const char *owner; // the text of the command that has the key
};

TEST_F(ShortcutEditorTest, AKeyOfAnotherCommandIsRefusedNamingIt) {
    const Conflict conflicts[] = {
        {"saveAction", "Ctrl+N", "New"},
        {"moveAction", "A", "Add"},
        {"undoAction", "Ctrl+Y", "Redo"},
        {"linkFromHereAction", "Left", "Nudge left"},
    };
    for (const Conflict &c : conflicts) {
        const QList<QKeySequence> before = actionKeys(window, c.command);
        const QString shown = shownKey(c.command);
        press(c.command, c.key);
        EXPECT_TRUE(message().contains(QString("“%1”").arg(c.owner))) << message().toStdString();
        EXPECT_EQ(app::settings::shortcut(c.command), std::nullopt) << c.command;
        EXPECT_EQ(actionKeys(window, c.command), before) << c.command;
        EXPECT_EQ(shownKey(c.command), shown) << c.command;
    }
    press("saveAction", "Ctrl+Alt+W");
    EXPECT_EQ(message(), "") << "an accepted key clears the refusal";
}

TEST_F(ShortcutEditorTest, TheResetBringsBackEveryCommandsOwnKeys) {
    press("saveAction", "F5");
    press("redoAction", "Ctrl+Alt+R");
    ASSERT_EQ(actionKeys(window, "saveAction"), QList<QKeySequence>{QKeySequence("F5")});
    editor.findChild<QPushButton *>("resetShortcutsButton")->click();
    for (const char *command : {"saveAction", "redoAction"}) {
        EXPECT_EQ(app::settings::shortcut(command), std::nullopt) << command;
        const QList<QKeySequence> own = app::defaultCommandKeys(app::command(command));
        EXPECT_EQ(actionKeys(window, command), own) << command;
        EXPECT_EQ(shownKey(command), own.first().toString(QKeySequence::PortableText)) << command;
    }
    EXPECT_TRUE(actionKeys(window, "redoAction").contains(QKeySequence("Ctrl+Y")));
}

// In a dialog, Enter goes to the dialog's default button; the reset is never that button, so
// Enter on the table or the language choice loses no chosen key.
TEST_F(ShortcutEditorTest, EnterInTheDialogKeepsTheChosenKeys) {
    QDialog dialog;
    auto *inDialog = new app::ShortcutEditor(&window, &dialog);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(inDialog);
    auto *edit = inDialog->findChild<QKeySequenceEdit *>("saveActionKeys");
    edit->setKeySequence(QKeySequence("F5"));
    emit edit->editingFinished();
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(app::settings::shortcut("saveAction"), QString("F5"));
}

} // namespace

} // namespace shortcut_editor_test
