/*
 * Checks which pointer shape belongs to a point on the canvas. In Move mode the shape follows what
 * a press there would grab, and a link segment shows the direction across its own run; in Add mode
 * it is a cross over an element and over free canvas alike. The parameterised test builds two
 * elements and one link for each case, and also holds that asking for the shape leaves the editor
 * state alone.
 */
#include "edit/pointer_shape.h"

#include "support/scheme_building.h"

#include <gtest/gtest.h>

namespace pointer_shape_test {

namespace {

using edit::Mode;
using edit::PointerShape;
using testing_support::makeScheme;

struct ShapeCase {
    // Becomes the last part of the generated test's name, so it must be unique and made of
    // letters, digits and underscores.
    const char *name;
    // An element reaches 16 from its centre on each axis: with one at (300, 200), the point (316,
    // 184) still grabs it.
    testing_support::Centre from, to; // the two elements, joined by one link
    int kind;
    std::int32_t mid;
    Mode mode;
    std::int32_t x, y;
    PointerShape shape;
};

// GoogleTest finds this by argument-dependent lookup and prints the name when a case fails;
// without it the struct would appear as raw bytes.
void PrintTo(const ShapeCase &c, std::ostream *out) {
    *out << c.name;
}

// A kind 1 link runs across, along, across, with its middle at x = mid; a kind 2 link runs
// along, across, along, with its middle at y = mid. The press scan hits a first or last
// segment only where it runs from its element's centre towards mid.
const ShapeCase Cases[] = {
    {"MoveOverNothing", {100, 100}, {300, 200}, 1, 200, Mode::Move, 400, 400, PointerShape::Arrow},
    {"MoveOverAnElement",
     {100, 100},
     {300, 200},
     1,
     200,
     Mode::Move,
     110,
     95,
     PointerShape::MoveAll},
    {"MoveOverAnElementsCorner",
     {100, 100},
     {300, 200},
     1,
     200,
     Mode::Move,
     316,
     184,
     PointerShape::MoveAll},
    {"MoveOverAHorizontalFirstSegment",
     {100, 100},
     {300, 200},
     1,
     200,
     Mode::Move,
     150,
     100,
     PointerShape::ResizeUpDown},
    {"MoveOverAVerticalMiddleSegment",
     {100, 100},
     {300, 200},
     1,
     200,
     Mode::Move,
     200,
     150,
     PointerShape::ResizeSideways},
    {"MoveOverAHorizontalLastSegment",
     {300, 100},
     {100, 200},
     1,
     200,
     Mode::Move,
     150,
     200,
     PointerShape::ResizeUpDown},
    {"MoveOverAVerticalFirstSegment",
     {100, 100},
     {300, 200},
     2,
     150,
     Mode::Move,
     100,
     130,
     PointerShape::ResizeSideways},
    {"MoveOverAHorizontalMiddleSegment",
     {100, 100},
     {300, 200},
     2,
     150,
     Mode::Move,
     200,
     150,
     PointerShape::ResizeUpDown},
    {"MoveOverAVerticalLastSegment",
     {100, 200},
     {300, 100},
     2,
     150,
     Mode::Move,
     300,
     130,
     PointerShape::ResizeSideways},
    {"AddOverAnElement", {100, 100}, {300, 200}, 1, 200, Mode::Add, 100, 100, PointerShape::Cross},
    {"AddOverNothing", {100, 100}, {300, 200}, 1, 200, Mode::Add, 400, 400, PointerShape::Cross},
};

class PointerShapeTest : public testing::TestWithParam<ShapeCase> {};

TEST_P(PointerShapeTest, TellsTheModeAndWhatAPressWouldGrab) {
    const ShapeCase &c = GetParam();
    model::Scheme scheme = makeScheme({c.from, c.to}, {{1, 2, c.kind, c.mid}});
    edit::EditorState state;
    state.Mode = c.mode;
    // No scan of a two-element scheme can stop at 7, so a shape query that wrote its result into
    // the state would be noticed.
    state.CurElement = 7;
    const edit::EditorState before = state;
    EXPECT_EQ(edit::pointerShape(state, scheme, {c.x, c.y}), c.shape);
    EXPECT_EQ(state.CurElement, before.CurElement) << "the selection stays";
    EXPECT_EQ(state.SegmentHit, before.SegmentHit);
}

INSTANTIATE_TEST_SUITE_P(Points, PointerShapeTest, testing::ValuesIn(Cases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(PointerShape, AFaultyLinkShowsTheArrow) {
    // The link ends at element 25, which does not exist. The point misses element 1, so the link
    // has to be tested, and its fault must turn into the arrow and not escape as an exception
    // while the pointer merely moves.
    model::Scheme scheme = makeScheme({{100, 100}}, {{1, 25, 1, 200}});
    edit::EditorState state;
    EXPECT_EQ(edit::pointerShape(state, scheme, {150, 300}), PointerShape::Arrow);
}

} // namespace

} // namespace pointer_shape_test
