/*
 * Checks the undo history of a scheme: which changes become steps, how undo and redo walk them,
 * and when the current state counts as saved. Each step is recorded with the whole scheme before
 * and after it, and undo() and redo() return the scheme to show. The tests use schemes that differ
 * in one x coordinate, so that number identifies the state reached. A step may also carry the
 * selections around it and a key that lets consecutive nudges join.
 */
#include "edit/history.h"

#include "support/scheme_building.h"

#include <gtest/gtest.h>

namespace history_test {

namespace {

using edit::History;
using edit::StepKind;
using testing_support::makeScheme;

// The single element is number 1, so tests read the state back from Elements[1].X.
model::Scheme at(std::int32_t x) {
    return makeScheme({{x, 10}});
}

TEST(History, AStepThatChangesNoByteIsNotKept) {
    History history(at(1));
    // A rejected step returns false and leaves the history at its starting state, which counts as
    // saved.
    EXPECT_FALSE(history.record(StepKind::Move, at(1), at(1)));
    EXPECT_FALSE(history.canUndo());
    EXPECT_TRUE(history.atSaved());
}

// A slot past the counts is part of the scheme: a step that changed only it is a step.
TEST(History, ASlotPastTheCountsCounts) {
    model::Scheme before = at(1), after = at(1);
    // The scheme has one element, so slot 7 is not in use and both counts stay equal.
    after.Elements[7].X = 99;
    History history(before);
    EXPECT_TRUE(history.record(StepKind::Delete, before, after));
    EXPECT_EQ(history.undo().Elements[7].X, 0);
}

TEST(History, UndoAndRedoWalkTheStepsAndNameThem) {
    History history(at(1));
    history.record(StepKind::Place, at(1), at(2));
    history.record(StepKind::Link, at(2), at(3));
    EXPECT_EQ(history.undoKind(), StepKind::Link);
    EXPECT_EQ(history.redoKind(), std::nullopt);
    EXPECT_EQ(history.undo().Elements[1].X, 2);
    EXPECT_EQ(history.undoKind(), StepKind::Place);
    EXPECT_EQ(history.redoKind(), StepKind::Link);
    EXPECT_EQ(history.undo().Elements[1].X, 1);
    EXPECT_FALSE(history.canUndo());
    EXPECT_EQ(history.redo().Elements[1].X, 2);
}

TEST(History, ANewStepDropsTheStepsToRedo) {
    History history(at(1));
    history.record(StepKind::Place, at(1), at(2));
    history.undo();
    // Recorded from state 1, where the undo led; the undone step to 2 no longer follows from here
    // and has to go.
    history.record(StepKind::Move, at(1), at(5));
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.undo().Elements[1].X, 1);
}

// The step starts from what the tables held, even when something changed them outside the
// history.
TEST(History, AStepStartsFromTheTablesAsTheyWere) {
    History history(at(1));
    history.record(StepKind::Move, at(7), at(8));
    // The history was created with 1, but the step was recorded from 7, and undo must return to
    // that.
    EXPECT_EQ(history.undo().Elements[1].X, 7);
}

TEST(History, TheHundredAndFirstStepDropsTheOldest) {
    History history(at(0));
    for (int i = 1; i <= History::MaxSteps + 1; ++i)
        history.record(StepKind::Move, at(i - 1), at(i));
    int undone = 0;
    while (history.canUndo()) {
        history.undo();
        ++undone;
    }
    EXPECT_EQ(undone, History::MaxSteps);
    // The dropped step led from 0 to 1, so the oldest state left is 1 and the first redo gives 2.
    // Had that step been kept, it would give 1.
    EXPECT_EQ(history.redo().Elements[1].X, 2);
}

TEST(History, TheSavedMarkFollowsTheState) {
    History history(at(1));
    history.record(StepKind::Move, at(1), at(2));
    EXPECT_FALSE(history.atSaved());
    history.undo();
    EXPECT_TRUE(history.atSaved());
    history.redo();
    // Moves the mark from state 1 to state 2, so the same undo that reached the saved state before
    // now leaves it.
    history.markSaved();
    EXPECT_TRUE(history.atSaved());
    history.undo();
    EXPECT_FALSE(history.atSaved());
    history.redo();
    history.forgetSaved();
    EXPECT_FALSE(history.atSaved());
}

// Once the saved state has been dropped, no state of the history is saved.
TEST(History, ADroppedSavedStateLeavesEveryStateModified) {
    // State 0 is the saved one, and it is lost when the step from 0 to 1 is dropped.
    History history(at(0));
    for (int i = 1; i <= History::MaxSteps + 1; ++i)
        history.record(StepKind::Move, at(i - 1), at(i));
    while (history.canUndo()) {
        EXPECT_FALSE(history.atSaved());
        history.undo();
    }
    // The loop checks before each undo, so the oldest state left needs its own check here.
    EXPECT_FALSE(history.atSaved());
}

edit::Selection elementSelected(int index) {
    edit::Selection selection;
    selection.setElement(index, true);
    return selection;
}

struct MergeCase {
    const char *name;
    // The second nudge's key and what happens between the two nudges.
    std::uint64_t secondKey;
    bool otherStepBetween, undoBetween, saveBetween;
    int undoSteps; // steps back to the start
};

// Two nudges of x: 1 to 2, then 2 to 3.
TEST(History, ConsecutiveNudgesOfOneSelectionAreOneStep) {
    // An undo between leaves one step because it took the first nudge away, not because two were
    // joined. A save between does not stop the joining, so the saved state 2 is no longer one that
    // undo can reach.
    const MergeCase cases[] = {
        {"SameSelection", 7, false, false, false, 1},
        {"AnotherSelection", 8, false, false, false, 2},
        {"AStepBetween", 7, true, false, false, 3},
        {"AnUndoBetween", 7, false, true, false, 1},
        {"ASaveBetween", 7, false, false, true, 1},
    };
    for (const MergeCase &c : cases) {
        History history(at(1));
        history.record(StepKind::Nudge, at(1), at(2), {elementSelected(1), elementSelected(1)}, 7);
        // The second nudge has to start from the state the history is in, which the events below
        // may change.
        model::Scheme from = at(2);
        if (c.otherStepBetween) {
            history.record(StepKind::Place, at(2), at(4));
            from = at(4);
        }
        if (c.undoBetween) {
            history.undo();
            from = at(1);
        }
        if (c.saveBetween)
            history.markSaved();
        history.record(StepKind::Nudge, from, at(3), {elementSelected(1), elementSelected(1)},
                       c.secondKey);
        EXPECT_FALSE(history.atSaved()) << c.name;
        int steps = 0;
        while (history.canUndo()) {
            history.undo();
            ++steps;
        }
        EXPECT_EQ(steps, c.undoSteps) << c.name;
        // All steps are undone by now, so one redo shows where the first step ends: at 3 if it
        // covers the whole way, at 2 if the first nudge stayed separate.
        EXPECT_EQ(history.redo().Elements[1].X, c.undoSteps == 1 ? 3 : 2) << c.name;
    }
}

TEST(History, UndoShowsTheSelectionTheStepFoundAndRedoTheOneItLeft) {
    History history(at(1));
    // The pair holds the selection before the step and the one after it; they differ here so that
    // a mix-up would show.
    history.record(StepKind::Move, at(1), at(2), {elementSelected(1), elementSelected(2)});
    history.undo();
    EXPECT_EQ(history.shownSelection(), elementSelected(1));
    history.redo();
    EXPECT_EQ(history.shownSelection(), elementSelected(2));
}

} // namespace

} // namespace history_test
