// The window grows: at its own size every control stands where the layout puts it; larger,
// the canvas view takes the room and the palette shows more rows; its place is remembered.
#include "app/main_window.h"
#include "app/settings.h"
#include "app/window_layout.h"
#include "app/window_place.h"

#include "support/library_folder.h"
#include "support/waiting.h"

#include <QAction>
#include <QElapsedTimer>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <vector>

namespace window_resize_test {

namespace {

// The layout's places at its own size.
TEST(WindowLayout, AtItsOwnSizeEveryControlStandsWhereTheLayoutPutsIt) {
    app::GrowingPlaces places = app::growingPlaces({app::ClientWidth, app::ClientHeight});
    EXPECT_EQ(places.palette, QRect(24, 80, 193, 481));
    EXPECT_EQ(places.paletteScrollBar, QRect(216, 80, 17, 481));
    EXPECT_EQ(places.canvas, QRect(280, 72, 457, 481));
    EXPECT_EQ(places.statusStrip, QRect(280, 553, 457, 17));
}

TEST(WindowLayout, LargerTheCanvasAndThePaletteTakeTheRoom) {
    app::GrowingPlaces places = app::growingPlaces({1200, 900});
    EXPECT_EQ(places.canvas, QRect(280, 72, 1200 - 306, 900 - 89));
    EXPECT_EQ(places.statusStrip, QRect(280, 900 - 17, 1200 - 306, 17));
    EXPECT_EQ(places.palette, QRect(24, 80, 193, 900 - 89));
    EXPECT_EQ(places.paletteScrollBar, QRect(216, 80, 17, 900 - 89));
}

TEST(WindowLayout, TheLeastSizeIsTheLayoutsOrWhatASmallScreenLeaves) {
    EXPECT_EQ(app::leastClientSize({1280, 1024}, {10, 50}), QSize(763, 570));
    EXPECT_EQ(app::leastClientSize({800, 500}, {10, 50}), QSize(763, 450));
    EXPECT_EQ(app::leastClientSize({200, 100}, {10, 50}), QSize(370, 153));
}

struct PlaceCase {
    QRect saved;
    std::optional<QRect> restored;
};

TEST(WindowPlace, APlaceOffEveryScreenIsNotRestored) {
    const QList<QRect> screens = {{0, 0, 1280, 1024}, {1280, 0, 1600, 1000}};
    const PlaceCase cases[] = {
        {{100, 100, 900, 700}, QRect(100, 100, 900, 700)},
        {{1500, 200, 900, 700}, QRect(1500, 200, 900, 700)}, // on the second screen
        {{1200, 200, 900, 700}, QRect(1280, 200, 900, 700)}, // mostly on the second
        {{5000, 5000, 900, 700}, std::nullopt},
        {{-2000, 100, 900, 700}, std::nullopt},
        {{-850, 100, 900, 700}, std::nullopt}, // 50 pixels on the screen: too few to reach
        {{-800, 100, 900, 700}, QRect(0, 100, 900, 700)},
        {{100, 100, 2000, 1500}, QRect(0, 0, 1280, 1024)}, // larger than its screen
        {{}, std::nullopt},
    };
    for (const PlaceCase &c : cases)
        EXPECT_EQ(app::placeToRestore(c.saved, screens), c.restored)
            << c.saved.x() << "," << c.saved.y();
}

class WindowResize : public testing::Test {
protected:
    void open(int entries) {
        library.writeLibrary(entries);
        window = std::make_unique<app::MainWindow>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return editor().palette().library().LibraryCount == entries; }));
    }
    app::Editor &editor() { return window->editor(); }
    QWidget *control(const char *name) { return window->findChild<QWidget *>(name); }
    QScrollBar *bar() { return window->findChild<QScrollBar *>("paletteScrollBar"); }
    // Resizes the window so that its client area has this size.
    void resizeClient(QSize client) {
        window->resize(window->size() + client - control("client")->size());
        ASSERT_TRUE(QTest::qWaitFor([&] { return control("client")->size() == client; }));
    }
    void wheelDown() {
        QWheelEvent event(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(control("palette"), &event);
    }

    testing_support::LibraryFolder library;
    std::unique_ptr<app::MainWindow> window;
};

TEST_F(WindowResize, TheWindowOpensAtTheLayoutsSizeAndGrowsNoSmaller) {
    open(20);
    EXPECT_EQ(control("client")->size(), QSize(app::ClientWidth, app::ClientHeight));
    EXPECT_EQ(control("canvas")->geometry(), QRect(280, 72, 457, 481));
    EXPECT_EQ(editor().palette().bitmap().height(), 481);
    window->resize(300, 200);
    testing_support::handleQueuedEvents();
    EXPECT_EQ(control("client")->size(), QSize(app::ClientWidth, app::ClientHeight));
    EXPECT_NE(window->maximumSize(), window->minimumSize()) << "it can grow";
}

// With no frame told, as without a window manager, the window looks for it ever less often:
// five looks take more than a second and a half, where looking every 50 ms would take a
// quarter. (The offscreen platform tells a frame unless the window has none.)
TEST_F(WindowResize, WithNoFrameToldTheFrameIsLookedForEverLessOften) {
    library.writeLibrary(2);
    window = std::make_unique<app::MainWindow>();
    window->setWindowFlag(Qt::FramelessWindowHint);
    QElapsedTimer sinceShown;
    sinceShown.start();
    window->show();
    QPointer<QTimer> look = window->findChild<QTimer *>("frameLook");
    ASSERT_FALSE(look.isNull());
    std::vector<qint64> looks;
    QObject::connect(look, &QTimer::timeout, [&] { looks.push_back(sinceShown.elapsed()); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return look.isNull() || looks.size() >= 5; }, 10000));
    ASSERT_GE(looks.size(), 5u);
    EXPECT_GE(looks[4], 1500) << "the fifth look came after " << looks[4] << " ms";
}

// Twenty entries fill ten rows: a palette 640 pixels high shows them all, with nothing to
// scroll; at 576 the tenth row is gone, as the eighth is in part at the palette's own height.
TEST_F(WindowResize, ATallerPaletteShowsMoreRowsAndItsScrollRangeFollows) {
    open(20);
    resizeClient({900, 640 + 89});
    EXPECT_EQ(control("palette")->geometry(), QRect(24, 80, 193, 640));
    EXPECT_EQ(editor().palette().cells(), 20);
    EXPECT_EQ(bar()->maximum(), 0) << "the library fits";
    QImage shown = control("palette")->grab().toImage();
    EXPECT_EQ(shown.height(), 640);
    // The frame of the last row's left cell, entry 18, at (9, 9 + 64 * 9).
    EXPECT_EQ(shown.pixel(9, 9 + 64 * 9) & 0xFFFFFF, platform::Black);
    // Picking in the tenth row, by the same block rule.
    editor().paletteDragOver({20, 64 * 9 + 20}, app::DragState::Enter);
    EXPECT_EQ(editor().palette().state().DragIndex, 18);
    EXPECT_EQ(editor().palette().toolTip({80, 64 * 9 + 20}), "C19\np19.bmp");

    resizeClient({900, 576 + 89});
    EXPECT_EQ(editor().palette().cells(), 18);
    EXPECT_EQ(bar()->maximum(), 100);
    wheelDown();
    EXPECT_EQ(editor().palette().state().PaletteTop, 2) << "the last full page";
    editor().paletteDragOver({20, 20}, app::DragState::Enter);
    EXPECT_EQ(editor().palette().state().DragIndex, 2);
    // Growing again moves back to the first entry, which now shows all twenty.
    resizeClient({900, 640 + 89});
    EXPECT_EQ(editor().palette().state().PaletteTop, 0);
    EXPECT_EQ(bar()->value(), 0);
}

// Thirty-one entries in eleven rows of twenty-two cells: the last full page is 9.
TEST_F(WindowResize, TheWheelAndThePageKeysFollowTheHeight) {
    open(31);
    resizeClient({900, 64 * 11 + 89});
    ASSERT_EQ(editor().palette().cells(), 22);
    for (int expected : {2, 4, 6, 8, 9, 9}) {
        wheelDown();
        EXPECT_EQ(editor().palette().state().PaletteTop, expected);
    }
    window->findChild<QAction *>("palettePageUpAction")->trigger();
    EXPECT_EQ(editor().palette().state().PaletteTop, 0);
    window->findChild<QAction *>("palettePageDownAction")->trigger();
    EXPECT_EQ(editor().palette().state().PaletteTop, 9);
    editor().paletteDragOver({80, 64 * 10 + 5}, app::DragState::Enter);
    EXPECT_EQ(editor().palette().state().DragIndex, 30);
}

TEST_F(WindowResize, ThePlaceComesBackInTheNextRun) {
    open(20);
    const QRect place(150, 120, 1000, 760);
    window->setGeometry(place);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->geometry() == place; }));
    ASSERT_TRUE(window->close());
    app::MainWindow next;
    EXPECT_EQ(next.geometry(), place);
    EXPECT_FALSE(next.windowState() & Qt::WindowMaximized);
}

TEST_F(WindowResize, AMaximisedWindowOpensMaximised) {
    app::settings::setWindowPlace({QRect(150, 120, 1000, 760), true});
    app::MainWindow next;
    EXPECT_TRUE(next.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(next.geometry(), QRect(150, 120, 1000, 760)) << "its place when not maximised";
}

TEST_F(WindowResize, APlaceOffTheScreenGivesTheDefaultPlace) {
    app::settings::setWindowPlace({QRect(5000, 4000, 1000, 760), false});
    app::MainWindow next;
    EXPECT_EQ(next.geometry().topLeft(), QPoint(208, 108));
    EXPECT_EQ(next.findChild<QWidget *>("client")->minimumSize(),
              QSize(app::ClientWidth, app::ClientHeight));
}

} // namespace

} // namespace window_resize_test
