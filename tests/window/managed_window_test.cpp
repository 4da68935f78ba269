// The window as a desktop's window manager frames it: maximised, zoomed about the pointer,
// fitted, with a drag and a drop at 3x, and whole on a 1600 x 1000 screen at a scale factor of
// 2. These run under openbox (run_under_window_manager.sh), the others with no manager.
#include "real_window.h"
#include "x_input.h"

#include "app/canvas_view.h"
#include "support/editor_probe.h"
#include "support/waiting.h"

#include <QLabel>
#include <QProcess>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <cmath>

namespace managed_window_test {

namespace {

using namespace testing_support;

class ManagedWindow : public RealWindowTest {
protected:
    // The manager frames the window a while after it shows; the X server tells when, which Qt
    // may learn only later.
    void SetUp() override {
        RealWindowTest::SetUp();
        ASSERT_TRUE(QTest::qWaitFor([&] {
            QRect frame = frameOnX();
            return frame.isValid() && frame.top() < window.geometry().top();
        })) << "framed by the manager";
    }
    app::CanvasView *canvas() { return window.findChild<app::CanvasView *>("canvas"); }
    // The view point at the centre of a canvas pixel.
    QPoint viewPointOf(int x, int y) { return canvas()->viewBox(QRect(x, y, 1, 1)).center(); }
    QPoint canvasPixelUnderPointer() {
        return canvas()->mapping().canvasPixel(canvas()->mapFromGlobal(QCursor::pos()));
    }
    // A key returns once the application has been handed it.
    bool keys(const char *combination) {
        return xdotool({"key", combination}) && testing_support::inputArrived();
    }
    bool waitForZoom(int factor) {
        return QTest::qWaitFor([&] { return canvas()->zoom().factor == factor; }, 3000);
    }
    void doubleClickTitle() {
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return window.geometry().top() > window.frameGeometry().top();
        })) << "framed by the manager";
        QRect frame = window.frameGeometry();
        QPoint title(frame.center().x(), (frame.top() + window.geometry().top()) / 2);
        ASSERT_TRUE(
            xdotool({"mousemove", "--sync", QString::number(title.x()), QString::number(title.y()),
                     "click", "--repeat", "2", "--delay", "80", "1"}));
    }
    // The window's frame as the window manager tells the X server (_NET_FRAME_EXTENTS, in
    // device pixels), around the client area, in the screen's logical units; none while it
    // has not told.
    QRect frameOnX() {
        QProcess xprop;
        xprop.start("xprop", {"-id", QString::number(window.winId()), "_NET_FRAME_EXTENTS"});
        xprop.waitForFinished(3000);
        QString said = QString::fromLatin1(xprop.readAllStandardOutput());
        QStringList sides = said.section('=', 1).split(',', Qt::SkipEmptyParts);
        if (sides.size() != 4)
            return {};
        const double ratio = window.devicePixelRatioF();
        auto side = [&](int i) {
            return static_cast<int>(std::ceil(sides[i].trimmed().toInt() / ratio));
        };
        return window.geometry().adjusted(-side(0), -side(2), side(1), side(3));
    }
    // The screen shows the canvas bitmap's pixel at a canvas pixel under the pointer's place.
    bool showsPixel(int x, int y) {
        QColor shown = onScreen(canvas(), viewPointOf(x, y));
        return (shown.rgb() & 0xFFFFFF) == window.editor().canvas().bitmap().pixel(x, y);
    }
};

TEST_F(ManagedWindow, TheTitleBarMaximisesTheWindowAndTheCanvasViewTakesTheRoom) {
    doubleClickTitle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isMaximized(); }, 5000));
    QRect screen = window.screen()->availableGeometry();
    // The frame's borders may go when maximised; the client area takes the rest.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return control("client")->width() >= screen.width() - 20; }, 5000))
        << window.frameGeometry().width() << " of " << screen.width();
    EXPECT_EQ(canvas()->geometry().topLeft(), QPoint(280, 72)) << "the buttons keep their places";
    EXPECT_GT(canvas()->width(), 457 + 500);
    EXPECT_GT(control("palette")->height(), 481 + 300);
    EXPECT_EQ(window.editor().palette().cells(), 28) << "the whole library of 28 shows";
    auto *bar = window.findChild<QScrollBar *>("paletteScrollBar");
    EXPECT_EQ(bar->maximum(), 0);
    EXPECT_TRUE(window.screen()->availableGeometry().contains(
        control("statusStrip")->mapToGlobal(control("statusStrip")->rect().bottomRight())));
    // The title bar has moved to the top of the screen.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.frameGeometry().top() <= screen.top(); }));
    // The manager has framed the maximised window when its frame on the X server is the
    // screen's width.
    ASSERT_TRUE(QTest::qWaitFor([&] { return frameOnX().width() >= screen.width() - 20; }, 5000));
    doubleClickTitle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isMaximized(); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return canvas()->width() == 457; }, 3000));
    EXPECT_EQ(window.editor().palette().cells(), 16);
}

// Ctrl with the wheel at a point: that canvas point stays under the pointer, as the screen shows.
TEST_F(ManagedWindow, CtrlWheelZoomsAboutThePointAndFitShowsTheWholeCanvas) {
    ASSERT_TRUE(drag(control("palette"), {26, 26}, canvas(), {300, 200}));
    ASSERT_EQ(window.editor().session().scheme().ElementCount, 1);
    ASSERT_TRUE(moveTo(canvas(), viewPointOf(290, 195)));
    ASSERT_EQ(canvasPixelUnderPointer(), QPoint(290, 195));
    ASSERT_TRUE(xdotool({"keydown", "ctrl", "click", "4", "click", "4", "keyup", "ctrl"}));
    ASSERT_TRUE(waitForZoom(3));
    EXPECT_EQ(canvasPixelUnderPointer(), QPoint(290, 195));
    EXPECT_TRUE(QTest::qWaitFor([&] { return showsPixel(290, 195); }, 3000));
    EXPECT_EQ(window.findChild<QLabel *>("zoomStatus")->text(), "Zoom 3×");
    EXPECT_TRUE(window.findChild<QScrollBar *>("canvasVerticalScrollBar")->isVisible());

    ASSERT_TRUE(keys("ctrl+0"));
    ASSERT_TRUE(waitForZoom(1));
    EXPECT_FALSE(window.findChild<QScrollBar *>("canvasVerticalScrollBar")->isVisible());
    EXPECT_TRUE(showsPixel(0, 0));
    EXPECT_TRUE(showsPixel(456, 480));
}

// At 3x a drop lands on the canvas pixel under the pointer, and a moved element snaps to the
// grid point nearest the pixel released on.
TEST_F(ManagedWindow, ADragAndADropAtThreeTimesLandWhereThePointerIs) {
    ASSERT_TRUE(click(canvas(), {400, 400}));
    ASSERT_TRUE(keys("ctrl+plus") && keys("ctrl+equal"));
    ASSERT_TRUE(waitForZoom(3));
    canvas()->setScrollOffset({450, 300});
    testing_support::handleQueuedEvents();
    ASSERT_TRUE(drag(control("palette"), {90, 26}, canvas(), viewPointOf(250, 180)));
    ASSERT_EQ(window.editor().session().scheme().ElementCount, 1);
    EXPECT_EQ(window.editor().session().scheme().Elements[1].X, 250);
    EXPECT_EQ(window.editor().session().scheme().Elements[1].Y, 180);
    ASSERT_TRUE(drag(canvas(), viewPointOf(250, 180), canvas(), viewPointOf(301, 229)));
    EXPECT_EQ(window.editor().session().scheme().Elements[1].X, 304);
    EXPECT_EQ(window.editor().session().scheme().Elements[1].Y, 232);
    EXPECT_TRUE(QTest::qWaitFor([&] { return showsPixel(304 - 17, 232); }, 3000))
        << "the frame drawn where the element went";
}

// At a scale factor of 2 on a 1600 x 1000 screen the whole window is on the screen, the
// canvas's pixels each two by two device pixels.
TEST_F(ManagedWindow, AtAScaleFactorOfTwoTheWholeWindowIsOnTheScreen) {
    if (window.devicePixelRatioF() != 2)
        GTEST_SKIP() << "run with QT_SCALE_FACTOR=2";
    model::Scheme scheme;
    scheme.ElementCount = 1;
    scheme.Elements[1].X = 120;
    scheme.Elements[1].Y = 100;
    scheme.Elements[1].FileName =
        window.editor().palette().library().LibraryTable[3].FileName.view();
    app::EditorProbe(window.editor()).replaceScheme(scheme);
    testing_support::handleQueuedEvents();
    QRect screen = window.screen()->availableGeometry();
    // The manager places the frame after the window has asked for its place. Qt may report a
    // frame of no size for a while at this scale, so the frame is read from the X server.
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen.contains(frameOnX()); }, 10000))
        << frameOnX().x() << "," << frameOnX().y() << " " << frameOnX().width() << "x"
        << frameOnX().height() << " in " << screen.width() << "x" << screen.height();
    QWidget *strip = control("statusStrip");
    EXPECT_TRUE(screen.contains(QRect(strip->mapToGlobal(QPoint()), strip->size())));
    QImage shot = window.screen()->grabWindow(0).toImage();
    if (QByteArray file = qgetenv("SCHEME_SCREENSHOT"); !file.isEmpty())
        shot.save(QString::fromLocal8Bit(file));
    ASSERT_EQ(shot.size(), QSize(1600, 1000));
    const platform::Bitmap &bitmap = window.editor().canvas().bitmap();
    QPoint origin = canvas()->mapToGlobal(QPoint()) * 2;
    int wrong = 0;
    for (int y = 84; y < 117; ++y)
        for (int x = 104; x < 137; ++x)
            for (QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
                wrong += (shot.pixel(origin +
                                     canvas()->mapping().deviceBox({x, y, 1, 1}).topLeft() + d) &
                          0xFFFFFF) != bitmap.pixel(x, y);
    EXPECT_EQ(wrong, 0);
}

} // namespace

} // namespace managed_window_test
