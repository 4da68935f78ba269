// The scheme's history: steps, undo and redo, the modified mark and the title.
#include "app/editor.h"

#include "app/phrases.h"
#include "edit/transaction.h"

#include <QCoreApplication>

namespace app {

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
    mouse_.cancel();
    if (back ? !history_.canUndo() : !history_.canRedo())
        return;
    document_.scheme = back ? history_.undo() : history_.redo();
    DrawScheme();
}

QString Editor::undoText() const {
    return phrases::undo(history_.undoKind());
}

QString Editor::redoText() const {
    return phrases::redo(history_.redoKind());
}

void Editor::markSaved() {
    history_.markSaved();
}

QString Editor::documentName() const {
    if (!document_.located)
        return {};
    return document_.location.SchemeName + QStringLiteral("ob");
}

QString appTitle() {
    return QCoreApplication::translate("Window", AppTitle);
}

QString Editor::windowTitle() const {
    QString title = appTitle();
    if (document_.located)
        title += QStringLiteral(" — ") + documentName() + QStringLiteral("[*]");
    return title;
}

} // namespace app
