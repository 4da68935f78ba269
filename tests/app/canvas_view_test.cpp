// The canvas view in the window: every zoom with square pixels and no smoothing, and every
// pointer event on the canvas pixel under the pointer at any zoom, scroll position and device
// pixel ratio. The tests named CanvasViewScreen run again on screens of fractional and whole
// ratios (see tests/CMakeLists.txt).
#include "app/canvas_view.h"
#include "app/image_control.h"
#include "app/main_window.h"
#include "app/settings.h"

#include "support/editor_probe.h"
#include "support/library_folder.h"

#include <QAction>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cstring>

namespace canvas_view_test {

namespace {

// The shown window over a library of one picture with one element centred at (100, 100):
// its square runs from 84 to 116 both ways, bounds included.
class CanvasViewScreen : public ::testing::Test {
protected:
    CanvasViewScreen() {
        library.writeLibrary(1);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return window.editor().palette().library().LibraryCount == 1; }, 5000));
        model::Scheme scheme;
        scheme.ElementCount = 1;
        scheme.Elements[1].X = scheme.Elements[1].Y = 100;
        scheme.Elements[1].FileName = "p0.bmp";
        app::EditorProbe(window.editor()).replaceScheme(scheme);
    }
    void run(const char *action) { window.findChild<QAction *>(action)->trigger(); }
    void zoomTo(int factor) {
        run("actualSizeAction");
        for (int i = 1; i < factor; ++i)
            run("zoomInAction");
    }
    double ratio() const { return canvas->devicePixelRatioF(); }
    // The view position of a device pixel of the view, as the window system gives it.
    QPointF onDevicePixel(QPoint device) const {
        return QPointF(device.x() / ratio(), device.y() / ratio());
    }
    // The device pixel that shows a canvas pixel, moved by a number of device pixels.
    QPoint deviceOf(int x, int y, QPoint by = {}) const {
        return canvas->mapping().deviceBox(QRect(x, y, 1, 1)).topLeft() + by;
    }
    void mouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QMouseEvent event(type, at, canvas->mapToGlobal(at), button, held, modifiers);
        QApplication::sendEvent(canvas, &event);
    }
    // A left press at a view position: whether it grabbed (and so selected) the element. The
    // drag is cancelled, so the element stays where it is.
    bool grabsAt(QPointF at) {
        mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        // A press beside the element clears the selection and starts a rubber band.
        bool grabbed = window.editor().canvas().state().selection.hasElement(1);
        window.editor().run("cancelGestureAction");
        mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        return grabbed;
    }
    void wheel(QPointF at, QPoint angle, Qt::KeyboardModifiers modifiers) {
        QWheelEvent event(at, canvas->mapToGlobal(at), QPoint(), angle, Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(canvas, &event);
    }
    // Scrolls the element's centre to the middle of the view, where the zoom allows.
    void centreElement() {
        canvas->setScrollOffset(QPoint(100, 100) * canvas->zoom().devicePixels -
                                QPoint(view().width(), view().height()) / 2);
    }
    QSize view() const { return canvas->viewDevicePixels(); }

    testing_support::LibraryFolder library;
    app::MainWindow window;
    app::CanvasView *canvas = window.findChild<app::CanvasView *>("canvas");
};

struct EdgeCase {
    int x, y; // a canvas pixel on or beside the element's square
    bool grabs;
};

const EdgeCase EdgeCases[] = {
    {84, 100, true}, {83, 100, false}, {116, 100, true}, {117, 100, false},
    {100, 84, true}, {100, 83, false}, {100, 116, true}, {100, 117, false},
    {84, 84, true},  {116, 116, true}, {83, 84, false},  {117, 116, false},
};

// At every zoom, scrolled, the first and the last device pixel of each canvas pixel land on it.
TEST_F(CanvasViewScreen, APressLandsOnTheCanvasPixelUnderIt) {
    for (int factor = 1; factor <= 8; ++factor) {
        zoomTo(factor);
        centreElement();
        const int k = canvas->zoom().devicePixels;
        for (const EdgeCase &c : EdgeCases)
            for (QPoint by : {QPoint(0, 0), QPoint(k - 1, k - 1)})
                EXPECT_EQ(grabsAt(onDevicePixel(deviceOf(c.x, c.y, by))), c.grabs)
                    << c.x << "," << c.y << " +" << by.x() << " at " << factor << "x";
    }
}

TEST_F(CanvasViewScreen, EachPixelShowsAsASquareOfWholeDevicePixels) {
    const platform::Bitmap &bitmap = window.editor().canvas().bitmap();
    for (int factor : {1, 2, 3, 8}) {
        SCOPED_TRACE(factor);
        zoomTo(factor);
        centreElement();
        const int k = canvas->zoom().devicePixels;
        EXPECT_EQ(k, std::max(1, static_cast<int>(std::lround(factor * ratio()))));
        QImage shown = canvas->grab().toImage();
        // Up to ten pixels each way from the element's centre, as far as the view shows.
        const int reach = std::min({10, view().width() / k / 2 - 1, view().height() / k / 2 - 1});
        int wrong = 0;
        for (int y = 100 - reach; y < 100 + reach; ++y)
            for (int x = 100 - reach; x < 100 + reach; ++x)
                for (int d = 0; d < k * k; ++d) {
                    QPoint device = deviceOf(x, y, {d % k, d / k});
                    wrong += (shown.pixel(device) & 0xFFFFFF) != bitmap.pixel(x, y);
                }
        EXPECT_EQ(wrong, 0);
    }
}

// The selection's marks over the canvas follow the zoom, each canvas pixel of them a whole
// square of one colour: the band two pixels wide left of the element's frame.
TEST_F(CanvasViewScreen, TheSelectionsMarksAreSquaresOfWholeDevicePixels) {
    ASSERT_TRUE(grabsAt(onDevicePixel(deviceOf(100, 100))));
    const QColor highlight = window.palette().color(QPalette::Highlight);
    for (int factor : {1, 3}) {
        SCOPED_TRACE(factor);
        zoomTo(factor);
        const int k = canvas->zoom().devicePixels;
        // The band's pixels near the view's top left corner, however small the view.
        canvas->setScrollOffset(QPoint(79, 99) * k);
        QImage shown = canvas->grab().toImage();
        int wrong = 0;
        for (int x : {81, 82})
            for (int d = 0; d < k * k; ++d)
                wrong += shown.pixelColor(deviceOf(x, 100, {d % k, d / k})) != highlight;
        EXPECT_EQ(wrong, 0);
        EXPECT_NE(shown.pixelColor(deviceOf(80, 100)), highlight) << "the band's outer edge";
    }
}

// Ctrl+wheel zooms about the pointer: the canvas point under it stays there.
TEST_F(CanvasViewScreen, CtrlWheelZoomsAboutThePointer) {
    const QPointF at = onDevicePixel(deviceOf(120, 90, {0, 0}));
    const QPoint before = canvas->mapping().canvasPixel(at);
    for (int notch = 0; notch < 4; ++notch) {
        wheel(at, {0, 120}, Qt::ControlModifier);
        EXPECT_EQ(canvas->mapping().canvasPixel(at), before) << notch;
    }
    EXPECT_EQ(canvas->zoom().factor, 5);
    wheel(at, {0, -240}, Qt::ControlModifier);
    EXPECT_EQ(canvas->zoom().factor, 3);
    EXPECT_EQ(canvas->mapping().canvasPixel(at), before);
}

// A drop at 3x places the element on the canvas pixel under the pointer.
TEST_F(CanvasViewScreen, ADropAtAZoomPlacesOnThePixelUnderThePointer) {
    zoomTo(3);
    canvas->setScrollOffset({301, 157});
    QMimeData data;
    data.setData(app::PaletteDragType, app::paletteDragMark());
    app::EditorProbe(window.editor()).paletteState().DragIndex = 0;
    QPointF at = onDevicePixel(deviceOf(250, 200, {2, 1}));
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &drop);
    ASSERT_EQ(window.editor().session().scheme().ElementCount, 2);
    EXPECT_EQ(window.editor().session().scheme().Elements[2].X, 250);
    EXPECT_EQ(window.editor().session().scheme().Elements[2].Y, 200);
}

struct Zoomed : CanvasViewScreen {};

// What is drawn and stored is the canvas's own: the bitmap, from which export, print and the
// thumbnails draw, and the scheme stay byte for byte as they were at every zoom.
TEST_F(Zoomed, TheCanvasAndTheSchemeDoNotDependOnTheZoom) {
    const platform::Bitmap before = window.editor().canvas().bitmap();
    const model::Scheme scheme = window.editor().session().scheme();
    for (int factor : {8, 3, 1}) {
        zoomTo(factor);
        canvas->setScrollOffset({1000, 1000});
        EXPECT_TRUE(window.editor().canvas().bitmap() == before) << factor;
        EXPECT_EQ(std::memcmp(&window.editor().session().scheme(), &scheme, sizeof scheme), 0);
    }
}

// The keys of the zoom commands, the zoom in the status strip, and the zoom remembered.
TEST_F(Zoomed, TheKeysZoomAndTheStatusStripAndTheNextRunShowIt) {
    auto *shown = window.findChild<QLabel *>("zoomStatus");
    const struct {
        const char *keys;
        int factor;
    } steps[] = {{"Ctrl++", 2}, {"Ctrl+=", 3}, {"Ctrl+-", 2}, {"Ctrl+1", 1}, {"Ctrl+0", 1}};
    for (const auto &step : steps) {
        QTest::keySequence(&window, QKeySequence(QString(step.keys)));
        EXPECT_EQ(canvas->zoom().factor, step.factor) << step.keys;
        EXPECT_EQ(shown->text(), QString("Zoom %1×").arg(step.factor)) << step.keys;
    }
    QTest::keySequence(&window, QKeySequence("Ctrl+="));
    QTest::keySequence(&window, QKeySequence("Ctrl+="));
    EXPECT_EQ(shown->text(), "Zoom 3×");
    EXPECT_EQ(app::settings::zoom(), 3);
    app::MainWindow next;
    EXPECT_EQ(next.findChild<app::CanvasView *>("canvas")->zoom().factor, 3);
}

TEST_F(Zoomed, TheWheelScrollsAndShiftWheelScrollsSideways) {
    zoomTo(4);
    auto *across = window.findChild<QScrollBar *>("canvasHorizontalScrollBar");
    auto *down = window.findChild<QScrollBar *>("canvasVerticalScrollBar");
    ASSERT_TRUE(across->isVisible() && down->isVisible());
    canvas->setScrollOffset({0, 0});
    wheel({50, 50}, {0, -120}, Qt::NoModifier);
    EXPECT_GT(canvas->scrollOffset().y(), 0);
    EXPECT_EQ(canvas->scrollOffset().x(), 0);
    wheel({50, 50}, {0, -120}, Qt::ShiftModifier);
    EXPECT_GT(canvas->scrollOffset().x(), 0);
    EXPECT_EQ(canvas->zoom().factor, 4);
    zoomTo(1);
    EXPECT_FALSE(across->isVisible() || down->isVisible()) << "no bars where the canvas fits";
}

// The middle button, and the left with Space held, pan; the editor sees no press.
TEST_F(Zoomed, TheMiddleButtonAndSpaceWithTheLeftPan) {
    zoomTo(4);
    for (bool space : {false, true}) {
        SCOPED_TRACE(space);
        canvas->setScrollOffset({400, 400});
        Qt::MouseButton button = space ? Qt::LeftButton : Qt::MiddleButton;
        QPointF from = onDevicePixel(deviceOf(100, 100));
        mouse(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        if (space)
            QTest::keyPress(canvas, Qt::Key_Space);
        mouse(QEvent::MouseButtonPress, from, button, button);
        mouse(QEvent::MouseMove, from + QPointF(30, 20), Qt::NoButton, button);
        mouse(QEvent::MouseButtonRelease, from + QPointF(30, 20), button, Qt::NoButton);
        if (space)
            QTest::keyRelease(canvas, Qt::Key_Space);
        EXPECT_FALSE(window.editor().canvas().Tracking());
        EXPECT_EQ(canvas->scrollOffset(), QPoint(400, 400) - (QPointF(30, 20) * ratio()).toPoint());
    }
    EXPECT_EQ(window.editor().session().scheme().Elements[1].X, 100) << "nothing moved";
    EXPECT_TRUE(grabsAt(onDevicePixel(deviceOf(100, 100)))) << "after the pan a press grabs";
}

} // namespace

} // namespace canvas_view_test
