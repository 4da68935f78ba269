#include "edit/transaction.h"

#include "editing_fixture.h"
#include "support/scheme_building.h"
#include "support/scheme_slots.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>

namespace transaction_test {

namespace {

using edit::History;
using edit::StepKind;
using edit::Transaction;
using testing_support::makeScheme;
using testing_support::sameSlots;

enum class Ending { Commit, Rollback, Destroyed, DestroyedByAFailure };

struct EndingCase {
    const char *name;
    std::function<void(model::Scheme &)> change;
    Ending ending;
    bool tablesChanged; // the tables hold the change afterwards
    bool stepKept;      // undo takes the change back
};

void moveFirst(model::Scheme &s) {
    s.Elements[1].X = 300;
}
void touchSlotPastTheCounts(model::Scheme &s) {
    s.Links[9].MidCoord = 77;
}
void changeNothing(model::Scheme &) {}

// How a change's transaction ends decides what the tables hold and what the history keeps.
TEST(Transaction, EndsAsCommittedOrRolledBack) {
    const EndingCase cases[] = {
        {"CommittedChange", moveFirst, Ending::Commit, true, true},
        {"CommittedSlotPastTheCounts", touchSlotPastTheCounts, Ending::Commit, true, true},
        {"CommittedNothing", changeNothing, Ending::Commit, false, false},
        {"RolledBackChange", moveFirst, Ending::Rollback, false, false},
        {"RolledBackSlotPastTheCounts", touchSlotPastTheCounts, Ending::Rollback, false, false},
        {"DestroyedOpen", moveFirst, Ending::Destroyed, true, true},
        {"FailedHalfWay", moveFirst, Ending::DestroyedByAFailure, true, true},
    };
    for (const EndingCase &c : cases) {
        SCOPED_TRACE(c.name);
        const model::Scheme start = makeScheme({{100, 100}, {200, 200}}, {{1, 2, 1, 150}});
        model::Scheme tables = start;
        History history(tables);
        const std::uint64_t revision = history.revision();
        try {
            Transaction step(history, tables, StepKind::Move);
            EXPECT_TRUE(history.changing());
            c.change(tables);
            if (c.ending == Ending::Commit) {
                EXPECT_EQ(step.commit(), c.stepKept);
            }
            if (c.ending == Ending::Rollback)
                step.rollback();
            if (c.ending == Ending::Commit || c.ending == Ending::Rollback) {
                EXPECT_FALSE(step.isOpen());
            }
            if (c.ending == Ending::DestroyedByAFailure)
                throw std::runtime_error("failed");
        } catch (const std::runtime_error &) {
        }
        EXPECT_FALSE(history.changing());
        EXPECT_EQ(sameSlots(tables, start), !c.tablesChanged);
        EXPECT_EQ(history.canUndo(), c.stepKept);
        EXPECT_EQ(history.revision() != revision, c.stepKept);
        if (c.stepKept) {
            EXPECT_EQ(history.undoKind(), StepKind::Move);
            EXPECT_TRUE(sameSlots(history.undo(), start));
        }
    }
}

TEST(Transaction, ASecondOpenIsRefusedWhileOneIsOpen) {
    model::Scheme tables = makeScheme({{100, 100}});
    model::Scheme other = makeScheme({{50, 50}});
    History history(tables);
    {
        Transaction first(history, tables, StepKind::Move);
        EXPECT_THROW(Transaction(history, tables, StepKind::Delete), std::logic_error);
        // Nor on other tables of the same history.
        EXPECT_THROW(Transaction(history, other, StepKind::Place), std::logic_error);
        // The refusal leaves the open one as it was.
        EXPECT_TRUE(first.isOpen());
        EXPECT_TRUE(history.changing());
        tables.Elements[1].X = 120;
        EXPECT_TRUE(first.commit());
        // Ending twice ends once.
        EXPECT_FALSE(first.commit());
        first.rollback();
        EXPECT_EQ(tables.Elements[1].X, 120);
    }
    // Once it has ended, the next change opens its own.
    Transaction second(history, tables, StepKind::Delete);
    EXPECT_TRUE(second.isOpen());
    tables.ElementCount = 0;
    EXPECT_TRUE(second.commit());
    EXPECT_EQ(history.undoKind(), StepKind::Delete);
}

class GestureStep : public testing_support::EditingTest {
protected:
    // Element 1 at (100, 100) and element 2 at (300, 200), a kind-1 link between them; the
    // link's alignment byte and a slot past the counts are set so that a restore of fewer bytes
    // would show.
    GestureStep() { fresh(); }

    void fresh() {
        model::Scheme s = makeScheme({{100, 100}, {300, 200}}, {{1, 2, 1, 200, 3, -4}});
        s.Links[1].Align = 0xA5;
        s.Links[7].MidCoord = 1234;
        use(s);
        history.reset(scheme);
    }
};

struct HalfWayCase {
    const char *name;
    edit::Mode mode;
    model::Point press;
    StepKind kind;
};

// A gesture holds its step open from the press: a cancel half-way leaves the tables byte for
// byte as before and the history without a step; a release keeps one step of its own kind.
TEST_F(GestureStep, CancelledHalfWayLeavesTheTablesAsBefore) {
    const HalfWayCase cases[] = {
        {"ElementMove", edit::Mode::Move, {110, 95}, StepKind::Move},
        {"LinkReroute", edit::Mode::Move, {204, 150}, StepKind::Reroute},
        {"LinkRerouteAcrossTheKindSwitch", edit::Mode::Move, {150, 102}, StepKind::Reroute},
        {"LinkCreation", edit::Mode::Add, {110, 95}, StepKind::Link},
    };
    for (const HalfWayCase &c : cases) {
        for (bool cancelled : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (cancelled ? " cancelled" : " released"));
            fresh();
            const model::Scheme before = scheme;
            state.Mode = c.mode;
            press(c.press.x, c.press.y);
            ASSERT_TRUE(mouse.Tracking());
            EXPECT_EQ(mouse.gesture()->kind(), c.kind);
            EXPECT_TRUE(history.changing());
            move(150, 300);
            move(290, 470);
            if (cancelled) {
                cancel();
                EXPECT_TRUE(sameSlots(scheme, before));
                EXPECT_FALSE(history.canUndo());
            } else {
                release(290, 195);
                EXPECT_FALSE(sameSlots(scheme, before));
                ASSERT_TRUE(history.canUndo());
                EXPECT_EQ(history.undoKind(), c.kind);
                EXPECT_TRUE(sameSlots(history.undo(), before));
            }
            EXPECT_FALSE(history.changing());
        }
    }
}

// While a gesture holds its step open, no other change may open one; a press drops the
// gesture, keeping what it changed so far as its own step.
TEST_F(GestureStep, AnOpenGestureRefusesAnotherChange) {
    press(204, 150);
    move(250, 40);
    EXPECT_THROW(Transaction(history, scheme, StepKind::Delete), std::logic_error);
    const model::Scheme rerouted = scheme;
    press(400, 400, edit::MouseButton::Right);
    EXPECT_FALSE(history.changing());
    EXPECT_TRUE(sameSlots(scheme, rerouted));
    EXPECT_EQ(history.undoKind(), StepKind::Reroute);
    Transaction next(history, scheme, StepKind::Delete);
    EXPECT_TRUE(next.isOpen());
}

} // namespace

} // namespace transaction_test
