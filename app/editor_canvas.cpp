// Editing on the canvas: the press scan, the drag gestures of both modes, deleting.
#include "app/editor.h"

#include "edit/deleting.h"
#include "edit/gesture.h"
#include "edit/press_scan.h"

namespace app {

edit::EditContext Editor::editContext() {
    return {state_, document_.scheme, canvasPainter_, windowSystem_, [this] { DrawScheme(); }};
}

void Editor::canvasPressed(MouseButton button, model::Point at) {
    dispatch([&] {
        edit::EditContext context = editContext();
        edit::pressCanvas(context, button, at.x, at.y);
    });
}

void Editor::canvasMoved(model::Point at) {
    dispatch([&] {
        edit::EditContext context = editContext();
        edit::moveCanvas(context, at.x, at.y);
    });
}

// The release of any button ends the gesture.
void Editor::canvasReleased(MouseButton, model::Point at) {
    dispatch([&] {
        edit::EditContext context = editContext();
        edit::releaseCanvas(context, at.x, at.y);
    });
}

void Editor::deleteSelection() {
    dispatch([this] {
        edit::EditContext context = editContext();
        edit::deleteSelection(context);
    });
}

} // namespace app
