#include "app/main_window.h"
#include "app/status_strip.h"

#include "support/box_watcher.h"
#include "support/editor_probe.h"
#include "support/record_bytes.h"
#include "support/scheme_building.h"
#include "support/shown_window.h"
#include "support/waiting.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace status_strip_test {

namespace {

// The window shown over a library of one picture, with two elements and a link between them:
// element 1 at (100, 100), element 2 at (300, 200), the link's middle at x = 200.
class StatusStripTest : public testing_support::ShownWindowTest {
protected:
    StatusStripTest() {
        library.writeLibrary(1);
        show();
        app::EditorProbe(window.editor())
            .replaceScheme(testing_support::makeScheme({{100, 100, "p0.bmp"}, {300, 200, "p0.bmp"}},
                                                       {{1, 2, 1, 200}}));
        // The pair named "ob" in the working directory, so that Save asks for no name.
        app::EditorProbe(window.editor()).located() = true;
    }
    QString text(const char *label) { return window.findChild<QLabel *>(label)->text(); }
    QWidget *canvas() { return window.findChild<QWidget *>("canvas"); }
    void hover(int x, int y) {
        QTest::mouseMove(window.windowHandle(), canvas()->mapTo(&window, QPoint(x, y)));
    }

    testing_support::BoxWatcher boxes;
};

TEST_F(StatusStripTest, LiesInTheFreeStripUnderTheCanvas) {
    QWidget *strip = window.findChild<QWidget *>("statusStrip");
    EXPECT_EQ(strip->geometry(), QRect(280, 553, 457, app::ClientHeight - 553));
    for (const char *other : {"canvas", "palette", "paletteScrollBar"})
        EXPECT_FALSE(strip->geometry().intersects(window.findChild<QWidget *>(other)->geometry()))
            << other;
}

TEST_F(StatusStripTest, ShowsThePointerAndTheModesHint) {
    EXPECT_EQ(text("modeStatus"), "Move: drag an element or a link segment");
    hover(123, 456);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return text("pointerStatus") == QString("123, 456"); }, 1000));
    EXPECT_EQ(text("pointerStatus"), QString("123, 456"));
    window.editor().run("addAction");
    EXPECT_EQ(text("modeStatus"), "Add: press on an element, release on another");
}

TEST_F(StatusStripTest, ShowsWhatTheLastFileCommandDid) {
    window.editor().run("saveAction");
    EXPECT_EQ(text("resultStatus"), "Saved ob");
    QFile::rename(QString::fromStdString(library.file("ob")),
                  QString::fromStdString(library.file("AMP.ob")));
    QFile::rename(QString::fromStdString(library.file("lin")),
                  QString::fromStdString(library.file("AMP.lin")));
    window.editor().openSchemeFile("amp.lin");
    EXPECT_EQ(text("resultStatus"), "Opened AMP.ob: 2 elements, 1 link");
    window.editor().openSchemeFile("gone.ob");
    EXPECT_EQ(boxes.seen, QStringList{"File not found."});
    EXPECT_EQ(text("resultStatus"), "") << "a failure has its own box";
    // A name with a line break reads on one line, in the strip and in the title.
    testing_support::writeFileBytes(library.file("A\nB.ob"), "");
    testing_support::writeFileBytes(library.file("A\nB.lin"), "");
    window.editor().openSchemeFile("a\nb.ob");
    EXPECT_EQ(text("resultStatus"), "Opened A\\nB.ob: 0 elements, 0 links");
    EXPECT_TRUE(window.windowTitle().contains("A\\nB.ob")) << window.windowTitle().toStdString();
}

// A warning stands in the hint's place for as long as it holds.
TEST_F(StatusStripTest, AWarningStaysInTheHintsPlaceWhileItHolds) {
    auto *strip = window.findChild<app::StatusStrip *>("statusStrip");
    ASSERT_NE(strip, nullptr);
    auto shown = [&](const char *label) { return window.findChild<QLabel *>(label)->isVisible(); };
    strip->showWarning("Unsaved changes cannot be kept for recovery: /state: Disk full");
    EXPECT_TRUE(shown("warningStatus"));
    EXPECT_FALSE(shown("modeStatus"));
    EXPECT_EQ(text("warningStatus"),
              "Unsaved changes cannot be kept for recovery: /state: Disk full");
    strip->showWarning({});
    EXPECT_FALSE(shown("warningStatus"));
    EXPECT_TRUE(shown("modeStatus"));
}

// A result stands in the hint's place, and gives it back after a while.
TEST_F(StatusStripTest, AResultGoesAfterAWhile) {
    auto *strip = window.findChild<app::StatusStrip *>("statusStrip");
    ASSERT_NE(strip, nullptr);
    strip->setResultShownFor(30);
    window.editor().run("saveAction");
    EXPECT_EQ(text("resultStatus"), "Saved ob");
    auto shown = [&](const char *label) { return window.findChild<QLabel *>(label)->isVisible(); };
    EXPECT_TRUE(shown("resultStatus"));
    EXPECT_FALSE(shown("modeStatus")) << "the result takes the hint's place";
    EXPECT_TRUE(QTest::qWaitFor([&] { return text("resultStatus").isEmpty(); }, 2000));
    EXPECT_TRUE(shown("modeStatus"));
    EXPECT_FALSE(shown("resultStatus"));
    EXPECT_EQ(text("modeStatus"), "Move: drag an element or a link segment");
    hover(50, 60);
    EXPECT_TRUE(text("resultStatus").isEmpty()) << "a pointer move brings no old result back";
    EXPECT_TRUE(shown("modeStatus"));
}

// What the strip does while the pointer moves: paints and layouts counted on its widgets.
class EventCounter : public QObject {
public:
    int paints = 0, layouts = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        paints += event->type() == QEvent::Paint;
        layouts += event->type() == QEvent::LayoutRequest;
        return false;
    }
};

// A burst of moves within a frame shows the last position and costs no layout of the strip
// and at most a paint of each frame's position, not one for each move.
TEST_F(StatusStripTest, ManyMovesInAFrameCostOnePaint) {
    hover(10, 10);
    EXPECT_TRUE(QTest::qWaitFor([&] { return text("pointerStatus") == QString("10, 10"); }, 1000));
    EXPECT_EQ(text("pointerStatus"), QString("10, 10"));
    // The frames are counted from the burst's start: the frame of that move is over first. The
    // time itself is what the throttle waits on, so here the test waits for time to pass.
    QTest::qWait(2 * app::PointerMotionMs);
    EventCounter field, strip;
    window.findChild<QWidget *>("pointerStatus")->installEventFilter(&field);
    window.findChild<QWidget *>("statusStrip")->installEventFilter(&strip);
    QElapsedTimer burst;
    burst.start();
    for (int i = 1; i <= 40; ++i)
        hover(10 + i, 20);
    // With no button held the field's frame is the pointer's motion frame.
    qint64 frames = burst.elapsed() / app::PointerMotionMs + 2;
    EXPECT_TRUE(QTest::qWaitFor([&] { return text("pointerStatus") == QString("50, 20"); }, 1000));
    EXPECT_EQ(text("pointerStatus"), QString("50, 20"));
    testing_support::handleQueuedEvents();
    EXPECT_EQ(strip.layouts, 0);
    EXPECT_GE(field.paints, 1);
    EXPECT_LE(field.paints, frames) << "in " << burst.elapsed() << " ms";
}

// Moving on with no button held, the field keeps changing, a few times a second rather than at
// every frame: each change is a repaint of its own. The moves are spread over time, which is
// what the field's pace is measured in.
TEST_F(StatusStripTest, MovingWithNoButtonHeldChangesTheFieldAFewTimesASecond) {
    hover(10, 10);
    EXPECT_TRUE(QTest::qWaitFor([&] { return text("pointerStatus") == QString("10, 10"); }, 1000));
    EventCounter field;
    window.findChild<QWidget *>("pointerStatus")->installEventFilter(&field);
    QElapsedTimer clock;
    clock.start();
    int x = 10;
    while (clock.elapsed() < 3 * app::PointerMotionMs) {
        const qint64 next = clock.elapsed() + 4;
        EXPECT_TRUE(QTest::qWaitFor([&] { return clock.elapsed() >= next; }, 1000));
        hover(++x, 20);
    }
    const qint64 spent = clock.elapsed();
    EXPECT_GE(field.paints, 2) << "it changes while the pointer moves, not only at rest";
    EXPECT_LE(field.paints, spent / app::PointerMotionMs + 1) << "in " << spent << " ms";
    const QString last = QString("%1, 20").arg(x);
    EXPECT_TRUE(QTest::qWaitFor([&] { return text("pointerStatus") == last; }, 1000));
    EXPECT_EQ(text("pointerStatus"), last) << "where the pointer rests";
}

// Which repaint of the window each paint of a widget belongs to: the window's update requests
// are counted, and each paint takes the count of the one it is painted in.
class RepaintLog : public QObject {
public:
    explicit RepaintLog(QWidget *window) { window->installEventFilter(this); }
    void watch(QWidget *widget) { widget->installEventFilter(this); }
    std::map<QObject *, std::vector<int>> paints;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::UpdateRequest)
            ++repaint_;
        else if (event->type() == QEvent::Paint)
            paints[watched].push_back(repaint_);
        return false;
    }

private:
    int repaint_ = 0;
};

// During a drag the canvas repaints at every frame; the field changes a few times a second in
// those same repaints rather than in repaints of its own, each as costly as the canvas's, and
// shows where the drag ends.
TEST_F(StatusStripTest, DraggingChangesTheFieldInTheCanvasRepaints) {
    hover(100, 100);
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {},
                      canvas()->mapTo(&window, QPoint(100, 100)));
    RepaintLog log(&window);
    QWidget *field = window.findChild<QWidget *>("pointerStatus");
    log.watch(field);
    log.watch(canvas());
    QElapsedTimer clock;
    clock.start();
    int x = 100;
    while (clock.elapsed() < 10 * app::PointerFrameMs) {
        const qint64 next = clock.elapsed() + 4;
        EXPECT_TRUE(QTest::qWaitFor([&] { return clock.elapsed() >= next; }, 1000));
        QTest::mouseMove(window.windowHandle(), canvas()->mapTo(&window, QPoint(++x, 120)));
    }
    const QString last = QString("%1, 120").arg(x);
    EXPECT_TRUE(QTest::qWaitFor([&] { return text("pointerStatus") == last; }, 1000));
    EXPECT_EQ(text("pointerStatus"), last) << "where the drag rests";
    const std::vector<int> &canvasRepaints = log.paints[canvas()];
    const std::vector<int> &fieldRepaints = log.paints[field];
    EXPECT_GE(fieldRepaints.size(), 3u) << "it changes while the pointer moves";
    std::size_t alone = 0;
    for (int repaint : fieldRepaints)
        alone += std::find(canvasRepaints.begin(), canvasRepaints.end(), repaint) ==
                 canvasRepaints.end();
    // A late frame lets the field's own timer stand in now and then.
    EXPECT_LE(alone, fieldRepaints.size() / 4)
        << alone << " of " << fieldRepaints.size() << " changes in repaints of their own";
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {},
                        canvas()->mapTo(&window, QPoint(x, 120)));
}

// The pointer leaving the canvas empties the field, however soon after a move.
TEST_F(StatusStripTest, LeavingTheCanvasEmptiesTheField) {
    hover(30, 40);
    hover(31, 40);
    QTest::mouseMove(window.windowHandle(), QPoint(5, 5));
    EXPECT_TRUE(QTest::qWaitFor([&] { return text("pointerStatus") == QString(); }, 1000));
    EXPECT_EQ(text("pointerStatus"), QString());
}

struct CursorCase {
    bool addMode;
    int x, y;
    Qt::CursorShape shape;
};

TEST_F(StatusStripTest, TheCanvasCursorTellsTheModeAndWhatIsUnderIt) {
    const CursorCase cases[] = {
        {false, 400, 400, Qt::ArrowCursor},   {false, 100, 100, Qt::SizeAllCursor},
        {false, 150, 100, Qt::SizeVerCursor}, {false, 200, 150, Qt::SizeHorCursor},
        {true, 100, 100, Qt::CrossCursor},    {true, 400, 400, Qt::CrossCursor},
    };
    for (const CursorCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        if (c.addMode)
            window.editor().run("addAction");
        else
            window.editor().run("moveAction");
        hover(c.x, c.y);
        EXPECT_EQ(canvas()->cursor().shape(), c.shape);
    }
    // A mode chosen by key shows at once where the pointer rests.
    window.editor().run("moveAction");
    hover(400, 400);
    window.editor().run("addAction");
    EXPECT_EQ(canvas()->cursor().shape(), Qt::CrossCursor);
}

// The strip names the selection as a press, a Shift press and Ctrl+A choose it, and nothing
// when nothing is selected.
TEST_F(StatusStripTest, NamesTheSelection) {
    auto *shown = window.findChild<QLabel *>("selectionStatus");
    EXPECT_TRUE(shown->isHidden());
    window.editor().canvasPressed(edit::MouseButton::Left, {100, 100});
    window.editor().canvasReleased(edit::MouseButton::Left, {100, 100});
    EXPECT_EQ(text("selectionStatus"), "1 element selected");
    window.editor().canvasPressed(edit::MouseButton::Left, {150, 100}, true);
    window.editor().canvasReleased(edit::MouseButton::Left, {150, 100});
    EXPECT_EQ(text("selectionStatus"), "1 element, 1 link selected");
    window.editor().run("selectAllAction");
    EXPECT_EQ(text("selectionStatus"), "2 elements, 1 link selected");
    EXPECT_FALSE(shown->isHidden());
    window.editor().run("cancelGestureAction");
    EXPECT_TRUE(shown->isHidden());
}

} // namespace

} // namespace status_strip_test
