/*
 * Keeps the undo history as a row of whole schemes with position_ marking the current one. Each
 * entry also holds the step that led to it, so undo reads the current entry before stepping back,
 * while redo steps forward first. Serials identify states: they are not reused, even across a
 * reset, so the saved mark can match only the very state it was set on.
 */
#include "edit/history.h"

#include <cstring>

namespace edit {

std::string stepName(StepKind kind) {
    switch (kind) {
    case StepKind::Move:
        return "move";
    case StepKind::Link:
        return "link";
    case StepKind::Place:
        return "place";
    case StepKind::Delete:
        return "delete";
    case StepKind::Reroute:
        return "re-route";
    case StepKind::New:
        return "new";
    case StepKind::Nudge:
        return "nudge";
    case StepKind::Align:
        return "align";
    case StepKind::Distribute:
        return "distribute";
    case StepKind::Paste:
        return "paste";
    case StepKind::Cut:
        return "cut";
    case StepKind::Duplicate:
        return "duplicate";
    case StepKind::Restore:
        return "restore";
    case StepKind::Reload:
        return "reload";
    }
    return {};
}

// Compares the raw records, so a leftover in a slot past the count makes two schemes differ even
// when the records in use are equal.
bool sameBytes(const model::Scheme &a, const model::Scheme &b) {
    for (int i = 1; i <= model::MaxElements; ++i)
        if (std::memcmp(&a.Elements[i], &b.Elements[i], sizeof(model::TSchemeElement)) != 0)
            return false;
    for (int i = 1; i <= model::MaxLinks; ++i)
        if (std::memcmp(&a.Links[i], &b.Links[i], sizeof(model::TSchemeLink)) != 0)
            return false;
    return a.ElementCount == b.ElementCount && a.LinkCount == b.LinkCount;
}

History::History(const model::Scheme &start) {
    reset(start);
    // The reset marks the state as saved, which counts as a revision; a new history starts from 0
    // all the same.
    revision_ = 0;
}

void History::reset(const model::Scheme &start) {
    entries_.clear();
    entries_.push_back({start, StepKind::New, nextSerial_++});
    // Must precede markSaved, which reads the serial of the entry at position_.
    position_ = 0;
    markSaved();
}

// The first entry has no step to join, and a step that can still be redone rules merging out. Key
// 0 means the step stands alone.
bool History::merges(StepKind kind, std::uint64_t mergeKey) const {
    const Entry &last = entries_[position_];
    return mergeKey != 0 && position_ > 0 && position_ + 1 == entries_.size() &&
           last.kind == kind && last.mergeKey == mergeKey;
}

bool History::record(StepKind kind, const model::Scheme &before, const model::Scheme &after,
                     const StepSelection &selection, std::uint64_t mergeKey) {
    if (sameBytes(before, after))
        return false;
    // The new step must also start from exactly the state the last one left; otherwise it is
    // recorded separately. The merged entry keeps its first selection.before, so one undo goes
    // back past both.
    if (merges(kind, mergeKey) && sameBytes(entries_.back().scheme, before)) {
        // A new serial: the merged state is no longer the one a save may have left.
        Entry &last = entries_.back();
        last.scheme = after;
        last.serial = nextSerial_++;
        last.selection.after = selection.after;
        return true;
    }
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position_) + 1, entries_.end());
    // The step starts from what the tables held, even if that is not what the history last
    // saw.
    entries_.back().scheme = before;
    entries_.push_back({after, kind, nextSerial_++, selection, mergeKey});
    // There is one entry more than there are steps: 100 steps need 101 schemes. The next step
    // makes 102, the oldest goes, and the state after the first step becomes the earliest that
    // undo can reach.
    while (entries_.size() > MaxSteps + 1)
        entries_.pop_front();
    position_ = entries_.size() - 1;
    ++revision_;
    return true;
}

std::optional<StepKind> History::undoKind() const {
    if (!canUndo())
        return std::nullopt;
    return entries_[position_].kind;
}

std::optional<StepKind> History::redoKind() const {
    if (!canRedo())
        return std::nullopt;
    return entries_[position_ + 1].kind;
}

// With position_ at 3, this shows the selection that step 3 found and returns scheme 2. The
// reference points into the history, where a later record may overwrite or drop the entry.
const model::Scheme &History::undo() {
    shown_ = entries_[position_].selection.before;
    --position_;
    ++revision_;
    return entries_[position_].scheme;
}

const model::Scheme &History::redo() {
    ++position_;
    shown_ = entries_[position_].selection.after;
    ++revision_;
    return entries_[position_].scheme;
}

} // namespace edit
