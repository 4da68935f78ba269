// The window shows again only what a handler drew: nothing for a move with no button held,
// the feedback's boxes during a drag, the canvas alone after a change of the scheme and the
// palette alone after a scroll.
#include "app/main_window.h"

#include "app/canvas_view.h"

#include "render/palette_painter.h"
#include "support/editor_probe.h"
#include "support/library_folder.h"
#include "support/scheme_building.h"
#include "support/shown_window.h"
#include "support/waiting.h"

#include <QElapsedTimer>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace window_repaint_test {

namespace {

// Records the region of every paint event a widget gets, and one pixel of its bitmap then.
class PaintLog : public QObject {
public:
    explicit PaintLog(QWidget *widget, const platform::Bitmap *bitmap = nullptr) : bitmap_(bitmap) {
        widget->installEventFilter(this);
    }
    std::vector<QRegion> painted;
    std::vector<platform::Color> shown;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint) {
            painted.push_back(static_cast<QPaintEvent *>(event)->region());
            if (bitmap_)
                shown.push_back(bitmap_->pixel(150, 300));
        }
        return false;
    }

private:
    const platform::Bitmap *bitmap_;
};

// Counts the events of one type that reach an object.
class EventCount : public QObject {
public:
    EventCount(QObject *object, QEvent::Type type, int &count) : type_(type), count_(count) {
        object->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == type_)
            ++count_;
        return false;
    }

private:
    QEvent::Type type_;
    int &count_;
};

QRegion all(const std::vector<QRegion> &regions) {
    QRegion sum;
    for (const QRegion &region : regions)
        sum += region;
    return sum;
}

class WindowRepaint : public testing_support::ShownWindowTest {
protected:
    WindowRepaint() {
        library.writeLibrary(20);
        show();
        app::EditorProbe(window.editor())
            .replaceScheme(testing_support::makeScheme({{100, 100, "p0.bmp"}, {300, 200, "p1.bmp"}},
                                                       {{1, 2, 1, 200}}));
        settle();
        canvasLog.painted.clear();
        paletteLog.painted.clear();
    }

    QPoint at(int x, int y) const { return canvas->mapTo(&window, QPoint(x, y)); }
    // The repaints asked for so far have been made, those held for the end of a frame too.
    void settle() {
        testing_support::waitUntil([&] { return !canvas->changesWaiting(); });
        testing_support::handleQueuedEvents();
    }

    app::CanvasView *canvas =
        dynamic_cast<app::CanvasView *>(window.findChild<QWidget *>("canvas"));
    PaintLog canvasLog{canvas};
    PaintLog paletteLog{window.findChild<QWidget *>("palette")};
};

// The start-up runs before the window's first paint, which shows the palette as it drew it;
// nothing is painted twice.
TEST(WindowStart, TheFirstPaintShowsThePaletteOnce) {
    testing_support::LibraryFolder folder;
    folder.writeLibrary(20);
    app::MainWindow window;
    PaintLog palette(window.findChild<QWidget *>("palette"), &window.editor().palette().bitmap());
    PaintLog canvas(window.findChild<QWidget *>("canvas"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    testing_support::waitUntil([&] { return !palette.shown.empty() && !canvas.painted.empty(); });
    testing_support::handleQueuedEvents();
    EXPECT_EQ(palette.shown, std::vector<platform::Color>{render::PaletteYellow});
    EXPECT_EQ(canvas.painted.size(), 1u);
}

// Nor is the window's title set again: the window system would redraw it.
TEST_F(WindowRepaint, AMoveWithNoButtonHeldRepaintsNothing) {
    int titleChanges = 0;
    EventCount titles(&window, QEvent::ModifiedChange, titleChanges);
    for (int i = 0; i < 10; ++i)
        QTest::mouseMove(window.windowHandle(), at(200 + 3 * i, 330));
    settle();
    EXPECT_TRUE(canvasLog.painted.empty());
    EXPECT_TRUE(paletteLog.painted.empty());
    EXPECT_EQ(titleChanges, 0);
}

// A re-routed link's thin segments, as they were and as they are, are shown again in the one
// box around them.
TEST_F(WindowRepaint, ReroutingALinkRepaintsTheBoxAroundItsSegments) {
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, at(200, 150));
    ASSERT_TRUE(window.editor().canvas().Tracking());
    settle();
    canvasLog.painted.clear();
    QTest::mouseMove(window.windowHandle(), at(240, 150));
    settle();
    ASSERT_EQ(canvasLog.painted.size(), 1u);
    QRegion painted = canvasLog.painted[0];
    EXPECT_EQ(painted.rectCount(), 1);
    // From the first segment's start to the last one's end, both middle segments included.
    EXPECT_TRUE(painted.contains(QRect(QPoint(117, 100), QPoint(282, 200))));
    EXPECT_TRUE(QRect(100, 90, 201, 121).contains(painted.boundingRect()));
    EXPECT_TRUE(paletteLog.painted.empty());
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, at(240, 150));
}

// Beside the squares, the drag shows again what lies over the canvas: the pressed element's
// mark and its link's live route, as they were and as they are.
TEST_F(WindowRepaint, ADragRepaintsTheFeedbackAndTheReleaseTheCanvas) {
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, at(100, 100));
    settle();
    QRect overlayBefore = window.editor().canvas().overlay().region().boundingRect();
    canvasLog.painted.clear();
    QTest::mouseMove(window.windowHandle(), at(150, 130));
    settle();
    QRect overlayNow = window.editor().canvas().overlay().region().boundingRect();
    QRegion squares = QRegion(84, 84, 32, 32) + QRegion(134, 114, 32, 32);
    EXPECT_FALSE(canvasLog.painted.empty());
    EXPECT_EQ(all(canvasLog.painted) - overlayBefore - overlayNow,
              squares - overlayBefore - overlayNow);
    canvasLog.painted.clear();
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, at(150, 130));
    settle();
    EXPECT_EQ(all(canvasLog.painted), QRegion(canvas->rect()));
    EXPECT_TRUE(paletteLog.painted.empty());
}

// The moves of a drag come faster than a screen shows them: those of one frame are painted
// together, and the last position is always shown, with the route its link takes from there.
TEST_F(WindowRepaint, ADragsMovesWithinAFrameArePaintedTogether) {
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, at(100, 100));
    settle();
    const QRegion shownAtPress = window.editor().canvas().overlay().region();
    canvasLog.painted.clear();
    QElapsedTimer burst;
    burst.start();
    for (int i = 1; i <= 40; ++i)
        QTest::mouseMove(window.windowHandle(), at(100 + i, 100 + i / 2));
    const qint64 frames = burst.elapsed() / app::CanvasFrameMs + 2;
    settle();
    EXPECT_GE(canvasLog.painted.size(), 1u);
    EXPECT_LE(static_cast<qint64>(canvasLog.painted.size()), frames)
        << "in " << burst.elapsed() << " ms";
    // The square around the element's last place, its frame's pixels from 140-16 to 120+15.
    EXPECT_TRUE(all(canvasLog.painted).contains(QRect(QPoint(124, 104), QPoint(155, 135))));
    QRegion route = window.editor().canvas().overlay().region();
    EXPECT_GT(route.boundingRect().right(), 200) << "the route reaches the other element";
    // What the marks show now and did not at the press; the rest of them stayed on the screen.
    EXPECT_NE(route - shownAtPress, QRegion());
    EXPECT_EQ(route - shownAtPress - all(canvasLog.painted), QRegion());
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, at(140, 120));
}

TEST_F(WindowRepaint, AScrollRepaintsThePaletteAlone) {
    window.findChild<QScrollBar *>("paletteScrollBar")->setValue(50);
    settle();
    ASSERT_EQ(window.editor().palette().state().PaletteTop, 2);
    EXPECT_EQ(all(paletteLog.painted), QRegion(0, 0, model::PaletteWidth, model::PaletteHeight));
    EXPECT_TRUE(canvasLog.painted.empty());
}

} // namespace

} // namespace window_repaint_test
