// The session's history: undo and redo, the modified mark and the title.
#include "app/session.h"

#include "app/canvas_input.h"
#include "app/pair_watcher.h"
#include "app/phrases.h"
#include "app/recovery.h"

#include <QCoreApplication>

namespace app {

Session::Session(EditorWindow window, CanvasInput &canvas) : window_(window), canvas_(canvas) {}

// Defaulted here because the unique_ptr members need PairWatcher and RecoveryWriter to be complete
// types when destroyed.
Session::~Session() = default;

// Set this before enableRecovery, which hands it to the writer it creates.
void Session::setRecoveryListener(std::function<void()> listener) {
    recoveryOutcome_ = std::move(listener);
}

void Session::setStoredListener(std::function<void(const QString &)> listener) {
    stored_ = std::move(listener);
}

void Session::reset() {
    document_.clear();
    history_.reset(document_.scheme);
}

void Session::undo() {
    moveInHistory(true);
}

void Session::redo() {
    moveInHistory(false);
}

void Session::moveInHistory(bool back) {
    // Runs before the check, so a gesture in progress ends even when there is no step to take.
    canvas_.cancelGesture();
    if (back ? !history_.canUndo() : !history_.canRedo())
        return;
    // Read before the move: afterwards undoKind and redoKind describe the neighbours of the new
    // position, not the step just taken.
    const std::optional<edit::StepKind> kind = back ? history_.undoKind() : history_.redoKind();
    document_.scheme = back ? history_.undo() : history_.redo();
    canvas_.showSelection(history_.shownSelection());
    canvas_.DrawScheme();
    lastResult_ = back ? phrases::undone(kind) : phrases::redone(kind);
}

QString Session::undoText() const {
    return phrases::undo(history_.undoKind());
}

QString Session::redoText() const {
    return phrases::redo(history_.redoKind());
}

QString Session::documentName() const {
    if (!document_.located)
        return {};
    // SchemeName keeps its trailing dot, so "AMP." gives "AMP.ob" and an empty name gives "ob".
    return document_.location.SchemeName + QStringLiteral("ob");
}

QString appTitle() {
    return QCoreApplication::translate("Window", AppTitle);
}

QString Session::windowTitle() const {
    QString title = appTitle();
    // Qt shows [*] as the modified mark or as nothing, following the window's windowModified
    // property.
    if (document_.located)
        title += QStringLiteral(" — ") + documentName() + QStringLiteral("[*]");
    return title;
}

} // namespace app
