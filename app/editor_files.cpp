// The file commands: New, Open, Save and Save as, and the question before closing or opening
// a modified scheme. None of them changes the editor state.
#include "app/editor.h"

#include "app/recovery.h"

namespace app {

// New: an empty scheme, no question, one step that undo takes back; the location stays.
void Editor::newScheme() {
    dispatch([this] {
        endPendingGesture();
        changeTables(edit::StepKind::New, document_.scheme, [this] { document_.clear(); });
        DrawScheme();
    });
}

// An Open that succeeds starts a fresh history, saved where it stands.
void Editor::openScheme() {
    dispatch([this] {
        if (!settleChanges())
            return;
        std::optional<QString> chosen = windowSystem_.openFileName();
        if (!chosen)
            return;
        mouse_.cancel();
        gestureStart_.reset();
        document_.open(*chosen);
        history_.reset(document_.scheme);
        touched();
        DrawScheme();
    });
}

// Save: no question, no repaint.
void Editor::saveScheme() {
    dispatch([this] {
        document_.save();
        markSaved();
    });
}

void Editor::saveSchemeAs() {
    dispatch([this] {
        std::optional<QString> chosen = windowSystem_.saveFileName();
        if (!chosen)
            return;
        // The new location holds nothing of this scheme until the save succeeds.
        history_.forgetSaved();
        touched();
        document_.saveAs(*chosen);
        markSaved();
    });
}

bool Editor::closeRequested() {
    bool mayClose = false;
    dispatch([&] { mayClose = settleChanges(); });
    // A clean exit: whether saved or discarded, nothing is left to recover.
    if (mayClose && recovery_) {
        recovery_->remove();
        recovery_->flush();
    }
    return mayClose;
}

bool Editor::settleChanges() {
    if (!isModified())
        return true;
    const QString name = documentName();
    const QString question = name.isEmpty() ? QStringLiteral("Save changes?")
                                            : QStringLiteral("Save changes to %1?").arg(name);
    switch (windowSystem_.askSaveChanges(question)) {
    case platform::SaveChoice::Save:
        return saveForQuestion();
    case platform::SaveChoice::Discard:
        return true;
    case platform::SaveChoice::Cancel:
        break;
    }
    return false;
}

// A failed save shows its error here and keeps everything open.
bool Editor::saveForQuestion() {
    bool saved = false;
    dispatch([&] {
        if (document_.located) {
            document_.save();
            markSaved();
        } else {
            std::optional<QString> chosen = windowSystem_.saveFileName();
            if (!chosen)
                return;
            history_.forgetSaved();
            touched();
            document_.saveAs(*chosen);
            markSaved();
        }
        saved = true;
    });
    return saved;
}

} // namespace app
