// Crash recovery: a copy of the modified scheme kept on disk, and the offer to restore one
// that a process left behind.
#include "app/session.h"

#include "app/canvas_input.h"
#include "app/phrases.h"
#include "app/recovery.h"
#include "model/pair_content.h"

namespace app {

void Session::enableRecovery(const QString &folder, std::int64_t pid) {
    recovery_.reset();
    recoveryFolder_ = folder;
    recovery_ = std::make_unique<RecoveryWriter>(folder, pid, recoveryOutcome_);
    recoveredRevision_ = revision();
}

// A copy that could not be written is told once in a box, and in the status strip until a
// later write succeeds; each change tries again.
void Session::noteRecoveryOutcome() {
    const QString error = recovery_->lastError();
    if (error.isEmpty()) {
        recoveryWarning_.clear();
        return;
    }
    if (!recoveryWarning_.isEmpty())
        return;
    recoveryWarning_ = phrases::recoveryFailed(recoveryFolder_, error);
    if (!recoveryFailureTold_) {
        recoveryFailureTold_ = true;
        window_.dialogs.showMessage(recoveryWarning_);
    }
}

// Only a copy is made here; the writer thread does the rest.
void Session::keepRecovery() {
    if (!recovery_)
        return;
    noteRecoveryOutcome();
    if (recoveredRevision_ == revision())
        return;
    recoveredRevision_ = revision();
    if (isModified())
        recovery_->write(document_);
    else
        recovery_->remove();
}

void Session::flushRecovery() {
    if (recovery_)
        recovery_->flush();
}

void Session::closed() {
    if (!recovery_)
        return;
    recovery_->remove();
    recovery_->flush();
}

std::vector<RecoveryNote> Session::abandonedRecoveries() const {
    if (!recovery_)
        return {};
    return app::abandonedRecoveries(recoveryFolder_);
}

bool Session::offerRecovery(const RecoveryNote &note) {
    const QString time = note.written.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const platform::RestoreChoice choice =
        window_.dialogs.askRestore(phrases::restoreUnsaved(time));
    if (choice == platform::RestoreChoice::Later)
        return false;
    if (choice == platform::RestoreChoice::Discard) {
        removeRecovery(recoveryFolder_, note.pid);
        return false;
    }
    model::Scheme scheme;
    try {
        scheme = readRecovery(recoveryFolder_, note, document_.scheme);
    } catch (...) {
        removeRecovery(recoveryFolder_, note.pid);
        throw;
    }
    canvas_.cancelGesture();
    document_.scheme = scheme;
    document_.location = note.location;
    document_.located = note.located;
    // Save asks before it replaces what another program writes there from now on.
    if (note.located)
        document_.onDisk = model::contentOf(model::readPair(note.location));
    history_.reset(scheme);
    history_.forgetSaved();
    canvas_.showSelection({});
    canvas_.DrawScheme();
    removeRecovery(recoveryFolder_, note.pid);
    return true;
}

} // namespace app
