/*
 * Drives whole mouse gestures on the canvas of a shown window and checks the stored scheme, the
 * canvas pixels, the Save button and the boxes that open. Each test sets up a scheme with build
 * and link, then sends press, move and release in canvas coordinates, which the fixture maps to
 * the window. Feedback is checked in the middle of a drag by single pixels that only the feedback
 * paints black, and again after the release, when they must be white. Element and link numbers
 * start at 1.
 */
#include "app/main_window.h"
#include "support/box_watcher.h"
#include "support/editor_probe.h"
#include "support/pixels.h"
#include "support/scheme_building.h"
#include "support/scheme_slots.h"
#include "support/shown_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace canvas_gesture_test {

namespace {

using testing_support::BoxWatcher;
using testing_support::TempFolder;

// The real window over a library of one picture in the working folder. The mouse is driven
// at the window's level, so Qt routes the events as it does the user's, with the canvas
// keeping the mouse while a button is held.
class CanvasGesture : public testing_support::ShownWindowTest {
protected:
    // The picture and the library that names it are on disk before the window is shown, and the
    // widgets are looked up after that.
    CanvasGesture() {
        testing_support::writeBmp(library.file("el.bmp"), 32, 32, 0x808080);
        library.writeLibrary("el.bmp Element\r\n");
        show();
        canvas = control("canvas");
        save = window.findChild<QAbstractButton *>("saveButton");
    }

    // Adds to a copy of the current scheme and puts the copy in place without a gesture. Save is
    // switched off last, so a button found enabled later is the work of the gesture under test.
    void build(std::initializer_list<std::pair<int, int>> centres) {
        model::Scheme scheme = window.editor().session().scheme();
        for (auto [x, y] : centres)
            testing_support::addElement(scheme, {x, y, "el.bmp"});
        app::EditorProbe(window.editor()).replaceScheme(scheme);
        window.setSaveEnabled(false);
    }
    // The elements must be there already, as from and to are their numbers. For kind 1, mid is the
    // x of the middle segment; for kind 2, its y.
    void link(int from, int to, int kind, std::int32_t mid) {
        model::Scheme scheme = window.editor().session().scheme();
        testing_support::addLink(scheme, {from, to, kind, mid});
        app::EditorProbe(window.editor()).replaceScheme(scheme);
    }

    // A point of the canvas in the window's coordinates, also outside the canvas.
    QPoint at(int x, int y) const { return canvas->mapTo(&window, QPoint(x, y)); }
    // The native window exists once the widget has been shown, so this is for use after show().
    QWindow *handle() { return window.windowHandle(); }
    void press(Qt::MouseButton button, int x, int y) {
        QTest::mousePress(handle(), button, {}, at(x, y));
    }
    void move(int x, int y) { QTest::mouseMove(handle(), at(x, y)); }
    void release(Qt::MouseButton button, int x, int y) {
        QTest::mouseRelease(handle(), button, {}, at(x, y));
    }
    // Both this and scheme() return references to live state. A test that compares before and
    // after has to take a copy.
    const platform::Bitmap &shown() { return window.editor().canvas().bitmap(); }
    const model::Scheme &scheme() { return window.editor().session().scheme(); }

    BoxWatcher boxes;
    QWidget *canvas = nullptr;
    QAbstractButton *save = nullptr;
};

TEST_F(CanvasGesture, MoveModeDragsAnElementOutsideTheCanvas) {
    build({{100, 100}, {300, 200}});
    // The press is off the centre by (10, -5). The square is still centred on the pointer: at
    // (200, 150) its corner is (200 - 16, 150 - 16) = (184, 134).
    press(Qt::LeftButton, 110, 95);
    move(200, 150);
    // The dotted square follows the pointer: its corner dot is black on white.
    EXPECT_EQ(shown().pixel(184, 134), platform::Black);
    move(-30, 60);
    release(Qt::LeftButton, -10, 50);

    // The release at (-10, 50) decides the place, not the last move. The centre is stored as (-8,
    // 48), both multiples of 8, and a negative coordinate is kept.
    EXPECT_EQ(scheme().Elements[1].X, -8);
    EXPECT_EQ(scheme().Elements[1].Y, 48);
    EXPECT_FALSE(window.editor().canvas().Tracking());
    EXPECT_TRUE(save->isEnabled());
    EXPECT_EQ(shown().pixel(184, 134), platform::White);
    EXPECT_TRUE(boxes.seen.isEmpty()) << boxes.seen.join(", ").toStdString();
}

TEST_F(CanvasGesture, MoveModeReroutesALinkAcrossItsKindSwitch) {
    build({{100, 100}, {300, 200}});
    link(1, 2, 1, 200);
    // The link leaves along y = 100, turns at x = 200 and arrives along y = 200. The press is two
    // pixels below its first segment and still takes hold of it.
    press(Qt::LeftButton, 150, 102);
    move(150, 130);
    // Pulling the horizontal first segment down by 30 turns the link to vertical first while the
    // button is still held.
    EXPECT_EQ(scheme().Links[1].Kind, 2);
    move(150, 470);
    release(Qt::LeftButton, 470, 470);

    const model::TSchemeLink &l = scheme().Links[1];
    EXPECT_EQ(l.Kind, 2);
    EXPECT_EQ(l.MidCoord, 470);
    EXPECT_EQ(l.StartOffset, 0);
    EXPECT_EQ(l.EndOffset, 0);
    // The drag began on the first segment but goes on as a drag of the middle one, since after the
    // switch that is the segment the pointer moves.
    EXPECT_EQ(window.editor().canvas().state().SegmentHit, edit::LinkSegment::Middle);
    EXPECT_EQ(window.editor().canvas().pen().mode, platform::PenMode::Copy);
    EXPECT_TRUE(save->isEnabled());
    // The new middle segment runs at y = 470 between the elements' x.
    EXPECT_EQ(shown().pixel(200, 470), platform::Black);
    EXPECT_TRUE(boxes.seen.isEmpty()) << boxes.seen.join(", ").toStdString();
}

TEST_F(CanvasGesture, AddModeLinksTwoElements) {
    build({{100, 100}, {300, 160}});
    QTest::mouseClick(window.findChild<QAbstractButton *>("addButton"), Qt::LeftButton);
    press(Qt::LeftButton, 110, 95);
    // Halfway from the centre (100, 100) to the pointer (200, 130) is (150, 115), the pixel
    // checked below.
    move(200, 130);
    // The line from the source centre to the pointer.
    EXPECT_EQ(shown().pixel(150, 115), platform::Black);
    move(290, 170);
    release(Qt::LeftButton, 290, 170);

    ASSERT_EQ(scheme().LinkCount, 1);
    const model::TSchemeLink &l = scheme().Links[1];
    EXPECT_EQ(l.FromElement, 1);
    EXPECT_EQ(l.ToElement, 2);
    EXPECT_EQ(l.Kind, 1);
    // Halfway between the centres at x 100 and x 300.
    EXPECT_EQ(l.MidCoord, 200);
    // Each offset is the distance in y from the element's centre to the point used: 95 - 100 = -5
    // at the press, 170 - 160 = 10 at the release.
    EXPECT_EQ(l.StartOffset, -5);
    EXPECT_EQ(l.EndOffset, 10);
    EXPECT_TRUE(save->isEnabled());
    // The finished link runs along y = 95 to x = 200 and misses this pixel, so white means the
    // feedback line was erased.
    EXPECT_EQ(shown().pixel(150, 115), platform::White);
    EXPECT_TRUE(boxes.seen.isEmpty()) << boxes.seen.join(", ").toStdString();
}

TEST_F(CanvasGesture, TheMenuOpensOnlyOnWhatThePressHit) {
    build({{100, 100}, {300, 200}});
    press(Qt::RightButton, 400, 400);
    release(Qt::RightButton, 400, 400);
    EXPECT_TRUE(boxes.seen.isEmpty());

    // Chosen before the press, since the menu opens during the click and the watcher answers it.
    boxes.chooseInMenu = "deleteAction";
    press(Qt::RightButton, 300, 200);
    release(Qt::RightButton, 300, 200);
    // The menu and the question may come up only after the release returns, so the event loop runs
    // until both were seen, for at most two seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return boxes.seen.size() == 2; }, 2000));

    EXPECT_EQ(boxes.seen, (QStringList{"canvasMenu", QString::fromUtf8("Удаляем?")}));
    EXPECT_EQ(boxes.titles, QStringList{QString()});
    EXPECT_EQ(boxes.plain, std::vector<bool>{true});
    EXPECT_EQ(scheme().ElementCount, 1);
    EXPECT_TRUE(save->isEnabled());
}

struct EscapeCase {
    const char *name;
    bool addMode;
    int x, y;     // the press
    int toX, toY; // the pointer when Esc is pressed
};

// Esc mid-drag, one row for each kind of gesture: the tables are byte for byte and the canvas
// pixel for pixel as before the press, no step is kept, and the release that follows changes
// nothing.
TEST_F(CanvasGesture, EscCancelsEveryKindOfDrag) {
    // With the link's middle at x = 200, (200, 150) is on the middle segment and (150, 100) on the
    // first. The link creation row ends inside element 2, where a release without Esc could make a
    // link.
    const EscapeCase cases[] = {
        {"element move", false, 100, 100, 250, 300},
        {"middle segment", false, 200, 150, 260, 150},
        {"first segment turning the link", false, 150, 100, 150, 180},
        {"link creation", true, 100, 100, 290, 210},
        {"add-mode press on a link", true, 200, 150, 300, 300},
    };
    build({{100, 100}, {300, 200}});
    link(1, 2, 1, 200);
    window.activateWindow();
    // Shortcuts reach only an active window, so without this Esc could go unnoticed.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (const EscapeCase &c : cases) {
        SCOPED_TRACE(c.name);
        QTest::mouseClick(
            window.findChild<QAbstractButton *>(c.addMode ? "addButton" : "moveButton"),
            Qt::LeftButton);
        // Copies, as the live scheme and bitmap change during the drag. The rows share one scheme,
        // so each also relies on the row before it having left no trace.
        const model::Scheme before = scheme();
        const platform::Bitmap drawn = shown();
        const QString undoBefore = window.editor().session().undoText();
        const bool modifiedBefore = window.editor().session().isModified();
        press(Qt::LeftButton, c.x, c.y);
        // Shows that the press did start a gesture; otherwise the checks after Esc would pass with
        // nothing cancelled.
        EXPECT_TRUE(window.editor().canvas().Tracking());
        move(c.toX, c.toY);
        QTest::keyClick(&window, Qt::Key_Escape);
        EXPECT_FALSE(window.editor().canvas().Tracking());
        EXPECT_TRUE(testing_support::sameSlots(scheme(), before));
        EXPECT_TRUE(shown() == drawn) << "the feedback is erased";
        EXPECT_EQ(window.editor().canvas().pen().mode, platform::PenMode::Copy);
        // The button is still down after Esc, so its release arrives without a gesture and must
        // not finish the cancelled one.
        release(Qt::LeftButton, c.toX, c.toY);
        EXPECT_TRUE(testing_support::sameSlots(scheme(), before));
        EXPECT_FALSE(save->isEnabled()) << "nothing changed";
        EXPECT_EQ(window.editor().session().undoText(), undoBefore) << "no step";
        EXPECT_EQ(window.editor().session().isModified(), modifiedBefore);
    }
    EXPECT_TRUE(boxes.seen.isEmpty()) << boxes.seen.join(", ").toStdString();
}

} // namespace

} // namespace canvas_gesture_test
