// The scheme's history: steps, undo and redo, the modified mark and the title.
#include "app/editor.h"

namespace app {

void Editor::changeTables(edit::StepKind kind, model::Scheme before,
                          const std::function<void()> &change) {
    try {
        change();
    } catch (...) {
        keepStep(kind, before);
        throw;
    }
    keepStep(kind, before);
}

void Editor::keepStep(edit::StepKind kind, const model::Scheme &before) {
    if (history_.record(kind, before, document_.scheme))
        touched();
}

void Editor::endPendingGesture() {
    if (!gestureStart_)
        return;
    const model::Scheme before = *gestureStart_;
    gestureStart_.reset();
    keepStep(gestureKind_, before);
}

void Editor::undo() {
    dispatch([this] { moveInHistory(true); });
}

void Editor::redo() {
    dispatch([this] { moveInHistory(false); });
}

void Editor::moveInHistory(bool back) {
    mouse_.cancel();
    endPendingGesture();
    if (back ? !history_.canUndo() : !history_.canRedo())
        return;
    document_.scheme = back ? history_.undo() : history_.redo();
    touched();
    DrawScheme();
}

QString Editor::undoText() const {
    std::optional<edit::StepKind> kind = history_.undoKind();
    if (!kind)
        return QStringLiteral("Undo");
    return QStringLiteral("Undo ") + QString::fromStdString(edit::stepName(*kind));
}

QString Editor::redoText() const {
    std::optional<edit::StepKind> kind = history_.redoKind();
    if (!kind)
        return QStringLiteral("Redo");
    return QStringLiteral("Redo ") + QString::fromStdString(edit::stepName(*kind));
}

void Editor::markSaved() {
    history_.markSaved();
    touched();
}

QString Editor::documentName() const {
    if (!document_.located)
        return {};
    return document_.location.SchemeName + QStringLiteral("ob");
}

QString Editor::windowTitle() const {
    QString title = QString::fromUtf8(AppTitle);
    if (document_.located)
        title += QStringLiteral(" — ") + documentName() + QStringLiteral("[*]");
    return title;
}

} // namespace app
