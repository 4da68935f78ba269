#include "app/commands.h"
#include "app/main_window.h"

#include "support/box_watcher.h"
#include "support/editor_probe.h"
#include "support/library_folder.h"
#include "support/scheme_building.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace commands_test {

namespace {

using testing_support::BoxWatcher;

// The shown and active window over a library, so that keys reach its shortcuts.
class Commands : public ::testing::Test {
protected:
    Commands() {
        library.writeLibrary(2);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QAction *action(const char *name) { return window.findChild<QAction *>(name); }
    template <typename T = QWidget> T *control(const char *name) {
        return window.findChild<T *>(name);
    }
    // A dialog that has closed may leave the window inactive, and keys go to the active one.
    void key(QKeyCombination combination) {
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, combination.key(), combination.keyboardModifiers());
    }

    testing_support::LibraryFolder library;
    BoxWatcher boxes;
    app::MainWindow window;
};

struct CommandCase {
    const char *action;
    QKeyCombination key;
    const char *button; // none for a command without a button
    const char *menu;
};

const CommandCase CommandCases[] = {
    {"newAction", Qt::CTRL | Qt::Key_N, "newButton", app::FileMenu},
    {"openAction", Qt::CTRL | Qt::Key_O, "openButton", app::FileMenu},
    {"saveAction", Qt::CTRL | Qt::Key_S, "saveButton", app::FileMenu},
    {"saveAsAction", Qt::CTRL | Qt::SHIFT | Qt::Key_S, "saveAsButton", app::FileMenu},
    {"moveAction", QKeyCombination(Qt::Key_M), "moveButton", app::SchemeMenu},
    {"addAction", QKeyCombination(Qt::Key_A), "addButton", app::SchemeMenu},
    {"deleteSelectionAction", QKeyCombination(Qt::Key_Delete), "deleteButton", app::SchemeMenu},
    {"cancelGestureAction", QKeyCombination(Qt::Key_Escape), nullptr, app::SchemeMenu},
    {"viewGridAction", Qt::CTRL | Qt::Key_G, nullptr, app::FileMenu},
};

// Each command's key, its button and its menu item are one action, whose trigger runs the
// command's handler.
TEST_F(Commands, EveryKeyAndButtonTriggersItsCommandsAction) {
    // Delete needs a selection: element 1, whose link keeps it (the refusal is closed).
    auto selectLinkedElement = [&] {
        app::EditorProbe(window.editor())
            .replaceScheme(testing_support::makeScheme({{100, 100}, {300, 200}}, {{1, 2, 1, 200}}));
        edit::Selection first;
        first.setElement(1, true);
        window.editor().dispatch([&] { window.editor().canvas().showSelection(first); });
        ASSERT_TRUE(action("deleteSelectionAction")->isEnabled());
    };
    for (const CommandCase &c : CommandCases) {
        SCOPED_TRACE(c.action);
        if (std::string_view(c.action) == "deleteSelectionAction")
            selectLinkedElement();
        QAction *act = action(c.action);
        ASSERT_NE(act, nullptr);
        EXPECT_TRUE(act->shortcuts().contains(QKeySequence(c.key)));
        QSignalSpy triggered(act, &QAction::triggered);
        key(c.key);
        EXPECT_EQ(triggered.size(), 1) << "by its key";
        if (c.button) {
            QTest::mouseClick(control(c.button), Qt::LeftButton);
            EXPECT_EQ(triggered.size(), 2) << "by its button";
        }
        EXPECT_TRUE(window.menuBar()->findChild<QMenu *>(c.menu)->actions().contains(act));
    }
}

// Every command of the table is in the window once, with its key: no key is taken twice, which
// would make it fire neither.
TEST_F(Commands, NoTwoCommandsShareAKey) {
    QList<QKeySequence> keys;
    for (const app::Command &c : app::commandTable()) {
        QAction *act = action(c.name);
        ASSERT_NE(act, nullptr) << c.name;
        for (const QKeySequence &k : act->shortcuts()) {
            EXPECT_FALSE(keys.contains(k)) << c.name << " " << k.toString().toStdString();
            keys << k;
        }
    }
}

TEST_F(Commands, TheKeysRunTheirHandlers) {
    key(QKeyCombination(Qt::Key_A));
    EXPECT_EQ(window.editor().canvas().state().Mode, edit::Mode::Add);
    key(QKeyCombination(Qt::Key_M));
    EXPECT_EQ(window.editor().canvas().state().Mode, edit::Mode::Move);
    key(Qt::CTRL | Qt::Key_G);
    EXPECT_TRUE(window.gridChecked());
    EXPECT_EQ(window.editor().canvas().bitmap().pixel(8, 8), platform::Black) << "the grid shows";
    key(Qt::CTRL | Qt::Key_S); // an untitled scheme: Save asks for a name first
    EXPECT_FALSE(QFile::exists(QString::fromStdString(library.file("ob"))));
    key(Qt::CTRL | Qt::Key_O);
    key(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    EXPECT_EQ(boxes.seen, (QStringList{"Save As", "Open", "Save As"})) << "each dialog, cancelled";
}

TEST_F(Commands, ADisabledSaveIgnoresItsKeyAndItsButton) {
    window.setSaveEnabled(false);
    EXPECT_FALSE(action("saveAction")->isEnabled());
    EXPECT_FALSE(control("saveButton")->isEnabled());
    key(Qt::CTRL | Qt::Key_S);
    QTest::mouseClick(control("saveButton"), Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(library.file("ob"))));
    window.setSaveEnabled(true);
    EXPECT_TRUE(control("saveButton")->isEnabled());
}

// Undo and Redo are disabled, keys included, until there is a step to take; Quit closes the
// window after the question about the unsaved change.
TEST_F(Commands, UndoRedoAndQuitByTheirKeys) {
    app::Editor &editor = window.editor();
    QSignalSpy undone(action("undoAction"), &QAction::triggered);
    key(Qt::CTRL | Qt::Key_Z);
    key(Qt::CTRL | Qt::Key_Y);
    EXPECT_EQ(undone.size(), 0);
    EXPECT_FALSE(action("undoAction")->isEnabled());
    EXPECT_FALSE(action("redoAction")->isEnabled());

    app::EditorProbe(editor).replaceScheme(testing_support::makeScheme({{100, 100, "p0.bmp"}}));
    editor.canvasPressed(app::MouseButton::Left, {100, 100});
    editor.canvasMoved({200, 200});
    editor.canvasReleased(app::MouseButton::Left, {200, 200});
    ASSERT_EQ(editor.session().scheme().Elements[1].X, 200);
    EXPECT_TRUE(action("undoAction")->isEnabled());

    const struct {
        QKeyCombination key;
        std::int32_t x;
    } steps[] = {{Qt::CTRL | Qt::Key_Z, 100},
                 {Qt::CTRL | Qt::Key_Y, 200},
                 {Qt::CTRL | Qt::Key_Z, 100},
                 {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, 200}};
    for (const auto &step : steps) {
        key(step.key);
        EXPECT_EQ(editor.session().scheme().Elements[1].X, step.x);
    }
    EXPECT_EQ(undone.size(), 2);

    key(Qt::CTRL | Qt::Key_Q);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 2000));
    EXPECT_EQ(boxes.seen, QStringList{"Save changes?"});
}

struct ModeStep {
    const char *how; // a button's name, or a key
    edit::Mode mode;
};

// Exactly one mode button shows pressed, Move at start-up; a click on the pressed one keeps it.
TEST_F(Commands, TheModeButtonsShowTheMode) {
    auto *move = control<QAbstractButton>("moveButton");
    auto *add = control<QAbstractButton>("addButton");
    EXPECT_TRUE(move->isChecked());
    EXPECT_FALSE(add->isChecked());
    const ModeStep steps[] = {
        {"addButton", edit::Mode::Add}, {"addButton", edit::Mode::Add},
        {"M", edit::Mode::Move},        {"moveButton", edit::Mode::Move},
        {"A", edit::Mode::Add},         {"moveButton", edit::Mode::Move},
    };
    for (const ModeStep &step : steps) {
        SCOPED_TRACE(step.how);
        if (std::strlen(step.how) == 1)
            key(QKeyCombination(step.how[0] == 'M' ? Qt::Key_M : Qt::Key_A));
        else
            QTest::mouseClick(control(step.how), Qt::LeftButton);
        EXPECT_EQ(window.editor().canvas().state().Mode, step.mode);
        EXPECT_EQ(move->isChecked(), step.mode == edit::Mode::Move);
        EXPECT_EQ(add->isChecked(), step.mode == edit::Mode::Add);
    }
}

} // namespace

} // namespace commands_test
