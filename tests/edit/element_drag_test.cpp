/*
 * Checks moving an element with the left button: the rounding to the grid, the move stored on
 * release, and the square drawn while the button is down. The rounding is tested alone first, then
 * through whole drags made of a press, moves and a release. The element's centre goes to the
 * release point rounded to the grid, and its links keep their own fields. Some tests turn off the
 * repaint or look before the release, because a repaint would hide what the feedback left on the
 * canvas.
 */
#include "edit/canvas_mouse.h"
#include "edit/element_drag.h"
#include "editing_fixture.h"

#include <limits>
#include <vector>

namespace element_drag_test {

namespace {

using edit::MouseButton;
using testing_support::Centre;
using testing_support::changedPixels;
using testing_support::EditingTest;
using testing_support::makeScheme;
using testing_support::Point;
using testing_support::sameLink;

struct SnapCase {
    std::int32_t v, expected;
};

TEST(SnapToGrid, GoesToTheNearestMultipleOfEightHalvesToSixteen) {
    constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();
    // A value halfway between two multiples of 8 goes to the one divisible by 16: 12 lies between
    // 8 and 16 and gives 16, while 20 lies between 16 and 24 and also gives 16. The smallest
    // integer is itself a multiple of 8 and stays as it is.
    const SnapCase cases[] = {
        {12, 16}, {20, 16},   {28, 32},   {4, 0},     {-4, 0},    {-12, -16}, {11, 8},
        {13, 16}, {100, 96},  {95, 96},   {110, 112}, {0, 0},     {8, 8},     {-10, -8},
        {50, 48}, {-20, -16}, {-28, -32}, {-13, -16}, {min, min},
    };
    for (const SnapCase &c : cases)
        EXPECT_EQ(edit::snapToGrid(c.v), c.expected) << c.v;
}

TEST(SnapToGrid, BeyondTheLargestGridPointIsAnOverflow) {
    // The nearest multiple of 8 is 2147483648, one more than the type can hold.
    EXPECT_THROW(edit::snapToGrid(std::numeric_limits<std::int32_t>::max()), platform::RunError);
}

struct DragCase {
    const char *name;
    Point press;
    std::vector<Point> moves;
    Point release;
    Centre expected;
};

void PrintTo(const DragCase &c, std::ostream *out) {
    *out << c.name;
}

// The element is centred at (100, 100).
const DragCase dragCases[] = {
    {"ClickOffCentre", {110, 95}, {}, {110, 95}, {112, 96}},
    {"ClickOnCentre", {100, 100}, {}, {100, 100}, {96, 96}},
    {"GrabbedAtCornerAndDragged", {115, 85}, {{150, 120}, {200, 150}}, {203, 149}, {200, 152}},
    {"ReleasedOutsideTheCanvas", {100, 100}, {{20, 60}}, {-10, 50}, {-8, 48}},
    {"HalvesGoToSixteen", {100, 100}, {{30, 30}}, {20, 28}, {16, 32}},
};

class ElementDrag : public EditingTest, public ::testing::WithParamInterface<DragCase> {
protected:
    // Element 1 at (100, 100) is linked to element 2 at (300, 200).
    ElementDrag() { use(makeScheme({{100, 100}, {300, 200}}, {{1, 2, 1, 200, 3, -4}})); }

    void drag(const DragCase &c) {
        press(c.press.x, c.press.y, MouseButton::Left);
        for (Point p : c.moves)
            move(p.x, p.y);
        release(c.release.x, c.release.y);
    }
};

// The distance from the grab point to the centre is not kept. A click at (110, 95) without a move
// puts the centre at (112, 96), and a click exactly on the centre (100, 100) still moves it to
// (96, 96).
TEST_P(ElementDrag, ReleaseSnapsTheCentreToTheGrid) {
    const DragCase &c = GetParam();
    // A copy taken before the drag, to show that moving an end element leaves the link's record
    // alone.
    model::TSchemeLink link = scheme.Links[1];
    drag(c);

    EXPECT_EQ(scheme.Elements[1].X, c.expected.x);
    EXPECT_EQ(scheme.Elements[1].Y, c.expected.y);
    EXPECT_EQ(scheme.Elements[2].X, 300);
    EXPECT_TRUE(sameLink(scheme.Links[1], link));
    EXPECT_FALSE(mouse.Tracking());
    EXPECT_TRUE(windows.saveEnabled);
    EXPECT_EQ(repaints, 1);
    EXPECT_EQ(bitmap, freshDrawing());
}

TEST_P(ElementDrag, FeedbackIsErasedByTheRelease) {
    // Without drawing in the repaint, the canvas returns to its earlier pixels only if the release
    // erases the last square itself.
    repaintDraws = false;
    platform::Bitmap before = bitmap;
    drag(GetParam());
    EXPECT_EQ(bitmap, before);
}

INSTANTIATE_TEST_SUITE_P(Drags, ElementDrag, ::testing::ValuesIn(dragCases),
                         [](const auto &info) { return std::string(info.param.name); });

class ElementDragFeedback : public EditingTest {
protected:
    ElementDragFeedback() { use(makeScheme({{100, 100}})); }
};

TEST_F(ElementDragFeedback, TheSquareIsCentredOnThePointerFromTheFirstMove) {
    press(112, 88, MouseButton::Left);
    move(200, 150);

    EXPECT_EQ(lastDrawn().x, 200);
    EXPECT_EQ(lastDrawn().y, 150);
    EXPECT_EQ(scheme.Elements[1].X, 100);
    std::vector<Point> changed = changedPixels(bitmap, freshDrawing());
    // The outline of a 32 x 32 square has 4 x 31 = 124 pixels, and every second one is drawn,
    // which gives 62.
    EXPECT_EQ(changed.size(), 62u);
    for (Point p : changed) {
        // This line puts each pixel in line with a side and the next keeps it within the square;
        // together they allow only the outline.
        EXPECT_TRUE(p.x == 184 || p.x == 215 || p.y == 134 || p.y == 165) << p.x << "," << p.y;
        EXPECT_TRUE(p.x >= 184 && p.x <= 215 && p.y >= 134 && p.y <= 165) << p.x << "," << p.y;
    }
    // Dots on white show black.
    EXPECT_EQ(bitmap.pixel(184, 134), platform::Black);
    EXPECT_EQ(repaints, 0);
}

} // namespace

} // namespace element_drag_test
