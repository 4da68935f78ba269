#pragma once

#include "edit/selection.h"
#include "model/scheme.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

namespace edit {

// What a user action did to the tables, as the Undo and Redo items name it.
enum class StepKind {
    Move,
    Link,
    Place,
    Delete,
    Reroute,
    New,
    Nudge,
    Align,
    Distribute,
    Paste,
    Cut,
    Duplicate,
    Restore,
    Reload, // the pair was read again after another program changed it
};

// "move", "link", "place", "delete", "re-route", "new", "nudge", "align", "distribute",
// "paste", "cut", "duplicate", "restore", "reload".
std::string stepName(StepKind kind);

// Every byte of every slot, past the counts too, and both counts.
bool sameBytes(const model::Scheme &a, const model::Scheme &b);

// The selection as a step found it and as it left it.
struct StepSelection {
    Selection before;
    Selection after;
};

// The scheme's history: whole copies of it, one for each step, the oldest dropped past
// MaxSteps. One of them is current; undo and redo move to the one before or after it. A
// mark remembers the copy a save or an open left, so "modified" is standing elsewhere. Each
// step keeps the selection that went with it, for undo and redo to show again.
class History {
public:
    static constexpr int MaxSteps = 100;

    explicit History(const model::Scheme &start = {});
    History(const History &) = delete;
    History &operator=(const History &) = delete;

    // A fresh history of this one state, marked as saved.
    void reset(const model::Scheme &start);

    // A step of this kind went from before to after: the redo steps go, and after becomes
    // current. A step that changed no byte is not kept; false then. A step given a merge key
    // other than 0 joins the current step when that is the last one, of the same kind and
    // key: the two are then one step, from the first one's before to this one's after.
    // Changes of the tables come here through a Transaction.
    bool record(StepKind kind, const model::Scheme &before, const model::Scheme &after,
                const StepSelection &selection = {}, std::uint64_t mergeKey = 0);
    // A Transaction is open on this history.
    bool changing() const { return transactionOpen_; }

    bool canUndo() const { return position_ > 0; }
    bool canRedo() const { return position_ + 1 < entries_.size(); }
    // The step that undo or redo would take back or do again; none when there is none.
    std::optional<StepKind> undoKind() const;
    std::optional<StepKind> redoKind() const;
    // Move one step and return the state there. Only when canUndo() or canRedo().
    const model::Scheme &undo();
    const model::Scheme &redo();
    // The selection to show after the last undo (as the step found it) or redo (as the step
    // left it).
    const Selection &shownSelection() const { return shown_; }

    // The current state is the one on disk now.
    void markSaved() {
        savedSerial_ = entries_[position_].serial;
        ++revision_;
    }
    // Nothing is on disk that any state of the history matches.
    void forgetSaved() {
        savedSerial_ = 0;
        ++revision_;
    }
    bool atSaved() const { return entries_[position_].serial == savedSerial_; }
    // Counts every change of the current state and of the saved mark: a kept step, an undo,
    // a redo, a reset, a save.
    std::uint64_t revision() const { return revision_; }

private:
    friend class Transaction;

    struct Entry {
        model::Scheme scheme;
        StepKind kind; // the step that led here; meaningless for the first entry
        std::uint64_t serial;
        StepSelection selection{};
        std::uint64_t mergeKey = 0;
    };

    bool merges(StepKind kind, std::uint64_t mergeKey) const;

    std::deque<Entry> entries_;
    std::size_t position_ = 0;
    std::uint64_t nextSerial_ = 1;
    std::uint64_t savedSerial_ = 0;
    Selection shown_;
    std::uint64_t revision_ = 0;
    bool transactionOpen_ = false;
};

} // namespace edit
