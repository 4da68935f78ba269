// Crash recovery: a copy of the modified scheme kept on disk, and the offer to restore one
// that a process left behind.
#include "app/editor.h"

#include "app/recovery.h"

namespace app {

void Editor::enableRecovery(const QString &folder, std::int64_t pid) {
    recovery_.reset();
    recoveryFolder_ = folder;
    recovery_ = std::make_unique<RecoveryWriter>(folder, pid);
    recoveredRevision_ = history_.revision();
}

// Only a copy is made here; the writer thread does the rest.
void Editor::keepRecovery() {
    if (!recovery_ || recoveredRevision_ == history_.revision())
        return;
    recoveredRevision_ = history_.revision();
    if (isModified())
        recovery_->write(document_);
    else
        recovery_->remove();
}

void Editor::flushRecovery() {
    if (recovery_)
        recovery_->flush();
}

void Editor::offerRecovery() {
    if (!recovery_)
        return;
    for (const RecoveryNote &note : abandonedRecoveries(recoveryFolder_))
        if (offerOne(note))
            return;
}

// True when the scheme was restored.
bool Editor::offerOne(const RecoveryNote &note) {
    const QString time = note.written.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!windowSystem_.askYesNo(QStringLiteral("Restore the unsaved scheme from %1?").arg(time))) {
        removeRecovery(recoveryFolder_, note.pid);
        return false;
    }
    bool restored = false;
    dispatch([&] {
        model::Scheme scheme;
        try {
            scheme = readRecovery(recoveryFolder_, note, document_.scheme);
        } catch (...) {
            removeRecovery(recoveryFolder_, note.pid);
            throw;
        }
        mouse_.cancel();
        document_.scheme = scheme;
        document_.location = note.location;
        document_.located = note.located;
        history_.reset(scheme);
        history_.forgetSaved();
        DrawScheme();
        removeRecovery(recoveryFolder_, note.pid);
        restored = true;
    });
    return restored;
}

} // namespace app
