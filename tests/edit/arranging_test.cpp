/*
 * Drives edits on several selected elements at once: dragging, nudging, aligning and spacing them.
 * The mouse tests share the fixture's scheme, selection, bitmap and history, so each sets the
 * scheme, then the selection, and only then presses; the later tests call the edit functions on a
 * scheme of their own. The expected centres follow from a grid of 8, and a refused edit must leave
 * the centres as they were.
 */
#include "edit/arranging.h"
#include "edit/canvas_mouse.h"
#include "editing_fixture.h"
#include "support/selection_building.h"

#include <limits>
#include <vector>

namespace arranging_test {

namespace {

using testing_support::selectionOf;

using edit::Alignment;
using edit::MouseButton;
using edit::Selection;
using edit::Spread;
using testing_support::centres;
using testing_support::EditingTest;
using testing_support::makeScheme;
using testing_support::sameLink;

// Elements on the grid; links between 1 and 2, 2 and 3, and 3 and 4.
model::Scheme fourLinked() {
    // A link is written as from, to, kind, middle coordinate and the two end offsets; the third
    // link leaves its offsets out.
    return makeScheme({{96, 96}, {200, 160}, {304, 96}, {400, 304}},
                      {{1, 2, 1, 152, 4, -4}, {2, 3, 2, 128, 3, 2}, {3, 4, 1, 352}});
}

class MultiMove : public EditingTest {
protected:
    // Sends one whole left-button gesture without Shift. With no moves, press and release alone
    // make it a click.
    void drag(model::Point from, std::vector<model::Point> moves, model::Point to) {
        mouse.press(MouseButton::Left, from);
        for (model::Point at : moves)
            mouse.move(at);
        mouse.release(to);
    }
};

// Moving elements 1 and 2 together gives what moving each alone by the same distance gives.
TEST_F(MultiMove, AgreesWithSingleMovesOneByOne) {
    use(fourLinked());
    model::Scheme start = scheme;
    state.selection = selectionOf({1, 2});
    // The press is 4 pixels off element 1's centre both ways, so only the pointer's distance, (29,
    // 38), may count. Element 1 would reach (125, 134), snaps to (128, 136), and both elements
    // move by (32, 40).
    drag({100, 100}, {{150, 150}}, {129, 138});
    model::Scheme together = scheme;

    // Starts again from the same scheme; these drags cover the already snapped distance (32, 40),
    // one element at a time.
    use(start);
    drag({96, 96}, {{130, 130}}, {128, 136});
    state.selection.clear();
    drag({200, 160}, {{230, 190}}, {232, 200});
    EXPECT_EQ(centres(together), centres(scheme));
    for (int i = 1; i <= scheme.LinkCount; ++i)
        EXPECT_TRUE(sameLink(together.Links[i], scheme.Links[i])) << "link " << i;
    EXPECT_EQ(centres(together),
              (std::vector<model::Point>{{128, 136}, {232, 200}, {304, 96}, {400, 304}}));
}

TEST_F(MultiMove, ThePressedElementSnapsAndTheOthersKeepTheirDistance) {
    use(makeScheme({{101, 99}, {203, 157}}));
    state.selection = selectionOf({1, 2});
    // Element 2 is the one pressed: moved by (48, 88) it would stand at (251, 245) and snaps to
    // (248, 248). That is (45, 91) in all, which takes element 1 from (101, 99) to (146, 190), off
    // the grid.
    drag({203, 157}, {{250, 250}}, {251, 245});
    EXPECT_EQ(centres(scheme), (std::vector<model::Point>{{146, 190}, {248, 248}}));
}

TEST_F(MultiMove, ShowsASquareForEachMovedElementAndLeavesNoneBehind) {
    use(fourLinked());
    // Keeps the repaint from drawing the moved scheme, so that the bitmap can equal its earlier
    // state only if the gesture takes away its own squares.
    repaintDraws = false;
    state.selection = selectionOf({1, 3});
    const platform::Bitmap before = bitmap;
    mouse.press(MouseButton::Left, {96, 96});
    mouse.move({120, 110});
    platform::Bitmap during = bitmap;
    // Both squares moved with the pointer: their corners are inverted.
    EXPECT_NE(during.pixel(120 - 16, 110 - 16), before.pixel(120 - 16, 110 - 16));
    EXPECT_NE(during.pixel(328 - 16, 110 - 16), before.pixel(328 - 16, 110 - 16));
    model::Scheme preview = scheme;
    ASSERT_TRUE(mouse.gesture()->preview(preview));
    // The preview follows the pointer without snapping: 110 is no multiple of 8. Element 3 gets
    // the same (24, 14).
    EXPECT_EQ(centres(preview)[0], (model::Point{120, 110}));
    EXPECT_EQ(centres(preview)[2], (model::Point{328, 110}));
    mouse.release({120, 110});
    EXPECT_EQ(bitmap, before);
    EXPECT_EQ(repaints, 1);
}

TEST_F(MultiMove, AClickOnOneOfSeveralSelectsAndMovesItAlone) {
    use(makeScheme({{101, 99}, {203, 157}}));
    state.selection = selectionOf({1, 2});
    // Even a click snaps the pressed element, here from (101, 99) to (104, 96). Element 2 is off
    // the grid as well and must stay so, which shows that it was left out.
    drag({101, 99}, {}, {101, 99});
    EXPECT_EQ(centres(scheme), (std::vector<model::Point>{{104, 96}, {203, 157}}));
    EXPECT_EQ(state.selection, selectionOf({1}));
}

TEST_F(MultiMove, AMovePastTheIntegersMovesNothing) {
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    use(makeScheme({{96, 96}, {max - 20, 96}}));
    state.selection = selectionOf({1, 2});
    // Element 1 could move by 104, but element 2 has only 20 left before the largest integer. The
    // move is refused for both, not just for the one that overflows.
    EXPECT_THROW(drag({96, 96}, {{200, 96}}, {200, 96}), platform::RunError);
    EXPECT_EQ(centres(scheme), (std::vector<model::Point>{{96, 96}, {max - 20, 96}}));
}

TEST_F(MultiMove, AShiftPressThatRemovesAnElementStartsNoMove) {
    use(makeScheme({{96, 96}, {200, 200}}));
    state.selection = selectionOf({1, 2});
    mouse.press(MouseButton::Left, {96, 96}, true);
    // With no gesture started, the release far from the press has nothing to move.
    EXPECT_FALSE(mouse.Tracking());
    mouse.release({150, 150});
    EXPECT_EQ(centres(scheme), (std::vector<model::Point>{{96, 96}, {200, 200}}));
    EXPECT_EQ(state.selection, selectionOf({2}));
}

// What follows a Shift press on a third element: the pointer's way, the centres expected
// afterwards and whether an undo step exists. Without moves, even a release 9 pixels away counts
// as a click, and element 3 stays off the grid. The drag brings it to (333, 331), snapped to (336,
// 328), so all three move by (35, 29).
struct AddingPressCase {
    const char *name;
    std::vector<model::Point> moves;
    model::Point release;
    std::vector<model::Point> centres;
    bool undoable;
};

// Lets a failing test show the case's name in place of its raw bytes.
void PrintTo(const AddingPressCase &c, std::ostream *out) {
    *out << c.name;
}

// Elements 1 and 2 are selected; Shift is held on a press on element 3, off the grid at
// (301, 299).
const AddingPressCase addingPressCases[] = {
    {"ClickKeepsTheSelectionAndMovesNothing",
     {},
     {310, 290},
     {{96, 96}, {200, 200}, {301, 299}},
     false},
    {"DragMovesAllThree", {{330, 330}}, {333, 331}, {{131, 125}, {235, 229}, {336, 328}}, true},
};

class ShiftPressOnAnElement : public MultiMove,
                              public ::testing::WithParamInterface<AddingPressCase> {};

TEST_P(ShiftPressOnAnElement, AddsItToTheSelection) {
    const AddingPressCase &c = GetParam();
    use(makeScheme({{96, 96}, {200, 200}, {301, 299}}));
    state.selection = selectionOf({1, 2});
    mouse.press(MouseButton::Left, {301, 299}, true);
    for (model::Point at : c.moves)
        mouse.move(at);
    mouse.release(c.release);
    EXPECT_EQ(state.selection, selectionOf({1, 2, 3}));
    EXPECT_EQ(centres(scheme), c.centres);
    EXPECT_EQ(history.canUndo(), c.undoable);
}

// The case's name becomes part of the test's name, so names must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Gestures, ShiftPressOnAnElement, ::testing::ValuesIn(addingPressCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(MoveElements, ANudgeIsRefusedWholeAtTheEdgeOfTheIntegers) {
    constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();
    model::Scheme scheme = makeScheme({{96, 96}, {200, min + 4}});
    const model::Scheme before = scheme;
    // Element 2 is 4 above the least integer, so 8 up would pass it. Element 1 comes first in the
    // list and could move, yet must not.
    EXPECT_THROW(edit::moveElements(scheme, {1, 2}, {0, -edit::NudgeStep}), platform::RunError);
    EXPECT_EQ(centres(scheme), centres(before));
    edit::moveElements(scheme, {1, 2}, {edit::NudgeStep, 0});
    // Sideways the same elements may move. A nudge adds its step without snapping: min + 4 is kept
    // although it lies off the grid.
    EXPECT_EQ(centres(scheme), (std::vector<model::Point>{{104, 96}, {208, min + 4}}));
}

// One way of aligning, with the centres of all four elements afterwards, the unselected third
// included.
struct AlignCase {
    const char *name;
    Alignment alignment;
    std::vector<model::Point> expected;
};

void PrintTo(const AlignCase &c, std::ostream *out) {
    *out << c.name;
}

// Elements 1, 2 and 4 of (101, 50), (250, 203), (300, 300), (43, 397) are aligned.
const AlignCase alignCases[] = {
    {"Left", Alignment::Left, {{40, 50}, {40, 203}, {300, 300}, {40, 397}}},
    {"Centre", Alignment::Centre, {{144, 50}, {144, 203}, {300, 300}, {144, 397}}},
    {"Right", Alignment::Right, {{248, 50}, {248, 203}, {300, 300}, {248, 397}}},
    {"Top", Alignment::Top, {{101, 48}, {250, 48}, {300, 300}, {43, 48}}},
    {"Middle", Alignment::Middle, {{101, 224}, {250, 224}, {300, 300}, {43, 224}}},
    {"Bottom", Alignment::Bottom, {{101, 400}, {250, 400}, {300, 300}, {43, 400}}},
};

class Align : public ::testing::TestWithParam<AlignCase> {};

// The line comes from the outermost selected centres and is then snapped. Left takes the least x,
// 43, to 40; Centre takes the middle of 43 and 250, 146.5, to 144; Bottom takes 397 to 400. The
// other coordinate is kept as it is, even off the grid.
TEST_P(Align, PutsTheSelectedCentresOnOneGridLine) {
    const AlignCase &c = GetParam();
    model::Scheme scheme =
        makeScheme({{101, 50}, {250, 203}, {300, 300}, {43, 397}}, {{1, 2, 1, 170, 3, 4}});
    const model::TSchemeLink link = scheme.Links[1];
    EXPECT_TRUE(edit::alignElements(scheme, selectionOf({1, 2, 4}), c.alignment));
    EXPECT_EQ(centres(scheme), c.expected);
    // The link joins two elements that move, yet its own record must not change.
    EXPECT_TRUE(sameLink(scheme.Links[1], link));
}

INSTANTIATE_TEST_SUITE_P(Ways, Align, ::testing::ValuesIn(alignCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Align, NeedsTwoElements) {
    model::Scheme scheme = makeScheme({{101, 50}, {250, 203}});
    // One element and one link are selected: the link does not count towards the two. Element 2 is
    // not even snapped.
    EXPECT_FALSE(edit::alignElements(scheme, selectionOf({2}, {1}), Alignment::Left));
    EXPECT_EQ(centres(scheme), (std::vector<model::Point>{{101, 50}, {250, 203}}));
}

TEST(Distribute, SpacesTheCentresEvenlyOnTheGridInTheirOrder) {
    // Along x the order is 3, 1, 4, 2; element 5 is not selected.
    model::Scheme scheme = makeScheme({{150, 10}, {401, 20}, {42, 30}, {170, 40}, {300, 50}});
    EXPECT_TRUE(edit::distributeElements(scheme, selectionOf({1, 2, 3, 4}), Spread::Horizontally));
    // 42 to 401 in three gaps: 42, 161, 281, 401 on the grid.
    EXPECT_EQ(centres(scheme),
              (std::vector<model::Point>{{160, 10}, {400, 20}, {40, 30}, {280, 40}, {300, 50}}));
    // Works on the result of the first call. The heights 10, 20 and 30 are already even and only
    // snap; 20 lies halfway between 16 and 24 and goes to 16. Element 4, no longer selected, keeps
    // its 40.
    EXPECT_TRUE(edit::distributeElements(scheme, selectionOf({1, 2, 3}), Spread::Vertically));
    EXPECT_EQ(centres(scheme),
              (std::vector<model::Point>{{160, 8}, {400, 16}, {40, 32}, {280, 40}, {300, 50}}));
}

TEST(Distribute, NeedsThreeElements) {
    model::Scheme scheme = makeScheme({{150, 10}, {401, 20}, {42, 30}});
    // Two elements and a link are still too few, as there is no centre between the outer two to
    // place.
    EXPECT_FALSE(edit::distributeElements(scheme, selectionOf({1, 2}, {1}), Spread::Vertically));
    EXPECT_EQ(centres(scheme)[0], (model::Point{150, 10}));
}

} // namespace

} // namespace arranging_test
