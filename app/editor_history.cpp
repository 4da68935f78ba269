// The scheme's history: steps, undo and redo, the modified mark and the title.
#include "app/editor.h"

#include "edit/transaction.h"

namespace app {

// The commit is reached only when the change returns normally; an exception from it passes on with
// the step uncommitted. A change that calls for a repaint leaves that to the caller.
void Editor::changeTables(edit::StepKind kind, const std::function<void()> &change) {
    mouse_.drop();
    edit::Transaction step(history_, document_.scheme, kind);
    change();
    step.commit();
}

void Editor::undo() {
    dispatch([this] { moveInHistory(true); });
}

void Editor::redo() {
    dispatch([this] { moveInHistory(false); });
}

void Editor::moveInHistory(bool back) {
    // The gesture is cancelled even when there turns out to be no step to move to.
    mouse_.cancel();
    if (back ? !history_.canUndo() : !history_.canRedo())
        return;
    document_.scheme = back ? history_.undo() : history_.redo();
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
}

// Empty until the scheme has a location, which settleChanges() relies on to ask its question
// without a name.
QString Editor::documentName() const {
    if (!document_.located)
        return {};
    return document_.location.SchemeName + QStringLiteral("ob");
}

QString Editor::windowTitle() const {
    QString title = QString::fromUtf8(AppTitle);
    // Qt shows the [*] as an asterisk while the window is marked modified, and as nothing
    // otherwise.
    if (document_.located)
        title += QStringLiteral(" — ") + documentName() + QStringLiteral("[*]");
    return title;
}

} // namespace app
