#pragma once

#include "edit/history.h"
#include "model/scheme.h"

namespace edit {

// One change of the tables on its way into the history, opened by what makes the change before
// it touches them. Commit keeps what the change did as one step of its kind, when it changed a
// byte; rollback puts the tables back byte for byte as the opening found them. A history has
// at most one open transaction: opening a second one raises. A transaction destroyed while
// open, as when its change failed half-way, commits: the tables stay as the failure left them
// and one undo takes them back. Given the editor's selection, the step keeps it as the opening
// found it and as the commit finds it, and a rollback puts it back too.
class Transaction {
public:
    Transaction(History &history, model::Scheme &tables, StepKind kind,
                Selection *selection = nullptr);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    StepKind kind() const { return kind_; }
    bool isOpen() const { return open_; }
    // Each ends the transaction; on one already ended they do nothing. Commit is true when
    // a step was kept.
    bool commit();
    void rollback();
    // The step joins the history's last one when that has the same kind and key (see
    // History::record); 0, the default, never joins.
    void mergeAs(std::uint64_t key) { mergeKey_ = key; }

private:
    void close();

    History &history_;
    model::Scheme &tables_;
    const model::Scheme before_;
    const StepKind kind_;
    Selection *selection_;
    const Selection selectionBefore_;
    std::uint64_t mergeKey_ = 0;
    bool open_ = true;
};

} // namespace edit
