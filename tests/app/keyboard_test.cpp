#include "app/main_window.h"

#include "edit/history.h"
#include "support/box_watcher.h"
#include "support/library_folder.h"

#include <QAccessible>
#include <QApplication>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace keyboard_test {

namespace {

using testing_support::BoxWatcher;

// The window over a library of four pictures, every key typed where the keyboard's focus is,
// through the window's shortcuts first, as a user's keys arrive.
class Keyboard : public ::testing::Test {
protected:
    Keyboard() {
        library.writeLibrary(4);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        palette = window.findChild<QWidget *>("palette");
        canvas = window.findChild<QWidget *>("canvas");
    }

    // Keys in the notation of a shortcut, "; " between them: "Tab; Right; Return".
    void type(const QString &keys) {
        for (const QKeySequence &key : QKeySequence::listFromString(keys)) {
            QWidget *target = window.focusWidget() ? window.focusWidget() : &window;
            QKeyCombination combination = key[0];
            QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
        }
    }
    const model::Scheme &scheme() { return window.editor().session().scheme(); }
    std::vector<std::pair<int, int>> centres() {
        std::vector<std::pair<int, int>> all;
        for (int i = 1; i <= scheme().ElementCount; ++i)
            all.push_back({scheme().Elements[i].X, scheme().Elements[i].Y});
        return all;
    }

    testing_support::LibraryFolder library;
    app::MainWindow window;
    QWidget *palette = nullptr;
    QWidget *canvas = nullptr;
};

// From the first button, Tab goes along the buttons, then the palette, then the canvas, and
// round again; the delete button only while there is something to delete.
TEST_F(Keyboard, TabGoesThroughTheButtonsThenThePaletteThenTheCanvas) {
    auto order = [&] {
        window.findChild<QWidget *>("newButton")->setFocus();
        QStringList reached;
        for (int i = 0; i < 10; ++i) {
            reached << QApplication::focusWidget()->objectName();
            type(QStringLiteral("Tab"));
        }
        return reached;
    };
    EXPECT_EQ(order(),
              (QStringList{"newButton", "openButton", "saveButton", "saveAsButton", "moveButton",
                           "addButton", "palette", "canvas", "newButton", "openButton"}));
    palette->setFocus(Qt::TabFocusReason);
    type("Return"); // an element, selected
    EXPECT_EQ(order(),
              (QStringList{"newButton", "openButton", "saveButton", "saveAsButton", "moveButton",
                           "addButton", "deleteButton", "palette", "canvas", "newButton"}));
}

struct KeyCase {
    const char *name;
    const char *keys; // typed with the palette focused on a new scheme
    std::vector<std::pair<int, int>> centres;
    // The links as from, to, kind, MidCoord.
    std::vector<std::array<int, 4>> links;
    const char *focus; // the control that has the focus afterwards
};

const KeyCase keyCases[] = {
    {"PlaceTheFirstPicture", "Return", {{16, 16}}, {}, "canvas"},
    {"PlaceWithSpace", "Space", {{16, 16}}, {}, "canvas"},
    {"PlaceTwoSideBySide", "Return; Shift+Tab; Right; Return", {{16, 16}, {56, 16}}, {}, "canvas"},
    {"NudgeThePlacedOne", "Return; Right; Right; Down", {{32, 24}}, {}, "canvas"},
    {"LinkTheFirstToTheSecond",
     "Return; Shift+Tab; Return; Shift+Tab; L; Return",
     {{16, 16}, {56, 16}},
     {{1, 2, 1, 36}},
     "canvas"},
    {"LinkToItself", "Return; L; Return", {{16, 16}}, {{1, 1, 2, 16}}, "canvas"},
    {"TabMovesTheTarget",
     "Return; Shift+Tab; Return; Shift+Tab; Shift+Tab; Return; Shift+Tab; Shift+Tab; L; Tab; "
     "Return",
     {{16, 16}, {56, 16}, {96, 16}},
     {{1, 3, 1, 56}},
     "canvas"},
    {"EscapeDropsTheLink", "Return; L; Escape", {{16, 16}}, {}, "canvas"},
    {"RerouteTheMiddleSegment",
     "Return; Shift+Tab; Return; Shift+Tab; L; Return; Alt+Right; Alt+Right; Alt+Up",
     {{16, 16}, {56, 16}},
     {{1, 2, 1, 52}},
     "canvas"},
    {"DeleteTheFocusedElement", "Return; Delete", {}, {}, "canvas"},
    {"TabFromTheLastItemLeavesTheCanvas", "Return; Tab", {{16, 16}}, {}, "newButton"},
};

TEST_F(Keyboard, KeySequencesFromAnEmptySchemeMakeTheirTables) {
    BoxWatcher boxes; // answers "Удаляем?" with OK
    for (const KeyCase &c : keyCases) {
        SCOPED_TRACE(c.name);
        window.editor().run("newAction");
        palette->setFocus(Qt::TabFocusReason);
        type(QString::fromLatin1(c.keys));
        EXPECT_TRUE(QTest::qWaitFor([&] { return centres() == c.centres; }, 2000));
        EXPECT_EQ(centres(), c.centres);
        std::vector<std::array<int, 4>> links;
        for (int j = 1; j <= scheme().LinkCount; ++j) {
            const model::TSchemeLink &l = scheme().Links[j];
            links.push_back({l.FromElement, l.ToElement, l.Kind, l.MidCoord});
        }
        EXPECT_EQ(links, c.links);
        // The window's focus; a box that asked gives it back once it has closed.
        ASSERT_NE(window.focusWidget(), nullptr);
        EXPECT_EQ(window.focusWidget()->objectName().toStdString(), c.focus);
    }
}

// The focus moves through the elements in table order, then the links, and is the selection.
TEST_F(Keyboard, TheFocusOnTheCanvasIsTheSelection) {
    palette->setFocus(Qt::TabFocusReason);
    type("Return; Shift+Tab; Return; Shift+Tab; L; Return");
    const edit::Selection &selection = window.editor().canvas().selection();
    EXPECT_EQ(selection.links(), std::vector<int>{1});
    type("Shift+Tab");
    EXPECT_EQ(selection.elements(), std::vector<int>{2});
    EXPECT_TRUE(selection.links().empty());
    type("Shift+Tab");
    EXPECT_EQ(selection.elements(), std::vector<int>{1});
    // Ctrl+Tab moves the focus and keeps the selection; Shift+Space adds the focused item.
    type("Ctrl+Tab; Shift+Space");
    EXPECT_EQ(selection.elements(), (std::vector<int>{1, 2}));
    type("Ctrl+Tab; Shift+Space");
    EXPECT_EQ(selection.elements(), (std::vector<int>{1, 2}));
    EXPECT_EQ(selection.links(), std::vector<int>{1});
    // And takes it out again; Tab then selects just what it reaches.
    type("Shift+Space");
    EXPECT_TRUE(selection.links().empty());
    type("Shift+Tab");
    EXPECT_EQ(selection.elements(), std::vector<int>{2});
}

// Page Down and End move the focus cell a page and to the last entry, the palette scrolling.
TEST_F(Keyboard, ThePaletteScrollsToShowItsFocusCell) {
    library.writeLibrary(31);
    app::MainWindow big;
    big.show();
    big.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&big));
    QWidget *cells = big.findChild<QWidget *>("palette");
    cells->setFocus(Qt::TabFocusReason);
    const app::Palette &p = big.editor().palette();
    EXPECT_EQ(p.focusedEntry(), 0);
    QTest::keyClick(cells, Qt::Key_End);
    EXPECT_EQ(p.focusedEntry(), 30);
    EXPECT_GE(30, p.state().PaletteTop);
    EXPECT_LT(30, p.state().PaletteTop + 16);
    QTest::keyClick(cells, Qt::Key_Home);
    EXPECT_EQ(p.focusedEntry(), 0);
    EXPECT_EQ(p.state().PaletteTop, 0);
    QTest::keyClick(cells, Qt::Key_PageDown);
    EXPECT_EQ(p.focusedEntry(), 16);
    EXPECT_LE(p.state().PaletteTop, 16);
    EXPECT_GT(p.state().PaletteTop + 16, 16);
    QTest::keyClick(cells, Qt::Key_Down);
    EXPECT_EQ(p.focusedEntry(), 18);
    QTest::keyClick(cells, Qt::Key_Left);
    EXPECT_EQ(p.focusedEntry(), 17);
    QTest::keyClick(cells, Qt::Key_Return);
    EXPECT_EQ(big.editor().session().scheme().Elements[1].FileName.view(), "p17.bmp");
}

// With no free grid point in the part of the canvas in view, a place is refused with a message
// and changes nothing.
TEST_F(Keyboard, NoFreePlaceInViewRefusesWithAMessage) {
    BoxWatcher boxes;
    palette->setFocus(Qt::TabFocusReason);
    type("Return");
    ASSERT_EQ(scheme().ElementCount, 1);
    const model::Scheme before = scheme();
    app::Editor &editor = window.editor();
    bool placed = true;
    editor.dispatch([&] {
        placed = editor.canvas().placeFromKeyboard(editor.palette(), model::Rect{0, 0, 60, 60});
    });
    EXPECT_FALSE(placed);
    EXPECT_TRUE(edit::sameBytes(scheme(), before));
    ASSERT_EQ(boxes.seen.size(), 1);
    EXPECT_TRUE(boxes.seen[0].startsWith("There is no free place")) << boxes.seen[0].toStdString();
}

// F10 takes the keyboard to the menu bar, on its first menu.
TEST_F(Keyboard, F10OpensTheMenuBar) {
    palette->setFocus(Qt::TabFocusReason);
    type("F10");
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.menuBar()->activeAction() != nullptr; }, 2000));
    EXPECT_EQ(window.menuBar()->activeAction(), window.menuBar()->actions().first());
}

} // namespace

} // namespace keyboard_test
