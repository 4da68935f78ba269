/*
 * Drives the palette of a started main window with wheel events and page actions, and checks that
 * the first shown entry and the scroll bar's value move together. The library is written before
 * the window starts in each test. The parameterised test is one running scenario in which each
 * block begins at the position the previous one left, so its steps depend on their order. Separate
 * tests cover a library that does not scroll and the tooltips of buttons and cells.
 */
#include "app/main_window.h"

#include "support/library_folder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace palette_wheel_test {

namespace {

struct WheelCase {
    // Must be above 16, because the test divides by entries - 16.
    int entries;
    std::vector<int> down; // PaletteTop after each notch down over the palette, to the end
    int pageDownTop;       // after Page Down from the first entry
};

// One row of two entries per notch, through the scroll bar's mapping: the bar shows the
// position that maps to the new first entry.
const WheelCase WheelCases[] = {
    {17, {1}, 1},
    {20, {2, 4}, 4},
    {31, {2, 4, 6, 8, 10, 12, 14, 15}, 15},
};

class PaletteWheel : public testing::TestWithParam<WheelCase> {
protected:
    void wheel(QWidget *widget, int angle) {
        QPoint at(10, 10);
        QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent delivers the event before it returns, so top() can be read straight after.
        QApplication::sendEvent(widget, &event);
    }
    int top() { return window->editor().palette().state().PaletteTop; }

    // Declared before the window so that the folder is destroyed after it. The window is a pointer
    // because it is built only once the test has written the library.
    testing_support::LibraryFolder library;
    std::unique_ptr<app::MainWindow> window;
};

TEST_P(PaletteWheel, ScrollsARowPerNotchAndAPagePerKey) {
    const WheelCase &c = GetParam();
    library.writeLibrary(c.entries);
    window = std::make_unique<app::MainWindow>();
    window->startUp();
    QWidget *palette = window->findChild<QWidget *>("palette");
    auto *bar = window->findChild<QScrollBar *>("paletteScrollBar");
    // Integer division: 31 entries give 100 / 15 = 6, so the bar stands at 90, not 100, when the
    // top is 15.
    const int step = 100 / (c.entries - 16);
    for (int expected : c.down) {
        wheel(palette, -120);
        EXPECT_EQ(top(), expected);
        EXPECT_EQ(bar->value(), expected * step);
    }
    wheel(palette, -120);
    EXPECT_EQ(top(), c.down.back()) << "stays on the last full page";
    // Over the scroll bar, and in half notches of a fine wheel.
    wheel(bar, 60);
    EXPECT_EQ(top(), c.down.back());
    wheel(bar, 60);
    // The second 60 completes a notch of 120 and goes back one row: from 15 to 13 with 31 entries,
    // and from 1 to 0 with 17.
    EXPECT_EQ(top(), std::max(c.down.back() - 2, 0));

    window->findChild<QAction *>("palettePageUpAction")->trigger();
    EXPECT_EQ(top(), 0);
    EXPECT_EQ(bar->value(), 0);
    window->findChild<QAction *>("palettePageDownAction")->trigger();
    EXPECT_EQ(top(), c.pageDownTop);
}

INSTANTIATE_TEST_SUITE_P(Libraries, PaletteWheel, testing::ValuesIn(WheelCases),
                         [](const auto &info) { return std::to_string(info.param.entries); });

// This count cannot be a row of WheelCases, where the step would be a division by zero.
TEST(PaletteWheelSmall, SixteenEntriesDoNotMove) {
    testing_support::LibraryFolder library;
    library.writeLibrary(16);
    app::MainWindow window;
    window.startUp();
    auto *bar = window.findChild<QScrollBar *>("paletteScrollBar");
    QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar, &event);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(window.editor().palette().state().PaletteTop, 0);
}

TEST(Tooltips, ButtonsNameTheirKeysAndCellsTheirEntries) {
    testing_support::LibraryFolder library;
    library.writeLibrary(20);
    app::MainWindow window;
    window.startUp();
    auto tip = [&](const char *name) {
        return window.findChild<QAbstractButton *>(name)->toolTip().toStdString();
    };
    EXPECT_NE(tip("saveButton").find("(Ctrl+S)"), std::string::npos) << tip("saveButton");
    EXPECT_NE(tip("addButton").find("(A)"), std::string::npos) << tip("addButton");
    EXPECT_NE(tip("deleteButton").find("(Del"), std::string::npos) << tip("deleteButton");
    for (const char *name : {"newButton", "openButton", "saveAsButton", "moveButton"})
        EXPECT_NE(tip(name).find('('), std::string::npos) << name;
    // Second row, second column: 1 * 2 + 1 gives entry 3, counted from zero.
    EXPECT_EQ(window.editor().palette().toolTip({70, 70}), "C3\np3.bmp");
    EXPECT_EQ(window.editor().palette().toolTip({150, 70}), "") << "right of the cells";
    window.editor().dispatch([&] { window.editor().palette().scrollBy(4); });
    EXPECT_EQ(window.editor().palette().toolTip({0, 0}), "C4\np4.bmp");
}

} // namespace

} // namespace palette_wheel_test
