#include "edit/canvas_mouse.h"
#include "editing_fixture.h"
#include "support/scheme_slots.h"

#include <vector>

namespace gesture_test {

namespace {

using edit::Mode;
using edit::MouseButton;
using platform::PenMode;
using testing_support::EditingTest;
using testing_support::makeScheme;
using testing_support::sameLink;

class Gesture : public EditingTest {
protected:
    // Element 1 at (100, 100) and element 2 at (300, 200), a kind-1 link between them.
    Gesture() { use(makeScheme({{100, 100}, {300, 200}}, {{1, 2, 1, 200}})); }

    void expectUnchanged(const model::Scheme &before) {
        EXPECT_EQ(scheme.Elements[1].X, before.Elements[1].X);
        EXPECT_EQ(scheme.Elements[1].Y, before.Elements[1].Y);
        EXPECT_EQ(scheme.Elements[2].X, before.Elements[2].X);
        EXPECT_EQ(scheme.LinkCount, before.LinkCount);
        EXPECT_TRUE(sameLink(scheme.Links[1], before.Links[1]));
        EXPECT_EQ(repaints, 0);
        EXPECT_FALSE(windows.saveEnabled);
    }
};

struct IdleCase {
    const char *name;
    edit::Mode mode;
    MouseButton button;
    std::int32_t x, y;
    bool pressFirst;
};

// Without a gesture in progress moves and releases draw nothing and change nothing.
TEST_F(Gesture, WithoutAGestureMovesAndReleasesDoNothing) {
    const IdleCase cases[] = {
        {"NoPress", Mode::Move, MouseButton::Left, 0, 0, false},
        {"FreeCanvasMove", Mode::Move, MouseButton::Left, 400, 400, true},
        {"FreeCanvasAdd", Mode::Add, MouseButton::Left, 400, 400, true},
        {"RightOnElementMove", Mode::Move, MouseButton::Right, 100, 100, true},
        {"RightOnElementAdd", Mode::Add, MouseButton::Right, 100, 100, true},
        {"MiddleOnLink", Mode::Move, MouseButton::Middle, 150, 100, true},
    };
    for (const IdleCase &c : cases) {
        SCOPED_TRACE(c.name);
        use(makeScheme({{100, 100}, {300, 200}}, {{1, 2, 1, 200}}));
        model::Scheme before = scheme;
        state.Mode = c.mode;
        if (c.pressFirst)
            press(c.x, c.y, c.button);
        move(250, 250);
        move(300, 200);
        release(300, 200);
        expectUnchanged(before);
        EXPECT_EQ(bitmap, freshDrawing());
    }
}

struct ResetCase {
    const char *name;
    edit::Mode mode;
    std::int32_t x, y;
};

// A second button during a gesture ends it without its release steps: nothing is stored,
// nothing repainted, and the left button's release finds no gesture.
TEST_F(Gesture, AnotherButtonEndsTheGestureWithoutItsRelease) {
    const ResetCase cases[] = {
        {"ElementDrag", Mode::Move, 100, 100},
        {"LinkDrag", Mode::Move, 204, 150},
        {"Linking", Mode::Add, 100, 100},
    };
    for (const ResetCase &c : cases) {
        SCOPED_TRACE(c.name);
        use(makeScheme({{100, 100}, {300, 200}}, {{1, 2, 1, 200}}));
        model::Scheme before = scheme;
        state.Mode = c.mode;
        press(c.x, c.y, MouseButton::Left);
        move(300, 200);
        press(400, 400, MouseButton::Right);
        EXPECT_FALSE(mouse.Tracking());
        EXPECT_EQ(canvas.pen.mode, PenMode::Copy);
        move(320, 210);
        release(300, 200);
        EXPECT_EQ(scheme.LinkCount, before.LinkCount);
        EXPECT_EQ(scheme.Elements[1].X, 100);
        EXPECT_EQ(repaints, 0);
        EXPECT_FALSE(windows.saveEnabled);
    }
}

} // namespace

namespace {

struct CancelCase {
    const char *name;
    edit::Mode mode;
    testing_support::Point press;
    std::vector<testing_support::Point> moves;
};

void PrintTo(const CancelCase &c, std::ostream *out) {
    *out << c.name;
}

const CancelCase cancelCases[] = {
    {"ElementMove", Mode::Move, {110, 95}, {{200, 150}, {250, 260}}},
    {"ElementMoveBeforeAnyMove", Mode::Move, {100, 100}, {}},
    {"LinkReroute", Mode::Move, {204, 150}, {{250, 40}, {260, 45}}},
    {"LinkRerouteBeforeAnyMove", Mode::Move, {204, 150}, {}},
    {"LinkRerouteAcrossTheKindSwitch", Mode::Move, {150, 102}, {{150, 130}, {150, 470}}},
    {"LinkCreation", Mode::Add, {110, 95}, {{200, 130}, {290, 170}}},
    {"HeldButtonOnALink", Mode::Add, {150, 104}, {{200, 200}}},
};

class Cancel : public EditingTest, public ::testing::WithParamInterface<CancelCase> {
protected:
    // Element 1 at (100, 100) and element 2 at (300, 200), a kind-1 link between them; the
    // link's alignment byte is set so that a restore of only its fields would show.
    Cancel() {
        model::Scheme s = makeScheme({{100, 100}, {300, 200}}, {{1, 2, 1, 200, 3, -4}});
        s.Links[1].Align = 0xA5;
        use(s);
    }
};

// A cancel leaves the tables byte for byte, the canvas pixel for pixel and the selection as
// the press left them, with no gesture and the pen in copy mode; nothing is repainted.
TEST_P(Cancel, LeavesEverythingAsThePressFoundIt) {
    const CancelCase &c = GetParam();
    state.Mode = c.mode;
    model::Scheme before = scheme;
    platform::Bitmap shown = bitmap;
    press(c.press.x, c.press.y);
    ASSERT_TRUE(mouse.Tracking());
    edit::EditorState pressed = state;
    for (testing_support::Point p : c.moves)
        move(p.x, p.y);

    cancel();

    EXPECT_TRUE(testing_support::sameSlots(scheme, before));
    EXPECT_EQ(bitmap, shown);
    EXPECT_FALSE(mouse.Tracking());
    EXPECT_EQ(state.SegmentHit, pressed.SegmentHit);
    EXPECT_EQ(state.CurElement, pressed.CurElement);
    EXPECT_EQ(state.CurLink, pressed.CurLink);
    EXPECT_EQ(state.Mode, c.mode);
    EXPECT_EQ(canvas.pen.mode, PenMode::Copy);
    EXPECT_EQ(repaints, 0);
    EXPECT_FALSE(windows.saveEnabled);

    // The gesture is over: what follows finds none.
    move(300, 200);
    release(300, 200);
    cancel();
    EXPECT_TRUE(testing_support::sameSlots(scheme, before));
    EXPECT_EQ(bitmap, shown);
    EXPECT_EQ(repaints, 0);
}

INSTANTIATE_TEST_SUITE_P(Gestures, Cancel, ::testing::ValuesIn(cancelCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The gesture is the one its press chose: a mode switched during the drag does not turn an
// element move into a link.
TEST_F(Gesture, TheModeAtThePressDecidesTheGesture) {
    press(100, 100);
    state.Mode = Mode::Add;
    move(290, 190);
    release(290, 190);
    EXPECT_EQ(scheme.LinkCount, 1);
    EXPECT_EQ(scheme.Elements[1].X, 288);
    EXPECT_EQ(scheme.Elements[1].Y, 192);
    EXPECT_EQ(bitmap, freshDrawing());
}

TEST_F(Gesture, ACancelWithoutAGestureDoesNothing) {
    model::Scheme before = scheme;
    platform::Bitmap shown = bitmap;
    cancel();
    press(400, 400);
    cancel();
    EXPECT_TRUE(testing_support::sameSlots(scheme, before));
    EXPECT_EQ(bitmap, shown);
    EXPECT_EQ(repaints, 0);
}

} // namespace

} // namespace gesture_test
