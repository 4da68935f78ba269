/*
 * Checks what Delete does with the selected elements and links: it removes them, refuses, is
 * cancelled, or finds nothing to do. Most tests load a scheme with use(), select records directly
 * or by a mouse press, call deleteSelection(), then compare the tables, dialogs, Save state and
 * repaint count kept by the fixture. use() has to run before the selection and the deletion,
 * because it replaces the scheme and zeroes what is counted afterwards. The last test skips the
 * dialogs and compares the functions that change only the tables.
 */
#include "edit/canvas_mouse.h"
#include "edit/deleting.h"
#include "editing_fixture.h"
#include "support/selection_building.h"

#include <utility>
#include <vector>

namespace deleting_test {

namespace {

using testing_support::selectionOf;

using edit::MouseButton;
using edit::SelectionDeleted;
using testing_support::EditingTest;
using testing_support::LinkFields;
using testing_support::makeScheme;

using Ends = std::pair<int, int>;

// Slots are numbered from 1 and those past ElementCount are not in use, so the loop reads exactly
// the live records. The test schemes give each element its own x, which makes the result show both
// who survived and in what order.
std::vector<std::int32_t> elementXs(const model::Scheme &scheme) {
    std::vector<std::int32_t> xs;
    for (int i = 1; i <= scheme.ElementCount; ++i)
        xs.push_back(scheme.Elements[i].X);
    return xs;
}

// Ends are element numbers, not positions, so this list changes when a deletion renumbers the
// elements, even for links that were not touched.
std::vector<Ends> linkEnds(const model::Scheme &scheme) {
    std::vector<Ends> ends;
    for (int i = 1; i <= scheme.LinkCount; ++i)
        ends.push_back({scheme.Links[i].FromElement, scheme.Links[i].ToElement});
    return ends;
}

// Elements 1 to 4 centred at x = 100, 200, 300, 400, joined by the given links of kind 1.
model::Scheme fourElements(std::initializer_list<LinkFields> links) {
    return makeScheme({{100, 50}, {200, 50}, {300, 50}, {400, 50}}, links);
}

// The first four fields set up a case and the other three say what must be found afterwards.
struct DeleteCase {
    const char *name;
    model::Scheme scheme;
    std::vector<int> selectedElements, selectedLinks;
    // What remains: the elements by their x, the links by their ends; and whether the refusal
    // was shown, without the question.
    std::vector<std::int32_t> elements;
    // Written with the element numbers after renumbering, so an end can differ from the one in the
    // starting scheme.
    std::vector<Ends> links;
    bool refused;
};

void PrintTo(const DeleteCase &c, std::ostream *out) {
    *out << c.name;
}

std::vector<DeleteCase> deleteCases() {
    // Element 3 is the target of both links and element 2 has none, so 2 can be deleted alone
    // while 3 needs both links selected with it.
    auto crossed = [] { return fourElements({{1, 3, 1, 0}, {4, 3, 1, 0}}); };
    auto ring = [] {
        return fourElements({{1, 2, 1, 0}, {2, 3, 1, 0}, {3, 4, 1, 0}, {4, 1, 1, 0}});
    };
    // In RenumbersLinkEnds, removing element 2 turns 3 into 2 and 4 into 3, so links 1-3 and 4-3
    // become 1-2 and 3-2. In ElementsOneAndThree the survivors 2, 4 and 5 become 1, 2 and 3, so
    // links 2-4 and 5-2 become 1-2 and 3-1.
    return {
        {"UnlinkedElement", fourElements({}), {2}, {}, {100, 300, 400}, {}, false},
        {"RenumbersLinkEnds", crossed(), {2}, {}, {100, 300, 400}, {{1, 2}, {3, 2}}, false},
        {"TargetOfALink", crossed(), {3}, {}, {100, 200, 300, 400}, {{1, 3}, {4, 3}}, true},
        {"TargetWithOneOfItsLinks",
         crossed(),
         {3},
         {1},
         {100, 200, 300, 400},
         {{1, 3}, {4, 3}},
         true},
        {"TargetWithAllItsLinks", crossed(), {3}, {1, 2}, {100, 200, 400}, {}, false},
        {"SourceOfALink",
         fourElements({{2, 4, 1, 0}}),
         {2},
         {},
         {100, 200, 300, 400},
         {{2, 4}},
         true},
        {"OnlyLinkedToItself",
         fourElements({{2, 2, 1, 0}}),
         {2},
         {},
         {100, 200, 300, 400},
         {{2, 2}},
         true},
        {"WithItsLinkToItself", fourElements({{2, 2, 1, 0}}), {2}, {1}, {100, 300, 400}, {}, false},
        {"LastElement", fourElements({{1, 2, 1, 0}}), {4}, {}, {100, 200, 300}, {{1, 2}}, false},
        {"LinkTwoOfFour", ring(), {}, {2}, {100, 200, 300, 400}, {{1, 2}, {3, 4}, {4, 1}}, false},
        {"TwoLinksKeepTheOthersOrder",
         ring(),
         {},
         {1, 3},
         {100, 200, 300, 400},
         {{2, 3}, {4, 1}},
         false},
        // Each deletion renumbers the ends above it, as deleting the records one by one would.
        {"TwoElementsAndTheirLinks", ring(), {2, 4}, {1, 2, 3, 4}, {100, 300}, {}, false},
        {"ElementsOneAndThree",
         makeScheme({{100, 50}, {200, 50}, {300, 50}, {400, 50}, {500, 50}},
                    {{2, 4, 1, 0}, {5, 2, 1, 0}}),
         {1, 3},
         {},
         {200, 400, 500},
         {{1, 2}, {3, 1}},
         false},
        {"Everything", ring(), {1, 2, 3, 4}, {1, 2, 3, 4}, {}, {}, false},
    };
}

class DeletingTest : public EditingTest {
protected:
    // Builds a new context for each call; the deletion acts on the fixture's own scheme and
    // selection, so tests can read the outcome there.
    SelectionDeleted deleteSelection() { return edit::deleteSelection(context()); }
};

class Delete : public DeletingTest, public ::testing::WithParamInterface<DeleteCase> {};

// A selected element with even one unselected link refuses the whole deletion, whichever end of
// the link it is. The refusal comes before the question, so the user is never asked to confirm
// something that cannot be done.
TEST_P(Delete, RemovesTheSelectionOrRefusesBeforeAsking) {
    const DeleteCase &c = GetParam();
    use(c.scheme);
    // Set after use(), which leaves the selection alone.
    state.selection = selectionOf(c.selectedElements, c.selectedLinks);

    SelectionDeleted result = deleteSelection();

    EXPECT_EQ(result, c.refused ? SelectionDeleted::Refused : SelectionDeleted::Deleted);
    EXPECT_EQ(elementXs(scheme), c.elements);
    EXPECT_EQ(linkEnds(scheme), c.links);
    QStringList refusal{QString::fromUtf8("Есть линии. Удалять нельзя!")};
    QStringList question{QString::fromUtf8("Удаляем?")};
    // Whole lists are compared, so a second message or a different text fails as well as a missing
    // one.
    EXPECT_EQ(windows.messages, c.refused ? refusal : QStringList());
    EXPECT_EQ(windows.questions, c.refused ? QStringList() : question);
    EXPECT_TRUE(windows.errors.isEmpty());
    // A deletion empties the selection; a refusal keeps it and changes nothing.
    EXPECT_EQ(state.selection.empty(), !c.refused);
    EXPECT_EQ(windows.saveEnabled, !c.refused);
    EXPECT_EQ(repaints, c.refused ? 0 : 1);
    // Holds in both outcomes: after a deletion the repaint must show the new tables, and after a
    // refusal the picture painted by use() must still be valid.
    EXPECT_EQ(bitmap, freshDrawing());
}

INSTANTIATE_TEST_SUITE_P(Cases, Delete, ::testing::ValuesIn(deleteCases()),
                         [](const auto &info) { return std::string(info.param.name); });

// Each segment of both kinds of link, drawn either way, and the element and free canvas: what
// a press selects, and what Delete then removes.
struct PressDeleteCase {
    const char *name;
    // A function rather than a scheme, so the scheme is built only when its case runs.
    model::Scheme (*scheme)();
    std::int32_t x, y;
    bool shift;
    // The selection after the press, and the records left after Delete.
    std::vector<int> selectedElements, selectedLinks;
    // Each starting scheme has three elements and one link, so 3 and 1 mean that nothing was
    // deleted.
    int elementsLeft, linksLeft;
};

void PrintTo(const PressDeleteCase &c, std::ostream *out) {
    *out << c.name;
}

// Kind 1 from (100, 100) to (300, 200), middle at x = 200; element 3 stands alone.
model::Scheme rightwards() {
    // The link runs along y = 100 to x = 200, down to y = 200, then along to x = 300, which gives
    // three segments to press on.
    return makeScheme({{100, 100}, {300, 200}, {400, 400}}, {{1, 2, 1, 200}});
}
// The same link the other way: from (300, 200) to (100, 100).
model::Scheme leftwards() {
    return makeScheme({{300, 200}, {100, 100}, {400, 400}}, {{1, 2, 1, 200}});
}
// Kind 2 from (100, 100) down to (200, 300), middle at y = 200.
model::Scheme downwards() {
    // Here the first and last segments are vertical, at x = 100 and x = 200, and the middle one is
    // horizontal at y = 200.
    return makeScheme({{100, 100}, {200, 300}, {400, 400}}, {{1, 2, 2, 200}});
}
// The same link the other way: from (200, 300) up to (100, 100).
model::Scheme upwards() {
    return makeScheme({{200, 300}, {100, 100}, {400, 400}}, {{1, 2, 2, 200}});
}

// Many link presses land 4 pixels off the line, such as y = 104 beside the segment at y = 100, so
// they also check that a near miss still hits. In ShiftAddsAnElement the selection is 1 and 3, and
// the link of element 1 refuses the deletion for both, so the unlinked element 3 stays too.
const PressDeleteCase pressDeleteCases[] = {
    {"KindOneFirst", rightwards, 150, 104, false, {}, {1}, 3, 0},
    {"KindOneMiddle", rightwards, 204, 150, false, {}, {1}, 3, 0},
    {"KindOneLast", rightwards, 250, 196, false, {}, {1}, 3, 0},
    {"KindOneBackwardsFirst", leftwards, 250, 200, false, {}, {1}, 3, 0},
    {"KindOneBackwardsMiddle", leftwards, 196, 150, false, {}, {1}, 3, 0},
    {"KindOneBackwardsLast", leftwards, 150, 100, false, {}, {1}, 3, 0},
    {"KindTwoFirst", downwards, 104, 150, false, {}, {1}, 3, 0},
    {"KindTwoMiddle", downwards, 150, 204, false, {}, {1}, 3, 0},
    {"KindTwoLast", downwards, 196, 250, false, {}, {1}, 3, 0},
    {"KindTwoBackwardsFirst", upwards, 200, 250, false, {}, {1}, 3, 0},
    {"KindTwoBackwardsMiddle", upwards, 150, 196, false, {}, {1}, 3, 0},
    {"KindTwoBackwardsLast", upwards, 100, 150, false, {}, {1}, 3, 0},
    {"LoneElement", rightwards, 400, 400, false, {3}, {}, 2, 1},
    // A linked element alone is refused: both stay.
    {"LinkedElement", rightwards, 100, 100, false, {1}, {}, 3, 1},
    {"FreeCanvas", rightwards, 40, 440, false, {}, {}, 3, 1},
    {"ShiftOnFreeCanvas", rightwards, 40, 440, true, {3}, {}, 2, 1},
    {"ShiftAddsALink", rightwards, 150, 104, true, {3}, {1}, 2, 0},
    {"ShiftAddsAnElement", rightwards, 100, 100, true, {1, 3}, {}, 3, 1},
    {"ShiftRemovesTheElement", rightwards, 400, 400, true, {}, {}, 3, 1},
};

class PressThenDelete : public DeletingTest,
                        public ::testing::WithParamInterface<PressDeleteCase> {};

TEST_P(PressThenDelete, DeletesWhatThePressSelected) {
    const PressDeleteCase &c = GetParam();
    use(c.scheme());
    // Shift presses start from element 3 selected.
    if (c.shift)
        state.selection = selectionOf({3}, {});
    // Calls the mouse directly because the fixture's press() has no argument for Shift.
    mouse.press(MouseButton::Right, {c.x, c.y}, c.shift);
    mouse.release({c.x, c.y});
    EXPECT_EQ(state.selection, selectionOf(c.selectedElements, c.selectedLinks));

    // The result is not compared here, since some cases delete, some refuse and some have nothing
    // selected; the counts below tell them apart from a wrong deletion.
    deleteSelection();
    EXPECT_EQ(scheme.ElementCount, c.elementsLeft);
    EXPECT_EQ(scheme.LinkCount, c.linksLeft);
    EXPECT_TRUE(windows.errors.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Presses, PressThenDelete, ::testing::ValuesIn(pressDeleteCases),
                         [](const auto &info) { return std::string(info.param.name); });

class Deleting : public DeletingTest {};

TEST_F(Deleting, CancelChangesNothingAndDoesNotRepaint) {
    use(fourElements({}));
    state.selection = selectionOf({2}, {});
    // Scripts a "no" to the question; in the tests that leave this unset the deletion goes ahead.
    windows.confirmAnswers = {false};
    EXPECT_EQ(deleteSelection(), SelectionDeleted::Cancelled);
    EXPECT_EQ(elementXs(scheme), (std::vector<std::int32_t>{100, 200, 300, 400}));
    // Shows that the deletion got as far as asking, which sets a cancel apart from a refusal or an
    // empty selection.
    EXPECT_EQ(windows.questions.size(), 1);
    EXPECT_EQ(state.selection, selectionOf({2}, {}));
    EXPECT_FALSE(windows.saveEnabled);
    EXPECT_EQ(repaints, 0);
}

TEST_F(Deleting, NothingSelectedDoesNothingAtAll) {
    // Covers a scheme without links, an empty one and one with a link, as an empty selection must
    // give the same result in each.
    const model::Scheme schemes[] = {fourElements({}), makeScheme({}),
                                     fourElements({{1, 2, 1, 0}})};
    for (const model::Scheme &s : schemes) {
        use(s);
        EXPECT_EQ(deleteSelection(), SelectionDeleted::Nothing);
        EXPECT_EQ(elementXs(scheme), elementXs(s));
        EXPECT_EQ(scheme.LinkCount, s.LinkCount);
        EXPECT_TRUE(windows.questions.isEmpty());
        EXPECT_TRUE(windows.messages.isEmpty());
        EXPECT_TRUE(windows.errors.isEmpty());
        EXPECT_FALSE(windows.saveEnabled);
        EXPECT_EQ(repaints, 0);
    }
}

// Element 3 moves into slot 2 when element 2 goes. If the selection kept number 2, the second call
// would delete that neighbour.
TEST_F(Deleting, ASecondDeleteDoesNothing) {
    use(fourElements({}));
    mouse.press(MouseButton::Right, {200, 50});
    deleteSelection();
    EXPECT_EQ(deleteSelection(), SelectionDeleted::Nothing);
    EXPECT_EQ(elementXs(scheme), (std::vector<std::int32_t>{100, 300, 400}));
    // Counts the questions of both calls, so the second one asked nothing.
    EXPECT_EQ(windows.questions.size(), 1);
}

TEST_F(Deleting, APressOnFreeCanvasSelectsNothing) {
    use(makeScheme({{100, 50}, {200, 50}, {300, 50}}, {{1, 2, 1, 150}}));
    // Element 3 has no link and could be deleted, so only the press clearing the selection can
    // save it.
    state.selection = selectionOf({3}, {});
    press(300, 300);
    release(300, 300);
    EXPECT_EQ(deleteSelection(), SelectionDeleted::Nothing);
    EXPECT_EQ(scheme.ElementCount, 3);
}

// Dragging the first segment from y = 100 to y = 130 switches the link from kind 1 to kind 2. The
// press selected the link by its number, and that number must still lead to it after the change.
TEST_F(Deleting, ALinkThatChangedShapeIsStillDeleted) {
    use(makeScheme({{100, 100}, {300, 200}}, {{1, 2, 1, 200}}));
    press(150, 100);
    move(150, 130);
    release(150, 130);
    // Stops the test if the kind did not switch, because the deletion below would then prove
    // nothing about a changed link.
    ASSERT_EQ(scheme.Links[1].Kind, 2);
    EXPECT_EQ(deleteSelection(), SelectionDeleted::Deleted);
    EXPECT_EQ(scheme.LinkCount, 0);
}

TEST_F(Deleting, RecordsMoveWholeAndTheLastSlotKeepsItsCopy) {
    use(fourElements({}));
    // Marks a byte outside the coordinates, so a move that copied only the position would lose it.
    scheme.Elements[3].Align = 0x5A;
    state.selection = selectionOf({2}, {});
    deleteSelection();
    EXPECT_EQ(scheme.Elements[2].Align, 0x5A);
    EXPECT_EQ(scheme.Elements[3].X, 400);
    // Slot 4 is past the count of 3 by now. Records 3 and 4 each moved down one, and the last slot
    // was not cleared, so x = 400 stands in both slots 3 and 4.
    EXPECT_EQ(scheme.Elements[4].X, 400);
}

// What lies past the records in use, left by an Open of fewer records, is dropped first.
TEST_F(Deleting, ASelectionPastTheRecordsInUseDeletesNothingOfIt) {
    use(makeScheme({{100, 50}, {200, 50}}, {{1, 2, 1, 0}}));
    // Element 3 and link 2 are each one past the counts of 2 and 1. Once they are dropped the
    // selection is empty, hence the result Nothing.
    state.selection = selectionOf({3}, {2});
    EXPECT_EQ(deleteSelection(), SelectionDeleted::Nothing);
    EXPECT_EQ(scheme.ElementCount, 2);
    EXPECT_EQ(scheme.LinkCount, 1);
}

TEST_F(Deleting, OneElementAtATimeGivesWhatTheCombinedDeleteGives) {
    model::Scheme start = makeScheme({{100, 50}, {200, 50}, {300, 50}, {400, 50}, {500, 50}},
                                     {{1, 5, 1, 0}, {3, 5, 2, 0}, {5, 5, 1, 0}});
    model::Scheme combined = start;
    edit::deleteSelected(combined, selectionOf({2, 4}, {}));
    model::Scheme oneByOne = start;
    // The higher number goes first so that 2 still names the same element afterwards. In the other
    // order, old element 4 would already have become 3.
    ASSERT_EQ(edit::deleteElement(oneByOne, 4), edit::DeleteResult::Deleted);
    ASSERT_EQ(edit::deleteElement(oneByOne, 2), edit::DeleteResult::Deleted);
    EXPECT_EQ(elementXs(combined), elementXs(oneByOne));
    EXPECT_EQ(linkEnds(combined), linkEnds(oneByOne));
    // Elements 1, 3 and 5 remain as 1, 2 and 3, so links 1-5, 3-5 and 5-5 become 1-3, 2-3 and 3-3.
    EXPECT_EQ(linkEnds(combined), (std::vector<Ends>{{1, 3}, {2, 3}, {3, 3}}));
}

} // namespace

} // namespace deleting_test
