/*
 * Checks how a selection comes about and what it may hold. The band cases pass fixed boxes to
 * selectInside, the mouse tests drive press, move and release and read state.selection between the
 * steps, and the remaining tests work on Selection values directly. A band takes only what lies
 * wholly inside it and changes neither the scheme nor the drawing.
 */
#include "edit/canvas_mouse.h"
#include "edit/selection.h"
#include "editing_fixture.h"
#include "support/selection_building.h"

#include <limits>
#include <vector>

namespace selection_test {

namespace {

using testing_support::selectionOf;

using edit::MouseButton;
using edit::Selection;
using testing_support::EditingTest;
using testing_support::makeScheme;

// Elements at (100, 100), (300, 200) and (400, 400); a kind-1 link from 1 to 2 with its middle
// at x = 200, and a kind-2 link from 2 to 3 with its middle at y = 300.
model::Scheme threeAndTwo() {
    return makeScheme({{100, 100}, {300, 200}, {400, 400}}, {{1, 2, 1, 200}, {2, 3, 2, 300}});
}

struct BandCase {
    const char *name;
    // Opposite corners, both counted as inside. The element at (100, 100) covers 84 to 116 on each
    // axis, so a box from 84 to 116 just holds it and one starting at 85 does not.
    model::Point from, to;
    std::vector<int> elements, links;
};

void PrintTo(const BandCase &c, std::ostream *out) {
    *out << c.name;
}

// The link 1-2 runs from (118, 100) to (279, 200); the link 2-3 from (300, 218) to (400, 379).
const BandCase bandCases[] = {
    {"JustAroundElementOne", {84, 84}, {116, 116}, {1}, {}},
    {"OnePixelShortOfElementOne", {85, 84}, {116, 116}, {}, {}},
    {"CornersInAnyOrder", {116, 116}, {84, 84}, {1}, {}},
    {"ElementsOneAndTwoAndTheirLink", {50, 50}, {320, 220}, {1, 2}, {1}},
    // A link inside without its elements is selected too.
    {"TheLinkAlone", {118, 100}, {279, 200}, {}, {1}},
    {"TheLinkShortOfItsDot", {118, 100}, {278, 200}, {}, {}},
    {"Everything", {0, 0}, {456, 480}, {1, 2, 3}, {1, 2}},
    {"EmptyCanvas", {150, 350}, {250, 450}, {}, {}},
};

// The fixture is already a GoogleTest class, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Band : public EditingTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(Band, SelectsWhatLiesInside) {
    const BandCase &c = GetParam();
    use(threeAndTwo());
    EXPECT_EQ(edit::selectInside(scheme, c.from, c.to), selectionOf(c.elements, c.links));
}

INSTANTIATE_TEST_SUITE_P(Boxes, Band, ::testing::ValuesIn(bandCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(EditingTest, ABandDraggedOnFreeCanvasSelectsAndChangesNothingElse) {
    use(threeAndTwo());
    state.selection = selectionOf({3}, {});
    const platform::Bitmap before = bitmap;
    mouse.press(MouseButton::Left, {40, 40});
    // The old selection goes at the press, before the band has any size.
    EXPECT_TRUE(state.selection.empty());
    mouse.move({200, 150});
    ASSERT_NE(mouse.gesture(), nullptr);
    // The right and bottom edges lie one past the pointer: (200, 150) gives 201 and 151.
    EXPECT_EQ(mouse.gesture()->band(), (model::Rect{40, 40, 201, 151}));
    mouse.move({330, 230});
    mouse.release({330, 230});
    // The squares of elements 1 and 2 end at 116 and at (316, 216), inside (330, 230). Link 2 runs
    // on to (400, 379) and stays out.
    EXPECT_EQ(state.selection, selectionOf({1, 2}, {1}));
    EXPECT_EQ(mouse.gesture(), nullptr);
    // No change, no repaint, nothing drawn on the canvas, no gesture tracked.
    EXPECT_EQ(repaints, 0);
    EXPECT_EQ(bitmap, before);
    EXPECT_FALSE(mouse.Tracking());
    EXPECT_FALSE(windows.saveEnabled);
}

TEST_F(EditingTest, ABandWithShiftAddsToTheSelection) {
    use(threeAndTwo());
    state.selection = selectionOf({3}, {});
    // The last argument is Shift held at the press, so element 3 must survive beside element 1.
    mouse.press(MouseButton::Left, {84, 84}, true);
    mouse.move({117, 117});
    mouse.release({117, 117});
    EXPECT_EQ(state.selection, selectionOf({1, 3}, {}));
}

TEST_F(EditingTest, ACancelledBandLeavesTheSelectionAsThePressFoundIt) {
    use(threeAndTwo());
    state.selection = selectionOf({3}, {});
    mouse.press(MouseButton::Left, {0, 0}, true);
    mouse.move({456, 480});
    // The band covers the whole scheme by now, so a cancel that applied it would select
    // everything.
    mouse.cancel();
    EXPECT_EQ(state.selection, selectionOf({3}, {}));
}

TEST_F(EditingTest, AnAddModePressSelectsNothingAndTheNewLinkIsSelected) {
    use(threeAndTwo());
    state.Mode = edit::Mode::Add;
    state.selection = selectionOf({3}, {});
    mouse.press(MouseButton::Left, {40, 40});
    mouse.release({40, 40});
    // In Add mode a press on free canvas starts no band and so does not clear the selection.
    EXPECT_EQ(state.selection, selectionOf({3}, {}));
    mouse.press(MouseButton::Left, {100, 100});
    EXPECT_EQ(state.selection, selectionOf({3}, {}));
    mouse.release({400, 400});
    ASSERT_EQ(scheme.LinkCount, 3);
    // The drag from element 1 to element 3 appends link 3, which replaces the earlier selection
    // and does not join it.
    EXPECT_EQ(state.selection, selectionOf({}, {3}));
}

TEST(Selection, AllIsEveryRecordInUse) {
    model::Scheme scheme = threeAndTwo();
    EXPECT_EQ(edit::selectAll(scheme), selectionOf({1, 2, 3}, {1, 2}));
    EXPECT_TRUE(edit::selectAll(makeScheme({})).empty());
}

TEST(Selection, KeepsOnlyWhatIsInUse) {
    Selection selection = selectionOf({1, 3, 20}, {2, 5});
    // Three elements and two links are in use: element 20 and link 5 are dropped, while element 3
    // and link 2, the last valid ones, stay.
    selection.keepWithin(makeScheme({{0, 0}, {0, 0}, {0, 0}}, {{1, 2, 1, 0}, {1, 2, 1, 0}}));
    EXPECT_EQ(selection, selectionOf({1, 3}, {2}));
}

TEST(Selection, IndexesOutsideTheTablesAreARangeError) {
    Selection selection;
    EXPECT_THROW(selection.setElement(0, true), platform::RunError);
    EXPECT_THROW(selection.setLink(21, true), platform::RunError);
    // Asking about an index outside the table answers false, while setting one raises an error.
    EXPECT_FALSE(selection.hasElement(21));
}

TEST(Selection, DescribesItselfForTheStatusStrip) {
    EXPECT_EQ(edit::describeSelection({}), "");
    // The noun follows the count, and a kind with nothing selected is left out of the text.
    EXPECT_EQ(edit::describeSelection(selectionOf({1}, {})), "1 element selected");
    EXPECT_EQ(edit::describeSelection(selectionOf({}, {1, 2})), "2 links selected");
    EXPECT_EQ(edit::describeSelection(selectionOf({1, 4}, {3})), "2 elements, 1 link selected");
}

TEST(Selection, ALinkThatCannotBeDrawnIsNeverInside) {
    model::Scheme scheme = threeAndTwo();
    // Each link fails in its own way: link 1 has a kind that is neither 1 nor 2, link 2 ends at an
    // element not in use, and the offset of link 3 added to 400 overflows. They must be passed
    // over without an error.
    scheme.Links[1].Kind = 3;
    scheme.Links[2].ToElement = 9;
    // Element 1 lies past the box; the new link leaves element 3 past the integers.
    scheme.Elements[1].X = std::numeric_limits<std::int32_t>::max();
    scheme.LinkCount = 3;
    scheme.Links[3] =
        testing_support::makeLink({3, 2, 1, 350, std::numeric_limits<std::int32_t>::max()});
    // The box spans the full range of x, so no link is left out merely for lying to one side of
    // it.
    EXPECT_EQ(edit::selectInside(scheme, {std::numeric_limits<std::int32_t>::min(), 0},
                                 {std::numeric_limits<std::int32_t>::max(), 480}),
              selectionOf({2, 3}, {}));
}

} // namespace

} // namespace selection_test
