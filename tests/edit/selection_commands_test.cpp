/*
 * Checks the commands that act on the selection as a whole, from nudging and aligning to
 * duplicating and cutting. Each test sets state.selection, runs commands through context(), and
 * then looks at the scheme, the undo history and, where it matters, the repaint count. Together
 * they hold that a change to the scheme is recorded as a step, that consecutive nudges of one
 * selection share a step, and that a command which is refused or has nothing to act on records
 * none.
 */
#include "edit/selection_commands.h"
#include "editing_fixture.h"
#include "support/selection_building.h"

#include <limits>
#include <vector>

namespace selection_commands_test {

namespace {

using testing_support::selectionOf;

using edit::Selection;
using edit::StepKind;
using testing_support::centres;
using testing_support::EditingTest;
using testing_support::makeScheme;

class SelectionCommands : public EditingTest {
protected:
    SelectionCommands() {
        // Link 1 joins elements 1 and 2 and link 2 joins elements 2 and 3, so element 2 cannot go
        // without affecting both links.
        use(makeScheme({{96, 96}, {200, 96}, {304, 200}}, {{1, 2, 1, 150}, {2, 3, 2, 150}}));
        // The history must start from this scheme, since undoing the first step returns to it.
        history.reset(scheme);
    }
    // Counts the steps by undoing them all, which leaves the scheme at its oldest state. Check the
    // current scheme and undoKind() before calling this.
    int undoSteps() {
        int steps = 0;
        while (history.canUndo()) {
            scheme = history.undo();
            ++steps;
        }
        return steps;
    }
};

TEST_F(SelectionCommands, ConsecutiveNudgesOfOneSelectionAreOneStep) {
    state.selection = selectionOf({1, 2}, {1});
    edit::nudgeSelection(context(), 1, 0);
    edit::nudgeSelection(context(), 1, 0);
    edit::nudgeSelection(context(), 0, -1);
    // A nudge moves by 8 per unit: two to the right and one up take (96, 96) to (112, 88). Element
    // 3 is not selected and stays.
    EXPECT_EQ(centres(scheme), (std::vector<model::Point>{{112, 88}, {216, 88}, {304, 200}}));
    EXPECT_EQ(history.undoKind(), StepKind::Nudge);
    EXPECT_TRUE(windows.saveEnabled);
    EXPECT_EQ(repaints, 3);
    // Another selection starts a step of its own.
    state.selection = selectionOf({3});
    edit::nudgeSelection(context(), -1, 0);
    EXPECT_EQ(undoSteps(), 2);
    EXPECT_EQ(centres(scheme), (std::vector<model::Point>{{96, 96}, {200, 96}, {304, 200}}));
    // Undo showed the selection the first nudge found.
    EXPECT_EQ(history.shownSelection(), selectionOf({1, 2}, {1}));
}

TEST_F(SelectionCommands, ANudgePastTheIntegersIsRefusedWhole) {
    // Only 3 below the largest integer, so moving down by 8 would overflow. Element 1 has room to
    // move but must stay too, as a nudge applies to the whole selection or to none of it.
    scheme.Elements[2].Y = std::numeric_limits<std::int32_t>::max() - 3;
    const model::Scheme before = scheme;
    state.selection = selectionOf({1, 2});
    EXPECT_THROW(edit::nudgeSelection(context(), 0, 1), platform::RunError);
    EXPECT_EQ(centres(scheme), centres(before));
    EXPECT_FALSE(history.canUndo());
}

TEST_F(SelectionCommands, NothingSelectedDoesNothing) {
    edit::nudgeSelection(context(), 1, 0);
    edit::alignSelection(context(), edit::Alignment::Left);
    edit::distributeSelection(context(), edit::Spread::Vertically);
    // An empty selection gives an empty fragment, and pasting that must not record a step either.
    edit::pasteFragment(context(), edit::selectedFragment(context()), {}, StepKind::Paste);
    EXPECT_FALSE(edit::cutSelection(context()));
    EXPECT_FALSE(history.canUndo());
    EXPECT_EQ(repaints, 0);
    EXPECT_FALSE(windows.saveEnabled);
}

TEST_F(SelectionCommands, AlignIsOneStep) {
    state.selection = selectionOf({1, 3});
    edit::alignSelection(context(), edit::Alignment::Top);
    // The topmost selected element sets the line: element 3 takes y = 96 from element 1 and keeps
    // its x. The vector counts from 0, so index 2 is element 3.
    EXPECT_EQ(centres(scheme)[2], (model::Point{304, 96}));
    EXPECT_EQ(history.undoKind(), StepKind::Align);
    EXPECT_EQ(undoSteps(), 1);
}

TEST_F(SelectionCommands, SelectAllAndClear) {
    EXPECT_TRUE(edit::selectEverything(context()));
    EXPECT_EQ(state.selection, selectionOf({1, 2, 3}, {1, 2}));
    // The result tells whether the selection changed, so repeating the command returns false.
    EXPECT_FALSE(edit::selectEverything(context()));
    EXPECT_TRUE(edit::clearSelection(context()));
    EXPECT_TRUE(state.selection.empty());
    EXPECT_FALSE(edit::clearSelection(context()));
    EXPECT_EQ(repaints, 0);
}

TEST_F(SelectionCommands, DuplicateSelectsTheCopy) {
    state.selection = selectionOf({1, 2}, {1});
    edit::pasteFragment(context(), edit::selectedFragment(context()), {}, StepKind::Duplicate);
    EXPECT_EQ(scheme.ElementCount, 5);
    EXPECT_EQ(scheme.LinkCount, 3);
    // Copies go after the records in use: three elements and two links were there, so the new ones
    // are elements 4 and 5 and link 3.
    EXPECT_EQ(state.selection, selectionOf({4, 5}, {3}));
    EXPECT_EQ(history.undoKind(), StepKind::Duplicate);
    scheme = history.undo();
    // A step keeps the selection from both sides: undo shows the originals again and redo shows
    // the copies.
    EXPECT_EQ(history.shownSelection(), selectionOf({1, 2}, {1}));
    scheme = history.redo();
    EXPECT_EQ(history.shownSelection(), selectionOf({4, 5}, {3}));
}

TEST_F(SelectionCommands, APasteThatDoesNotFitChangesNothing) {
    model::Fragment fragment = makeScheme({{8, 8}, {16, 16}});
    // One place is left in the table of twenty while the fragment needs two, so the paste must
    // fail before it adds the first.
    scheme.ElementCount = 19;
    const model::Scheme before = scheme;
    state.selection = selectionOf({1});
    EXPECT_THROW(edit::pasteFragment(context(), fragment, {}, StepKind::Paste), platform::RunError);
    EXPECT_TRUE(testing_support::sameLink(scheme.Links[1], before.Links[1]));
    EXPECT_EQ(scheme.ElementCount, 19);
    EXPECT_EQ(state.selection, selectionOf({1}));
    EXPECT_FALSE(history.canUndo());
    EXPECT_EQ(repaints, 0);
}

TEST_F(SelectionCommands, CutTakesTheSelectionAwayAsOneStep) {
    state.selection = selectionOf({2, 3}, {1, 2});
    std::optional<model::Fragment> cut = edit::cutSelection(context());
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->ElementCount, 2);
    // Both links leave the scheme, but the fragment carries only link 2. Link 1 ends at element 1,
    // which was not cut, so it would have no second end there.
    EXPECT_EQ(cut->LinkCount, 1);
    EXPECT_EQ(scheme.ElementCount, 1);
    EXPECT_EQ(scheme.LinkCount, 0);
    EXPECT_TRUE(windows.questions.isEmpty());
    EXPECT_EQ(history.undoKind(), StepKind::Cut);
}

TEST_F(SelectionCommands, CutRefusesAnElementWithALinkLeftBehind) {
    // Neither link of element 2 is selected, so cutting it would leave both without an end. The
    // command shows a message and removes nothing.
    state.selection = selectionOf({2});
    EXPECT_FALSE(edit::cutSelection(context()));
    EXPECT_EQ(windows.messages, QStringList{QString::fromUtf8("Есть линии. Удалять нельзя!")});
    EXPECT_EQ(scheme.ElementCount, 3);
    EXPECT_FALSE(history.canUndo());
}

} // namespace

} // namespace selection_commands_test
