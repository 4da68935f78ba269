#include "edit/gesture.h"
#include "edit/press_scan.h"
#include "editing_fixture.h"

namespace {

using edit::ModeAdd;
using edit::ModeMove;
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
    int mode;
    MouseButton button;
    std::int32_t x, y;
    bool pressFirst;
};

// Without a gesture in progress moves and releases draw nothing and change nothing.
TEST_F(Gesture, WithoutAGestureMovesAndReleasesDoNothing) {
    const IdleCase cases[] = {
        {"NoPress", ModeMove, MouseButton::Left, 0, 0, false},
        {"FreeCanvasMove", ModeMove, MouseButton::Left, 400, 400, true},
        {"FreeCanvasAdd", ModeAdd, MouseButton::Left, 400, 400, true},
        {"RightOnElementMove", ModeMove, MouseButton::Right, 100, 100, true},
        {"RightOnElementAdd", ModeAdd, MouseButton::Right, 100, 100, true},
        {"MiddleOnLink", ModeMove, MouseButton::Middle, 150, 100, true},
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
    int mode;
    std::int32_t x, y;
};

// A second button during a gesture ends it without its release steps: nothing is stored,
// nothing repainted, and the left button's release finds no gesture.
TEST_F(Gesture, AnotherButtonEndsTheGestureWithoutItsRelease) {
    const ResetCase cases[] = {
        {"ElementDrag", ModeMove, 100, 100},
        {"LinkDrag", ModeMove, 204, 150},
        {"Linking", ModeAdd, 100, 100},
    };
    for (const ResetCase &c : cases) {
        SCOPED_TRACE(c.name);
        use(makeScheme({{100, 100}, {300, 200}}, {{1, 2, 1, 200}}));
        model::Scheme before = scheme;
        state.Mode = c.mode;
        press(c.x, c.y, MouseButton::Left);
        move(300, 200);
        press(400, 400, MouseButton::Right);
        EXPECT_FALSE(state.Tracking);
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
