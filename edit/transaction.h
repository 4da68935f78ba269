#pragma once

#include "edit/history.h"
#include "model/scheme.h"

namespace edit {

// One change of the tables on its way into the history, opened by what makes the change before
// it touches them. Commit keeps what the change did as one step of its kind, when it changed a
// byte; rollback puts the tables back byte for byte as the opening found them. A history has
// at most one open transaction: opening a second one raises. A transaction destroyed while
// open, as when its change failed half-way, commits: the tables stay as the failure left them
// and one undo takes them back.
class Transaction {
public:
    Transaction(History &history, model::Scheme &tables, StepKind kind);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    StepKind kind() const { return kind_; }
    bool isOpen() const { return open_; }
    // Each ends the transaction; on one already ended they do nothing. Commit is true when
    // a step was kept.
    bool commit();
    void rollback();

private:
    void close();

    History &history_;
    model::Scheme &tables_;
    const model::Scheme before_;
    const StepKind kind_;
    bool open_ = true;
};

} // namespace edit
