// Editing on the canvas: the mouse's gestures and deleting.
#include "app/editor.h"

#include "edit/deleting.h"

namespace app {

void Editor::canvasPressed(MouseButton button, model::Point at) {
    dispatch([&] { mouse_.press(button, at); });
}

void Editor::canvasMoved(model::Point at) {
    dispatch([&] { mouse_.move(at); });
}

void Editor::canvasReleased(MouseButton, model::Point at) {
    dispatch([&] { mouse_.release(at); });
}

void Editor::cancelGesture() {
    dispatch([this] { mouse_.cancel(); });
}

void Editor::deleteSelection() {
    dispatch([this] { edit::deleteSelection(editing_); });
}

} // namespace app
