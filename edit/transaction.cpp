/*
 * Holds one change of the tables between copies taken at construction and a commit or rollback.
 * Both ways out close first, so the destructor's own commit finds nothing left to do.
 */
#include "edit/transaction.h"

#include <stdexcept>

namespace edit {

Transaction::Transaction(History &history, model::Scheme &tables, StepKind kind,
                         Selection *selection)
    : history_(history), tables_(tables), before_(tables), kind_(kind), selection_(selection),
      selectionBefore_(selection ? *selection : Selection{}) {
    // Raising here runs no destructor, so the flag stays with the transaction that set it.
    if (history_.transactionOpen_)
        throw std::logic_error("A change of the tables began inside another one.");
    history_.transactionOpen_ = true;
}

Transaction::~Transaction() {
    try {
        commit();
    } catch (...) {
        // Only the copy into the history can fail here; the tables keep the change.
        close();
    }
}

void Transaction::close() {
    if (open_)
        history_.transactionOpen_ = false;
    open_ = false;
}

bool Transaction::commit() {
    if (!open_)
        return false;
    // Closed before recording, so that a throw from record still leaves the history free for the
    // next transaction.
    close();
    StepSelection selection{selectionBefore_, selection_ ? *selection_ : Selection{}};
    return history_.record(kind_, before_, tables_, selection, mergeKey_);
}

void Transaction::rollback() {
    if (!open_)
        return;
    close();
    tables_ = before_;
    if (selection_)
        *selection_ = selectionBefore_;
}

} // namespace edit
