#include "edit/press_scan.h"
#include "editing_fixture.h"

namespace {

using edit::Mode;
using edit::MouseButton;
using platform::PenMode;
using testing_support::changedPixels;
using testing_support::EditingTest;
using testing_support::makeScheme;
using testing_support::Point;

class GestureStart : public EditingTest {
protected:
    // Element 1 at (100, 100), element 2 at (300, 200), a kind-1 link between them.
    GestureStart() { use(makeScheme({{100, 100}, {300, 200}}, {{1, 2, 1, 200}})); }

    void press(edit::Mode mode, std::int32_t x, std::int32_t y) {
        state.Mode = mode;
        EditingTest::press(x, y, MouseButton::Left);
    }
};

TEST_F(GestureStart, MoveElementDrawsTheFocusSquareAroundTheCentre) {
    canvas.pen = {platform::Red, PenMode::NotXor};
    press(Mode::Move, 110, 95);

    EXPECT_TRUE(state.Tracking);
    EXPECT_EQ(state.LastX, 100);
    EXPECT_EQ(state.LastY, 100);
    // Every other pixel of the square's outline, 84..115 both ways, is inverted.
    std::vector<Point> changed = changedPixels(bitmap, freshDrawing());
    EXPECT_EQ(changed.size(), 62u);
    for (Point p : changed) {
        EXPECT_TRUE(p.x == 84 || p.x == 115 || p.y == 84 || p.y == 115) << p.x << "," << p.y;
        EXPECT_TRUE(p.x >= 84 && p.x <= 115 && p.y >= 84 && p.y <= 115) << p.x << "," << p.y;
    }
    EXPECT_EQ(bitmap.pixel(84, 84), 0x7F7F7F);
    // The pen is left as it was.
    EXPECT_EQ(canvas.pen.color, platform::Red);
    EXPECT_EQ(canvas.pen.mode, PenMode::NotXor);
}

TEST_F(GestureStart, MoveLinkSetsTheBlackNotXorPen) {
    canvas.pen = {platform::Red, PenMode::Copy};
    state.LastX = 5;
    state.LastY = 6;
    press(Mode::Move, 150, 104);

    EXPECT_TRUE(state.Tracking);
    EXPECT_EQ(canvas.pen.mode, PenMode::NotXor);
    EXPECT_EQ(canvas.pen.color, platform::Black);
    EXPECT_EQ(state.LastX, 5);
    EXPECT_EQ(state.LastY, 6);
    EXPECT_EQ(bitmap, freshDrawing());
}

TEST_F(GestureStart, AddElementStartsTheLineAtThePressPoint) {
    press(Mode::Add, 110, 95);

    EXPECT_TRUE(state.Tracking);
    EXPECT_EQ(canvas.pen.mode, PenMode::NotXor);
    EXPECT_EQ(canvas.pen.color, platform::Black);
    EXPECT_EQ(state.PressX, 110);
    EXPECT_EQ(state.PressY, 95);
    EXPECT_EQ(state.LastX, 110);
    EXPECT_EQ(state.LastY, 95);
    // A line of ten pixels from the centre, inverted over the picture.
    std::vector<Point> changed = changedPixels(bitmap, freshDrawing());
    EXPECT_EQ(changed.size(), 10u);
    EXPECT_EQ(bitmap.pixel(100, 100), 0x7F7F7F);
    for (Point p : changed)
        EXPECT_TRUE(p.x >= 100 && p.x < 110 && p.y >= 95 && p.y <= 100) << p.x << "," << p.y;
}

TEST_F(GestureStart, AddOnALinkStartsNoLink) {
    state.PressX = 1;
    state.LastX = 2;
    press(Mode::Add, 150, 104);

    EXPECT_TRUE(state.Tracking);
    EXPECT_EQ(state.SegmentHit, edit::LinkSegment::First);
    EXPECT_EQ(canvas.pen.mode, PenMode::Copy);
    EXPECT_EQ(state.PressX, 1);
    EXPECT_EQ(state.LastX, 2);
    EXPECT_EQ(bitmap, freshDrawing());
}

TEST_F(GestureStart, FaultyLinkEndsThePressWithARangeError) {
    scheme.Links[1].ToElement = 25;
    canvas.pen.mode = PenMode::NotXor;
    windows.popupArmed = true;
    state.Tracking = true;

    EXPECT_THROW(press(Mode::Move, 400, 400), platform::RunError);
    EXPECT_FALSE(state.Tracking);
    EXPECT_EQ(state.CurElement, 1);
    EXPECT_EQ(state.CurLink, 1);
    EXPECT_EQ(state.SegmentHit, edit::LinkSegment::None);
    // The arming and the pen stay as the previous press left them.
    EXPECT_TRUE(windows.popupArmed);
    EXPECT_EQ(canvas.pen.mode, PenMode::NotXor);
}

} // namespace
