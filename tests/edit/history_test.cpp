#include "edit/history.h"

#include "support/scheme_building.h"

#include <gtest/gtest.h>

namespace {

using edit::History;
using edit::StepKind;
using testing_support::makeScheme;

model::Scheme at(std::int32_t x) {
    return makeScheme({{x, 10}});
}

TEST(History, AStepThatChangesNoByteIsNotKept) {
    History history(at(1));
    EXPECT_FALSE(history.record(StepKind::Move, at(1), at(1)));
    EXPECT_FALSE(history.canUndo());
    EXPECT_TRUE(history.atSaved());
}

// A slot past the counts is part of the scheme: a step that changed only it is a step.
TEST(History, ASlotPastTheCountsCounts) {
    model::Scheme before = at(1), after = at(1);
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
    history.record(StepKind::Move, at(1), at(5));
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.undo().Elements[1].X, 1);
}

// The step starts from what the tables held, even when something changed them outside the
// history.
TEST(History, AStepStartsFromTheTablesAsTheyWere) {
    History history(at(1));
    history.record(StepKind::Move, at(7), at(8));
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
    EXPECT_EQ(history.redo().Elements[1].X, 2);
}

TEST(History, TheSavedMarkFollowsTheState) {
    History history(at(1));
    history.record(StepKind::Move, at(1), at(2));
    EXPECT_FALSE(history.atSaved());
    history.undo();
    EXPECT_TRUE(history.atSaved());
    history.redo();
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
    History history(at(0));
    for (int i = 1; i <= History::MaxSteps + 1; ++i)
        history.record(StepKind::Move, at(i - 1), at(i));
    while (history.canUndo()) {
        EXPECT_FALSE(history.atSaved());
        history.undo();
    }
    EXPECT_FALSE(history.atSaved());
}

} // namespace
