/*
 * Drives a real main window and checks its layout, menus, modes, start-up and questions about
 * unsaved changes. Each test builds its own window in a folder with a library, finds controls and
 * actions by object name, and reads the results from the window's editor. Most tests never show
 * the window, because showing it sets off the start-up sequence, which resets the state. Questions
 * block the call that asks them, so a timer started beforehand finds the box and answers it from
 * inside the box's event loop. The expected texts are those of the as-written language, which
 * mixes English and Russian.
 */
#include "app/main_window.h"

#include "support/editor_probe.h"
#include "support/library_folder.h"
#include "support/waiting.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace main_window_test {

namespace {

// Gives null when no widget has this object name. Actions are not widgets, so the tests look those
// up directly.
QWidget *control(app::MainWindow &window, const char *name) {
    return window.findChild<QWidget *>(name);
}

// The window starts up in a folder with a library, so no error box waits for an answer.
class MainWindowTest : public ::testing::Test {
protected:
    // The start-up test waits for exactly this number of library entries, so the two have to
    // change together.
    MainWindowTest() { library.writeLibrary(20); }
    testing_support::LibraryFolder library;
};

TEST_F(MainWindowTest, EveryControlHasItsPlaceSizeAndCaption) {
    app::MainWindow window;
    struct Case {
        const char *name;
        QRect place;
        // Null means that the control has no caption to check.
        const char *caption;
    } cases[] = {
        {"palette", {24, 80, 193, 481}, nullptr},
        {"paletteScrollBar", {216, 80, 17, 481}, nullptr},
        {"canvas", {280, 72, 457, 481}, nullptr},
        {"newButton", {16, 40, 33, 25}, "New"},
        {"openButton", {56, 40, 33, 25}, "Open"},
        {"saveButton", {96, 40, 33, 25}, "Save"},
        {"saveAsButton", {136, 40, 49, 25}, "Save as"},
        {"moveButton", {192, 40, 49, 25}, "Move"},
        {"addButton", {248, 40, 49, 25}, "Add"},
        {"deleteButton", {344, 40, 49, 22}, "delete"},
    };
    for (const Case &c : cases) {
        QWidget *widget = control(window, c.name);
        ASSERT_NE(widget, nullptr) << c.name;
        // The geometry is relative to the control's parent, so neither the frame nor the window's
        // position on the screen affects it.
        EXPECT_EQ(widget->geometry(), c.place) << c.name;
        if (c.caption) {
            EXPECT_EQ(qobject_cast<QAbstractButton *>(widget)->text(), c.caption) << c.name;
        }
    }
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Тарвил"));
    // The button can take the focus both by the Tab key and by a click.
    EXPECT_EQ(control(window, "deleteButton")->focusPolicy(), Qt::StrongFocus);
    auto *scrollBar = window.findChild<QScrollBar *>("paletteScrollBar");
    // The window has not been shown or started up, so these are the values set when it was built,
    // before the library could affect them.
    EXPECT_EQ(scrollBar->minimum(), 0);
    EXPECT_EQ(scrollBar->maximum(), 100);
    EXPECT_EQ(scrollBar->value(), 0);
    EXPECT_EQ(scrollBar->orientation(), Qt::Vertical);
}

TEST_F(MainWindowTest, TheClientAreaHoldsEveryControlWhole) {
    app::MainWindow window;
    QWidget *client = window.centralWidget();
    // With the places tested above, the canvas ends at x = 280 + 457 = 737 and the palette at y =
    // 80 + 481 = 561. The client area must be at least 737 by 561, or the edge of a control is cut
    // off.
    for (const char *name : {"palette", "paletteScrollBar", "canvas", "deleteButton"})
        EXPECT_TRUE(client->rect().contains(control(window, name)->geometry())) << name;
}

TEST_F(MainWindowTest, TheMenusHoldTheirItemsInOrder) {
    app::MainWindow window;
    QList<QAction *> top = window.menuBar()->actions();
    // Stops the test when a menu is missing, since the lines below index the list up to 4.
    ASSERT_EQ(top.size(), 5);
    EXPECT_EQ(top[0]->text(), "&File");
    EXPECT_EQ(top[1]->text(), "&Edit");
    EXPECT_EQ(top[2]->text(), "&Scheme");
    EXPECT_EQ(top[3]->text(), "&View");
    EXPECT_EQ(top[4]->text(), "&Help");
    auto texts = [](QMenu *menu) {
        // A separator has no text, so it appears in the expected lists as an empty string and its
        // place is checked as well.
        QStringList items;
        for (QAction *action : menu->actions())
            items << action->text();
        return items;
    };
    // File begins with its own items in their order; the file commands follow.
    EXPECT_EQ(texts(top[0]->menu()),
              QStringList({"&View Grid", "&n1", "n&2", "n&3", "n&5", "", "N&ew", "&Open…", "&Save",
                           "S&ave as…", "&Recent schemes", "Ear&lier Versions…", "", "E&xport…",
                           "&Print…", "Pr&int Preview…", "", "&Quit"}));
    EXPECT_EQ(texts(top[2]->menu()), QStringList({"&Move",
                                                  "&Add",
                                                  "&Delete",
                                                  "&Link from here",
                                                  "&Cancel drag",
                                                  "",
                                                  "&Nudge left",
                                                  "N&udge right",
                                                  "Nud&ge up",
                                                  "Nudg&e down",
                                                  "",
                                                  "Al&ign left",
                                                  "Align cen&tre",
                                                  "Align &right",
                                                  "Align t&op",
                                                  "Align middle",
                                                  "Align &bottom",
                                                  "",
                                                  "Di&stribute horizontally",
                                                  "Distribute &vertically"}));
    EXPECT_EQ(texts(top[1]->menu()),
              QStringList({"&Undo", "&Redo", "", "&Cut", "C&opy", "&Paste", "&Duplicate",
                           "&Select all", "Cop&y as Picture", "", "Pr&eferences…"}));
    // A new window has no history, so neither item may be chosen.
    for (const char *name : {"undoAction", "redoAction"})
        EXPECT_FALSE(window.findChild<QAction *>(name)->isEnabled()) << name;
    EXPECT_EQ(texts(top[4]->menu()), QStringList({"&Manual", "&Keyboard shortcuts", "", "&About"}));
    struct Key {
        const char *action;
        const char *key;
    };
    for (Key key : {Key{"exportAction", "Ctrl+E"}, Key{"printAction", "Ctrl+P"},
                    Key{"printPreviewAction", "Ctrl+Shift+P"}})
        EXPECT_EQ(window.findChild<QAction *>(key.action)->shortcut(),
                  QKeySequence(QString(key.key)))
            << key.action;
    QAction *grid = window.findChild<QAction *>("viewGridAction");
    EXPECT_TRUE(grid->isCheckable());
    // The grid is off at first; the test of the grid's pixels starts from the same state.
    EXPECT_FALSE(grid->isChecked());
    auto *popup = window.findChild<QMenu *>("canvasMenu");
    ASSERT_NE(popup, nullptr);
    // The last item is Russian although the Scheme menu has "&Delete": as written, the texts are
    // in both languages, and this list holds them to that.
    EXPECT_EQ(texts(popup), QStringList({"&Cut", "C&opy", "&Paste", "&Duplicate", "&Select all",
                                         QString::fromUtf8("&удалить")}));
}

TEST_F(MainWindowTest, TheModeButtonsSetTheMode) {
    app::MainWindow window;
    auto click = [&](const char *name) {
        // The press and release go straight to the widget, so the window need not be on the
        // screen.
        QTest::mouseClick(control(window, name), Qt::LeftButton);
    };
    click("addButton");
    EXPECT_EQ(window.editor().canvas().state().Mode, edit::Mode::Add);
    click("moveButton");
    EXPECT_EQ(window.editor().canvas().state().Mode, edit::Mode::Move);
    // A second click on the mode already chosen must keep it. A button that simply toggled would
    // fall out of Add here.
    click("addButton");
    click("addButton");
    EXPECT_EQ(window.editor().canvas().state().Mode, edit::Mode::Add);
}

TEST_F(MainWindowTest, StartUpRunsOnceWhenTheWindowIsShown) {
    app::MainWindow window;
    // Puts the window in a mode other than the one start-up sets. Otherwise Move afterwards would
    // not prove that start-up had run.
    window.editor().run("addAction");
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Start-up comes after the window is shown and not during show(), so the test waits until the
    // whole library is loaded.
    testing_support::waitUntil(
        [&] { return window.editor().palette().library().LibraryCount == 20; });
    EXPECT_EQ(window.editor().canvas().state().Mode, edit::Mode::Move)
        << "the start-up sequence reset the state";
    EXPECT_EQ(window.editor().palette().state().DragIndex, -1);
    // Add is the marker for the second half: if start-up ran again, the mode would be Move once
    // more.
    window.editor().run("addAction");
    // Calls it directly and then activates the window, so that both ways to a second run are
    // tried.
    window.startUp();
    window.activateWindow();
    // Anything put off to the event loop has to run before the check, or a late second start-up
    // would go unnoticed.
    testing_support::handleQueuedEvents();
    EXPECT_EQ(window.editor().canvas().state().Mode, edit::Mode::Add) << "not run a second time";
}

TEST_F(MainWindowTest, ViewGridShowsTheGridAtOnce) {
    app::MainWindow window;
    // Called directly, so the canvas is ready without showing the window or waiting for events.
    window.startUp();
    // The point (8, 8) lies on the grid: white without it, black with it. No events are handled
    // between the trigger and the reading, so the bitmap must be redrawn within the trigger.
    EXPECT_EQ(window.editor().canvas().bitmap().pixel(8, 8), platform::White);
    window.findChild<QAction *>("viewGridAction")->trigger();
    EXPECT_EQ(window.editor().canvas().bitmap().pixel(8, 8), platform::Black);
    window.findChild<QAction *>("viewGridAction")->trigger();
    EXPECT_EQ(window.editor().canvas().bitmap().pixel(8, 8), platform::White);
}

} // namespace

namespace {

// A window whose scheme has one change: New over one element.
void changeScheme(app::MainWindow &window) {
    model::Scheme scheme;
    scheme.ElementCount = 1;
    // Elements are counted from 1, so with a count of 1 the only element is in slot 1.
    scheme.Elements[1].X = 50;
    scheme.Elements[1].Y = 50;
    scheme.Elements[1].FileName = "p0.bmp";
    app::EditorProbe(window.editor()).replaceScheme(scheme);
    // New empties the scheme and is recorded as a step, which leaves a count of 0 and something to
    // undo. Callers rely on both.
    window.editor().run("newAction");
}

TEST_F(MainWindowTest, TheTitleAndTheEditItemsShowTheHistory) {
    app::MainWindow window;
    auto *undo = window.findChild<QAction *>("undoAction");
    auto *redo = window.findChild<QAction *>("redoAction");
    changeScheme(window);
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Тарвил"));
    EXPECT_FALSE(window.isWindowModified()) << "an untitled scheme has no mark";
    app::EditorProbe probe(window.editor());
    // The stored name ends in its dot and the title adds the extension: "AMP." is shown as
    // "AMP.ob".
    probe.location().SchemeName = "AMP.";
    // The name alone is not enough; the scheme must also count as having a place on disk before
    // the title shows it.
    probe.located() = true;
    // A second change, made now that the scheme has a name, so that the title and the mark are
    // worked out afresh.
    changeScheme(window);
    // Qt shows "[*]" as the mark of unsaved changes while the window is modified and hides it
    // otherwise, so the title's text is the same in both states.
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Тарвил — AMP.ob[*]"));
    EXPECT_TRUE(window.isWindowModified());
    // The item names the step it would undo, here the New made by the helper.
    EXPECT_EQ(undo->text(), "&Undo new");
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    undo->trigger();
    undo->trigger();
    // Undoing back to the start of the history also takes back the mark; the state is compared,
    // not the number of actions done.
    EXPECT_FALSE(window.isWindowModified());
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(redo->text(), "&Redo new");
    // The element that New removed is there again.
    EXPECT_EQ(window.editor().session().scheme().ElementCount, 1);
    EXPECT_EQ(undo->shortcut(), QKeySequence("Ctrl+Z"));
    // Qt's standard keys for Redo on this platform, these two among them.
    EXPECT_TRUE(redo->shortcuts().contains(QKeySequence("Ctrl+Shift+Z")));
    EXPECT_TRUE(redo->shortcuts().contains(QKeySequence("Ctrl+Y")));
}

// Closing with changes asks; the answer's key decides whether the window closes.
TEST_F(MainWindowTest, ClosingWithChangesAsksFirst) {
    const struct {
        const char *what;
        // The plain letters press the box's buttons by their access keys.
        Qt::Key key;
        bool closes;
    } cases[] = {{"Escape", Qt::Key_Escape, false},
                 {"Cancel", Qt::Key_C, false},
                 {"Discard", Qt::Key_D, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        app::MainWindow window;
        window.show();
        changeScheme(window);
        // These are declared before the timer whose function refers to them, and so they outlive
        // it.
        QStringList asked;
        bool saveIsDefault = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // Ticks before the box is up do nothing, and once a question has been noted no further
            // key is sent.
            if (!box || !asked.isEmpty())
                return;
            asked << box->text();
            // Read before the key is sent, while the box is sure to be there. Save being the
            // default means that Enter keeps the work.
            saveIsDefault = static_cast<QAbstractButton *>(box->defaultButton()) ==
                            box->button(QMessageBox::Save);
            QTest::keyClick(box, c.key);
        });
        // Has to run before close(), which does not return until the question is answered.
        poll.start(10);
        // close() returns false when the window refuses, so the result matches the answer and the
        // visibility checked below.
        EXPECT_EQ(window.close(), c.closes);
        EXPECT_EQ(asked, QStringList{"Save changes?"});
        EXPECT_TRUE(saveIsDefault);
        EXPECT_EQ(window.isVisible(), !c.closes);
        // Neither answer touches the scheme: it stays empty, as New left it, even when the window
        // closes.
        EXPECT_EQ(window.editor().session().scheme().ElementCount, 0);
    }
}

// The recovery question: Enter restores, N discards, L, Esc and the close box put it off, so
// that a key pressed to decide later never throws the copy away.
TEST_F(MainWindowTest, TheRestoreQuestionPutsItselfOffOnEscape) {
    const struct {
        const char *what;
        // A function and not a key, because the last case closes the box without the keyboard.
        std::function<void(QMessageBox *)> answer;
        platform::RestoreChoice choice;
    } cases[] = {
        {"Enter", [](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Return); },
         platform::RestoreChoice::Restore},
        {"No", [](QMessageBox *box) { QTest::keyClick(box, Qt::Key_N, Qt::AltModifier); },
         platform::RestoreChoice::Discard},
        {"Later", [](QMessageBox *box) { QTest::keyClick(box, Qt::Key_L, Qt::AltModifier); },
         platform::RestoreChoice::Later},
        {"Escape", [](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Escape); },
         platform::RestoreChoice::Later},
        {"close box", [](QMessageBox *box) { box->close(); }, platform::RestoreChoice::Later},
    };
    // One window serves all the cases, since the question leaves it open.
    app::MainWindow window;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTimer poll;
        bool answered = false;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || answered)
                return;
            // Set before answering, because sending the key may handle events and let the timer
            // fire again on the same box.
            answered = true;
            c.answer(box);
        });
        poll.start(10);
        EXPECT_EQ(window.askRestore("Restore the unsaved scheme from 2026-12-22 10:00:00?"),
                  c.choice);
        // Without this, a call that returned Later and never opened a box would pass the last
        // three cases.
        EXPECT_TRUE(answered);
    }
}

// Quit asks the question once, before the window closes, and its answer decides; the close
// that follows asks nothing more.
TEST_F(MainWindowTest, QuitWithChangesAsksOnce) {
    const struct {
        const char *what;
        Qt::Key key;
        bool closes;
    } cases[] = {{"Escape", Qt::Key_Escape, false}, {"Discard", Qt::Key_D, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        app::MainWindow window;
        window.show();
        // Started up, so that the start-up's fresh scheme does not come while the box is open.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return window.editor().palette().library().LibraryCount > 0; }));
        changeScheme(window);
        QStringList asked;
        // The pointer clears itself when its box is deleted. A second box at the same address is
        // thus still seen as new, which a plain pointer would miss.
        QPointer<QWidget> answered;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // Each box is answered once, but a further box is answered and noted too. A repeated
            // question therefore shows as a second entry in the list instead of hanging the test.
            if (!box || box == answered)
                return;
            answered = box;
            asked << box->text();
            QTest::keyClick(box, c.key);
        });
        poll.start(10);
        // The trigger returns only after the question has been answered and, after Discard, the
        // window has closed.
        window.findChild<QAction *>("quitAction")->trigger();
        EXPECT_EQ(asked, QStringList{"Save changes?"});
        EXPECT_EQ(window.isVisible(), !c.closes);
        EXPECT_EQ(window.editor().session().scheme().ElementCount, 0);
        // The scheme still counts as modified after Discard, so the close that follows cannot stay
        // silent merely because it finds nothing changed.
        EXPECT_TRUE(window.editor().session().isModified());
    }
}

} // namespace

} // namespace main_window_test
