// Editing on the canvas: the mouse's gestures and deleting.
#include "app/editor.h"

#include "edit/deleting.h"

namespace app {

// A press during a gesture drops it; what it changed so far is a step of its own.
void Editor::canvasPressed(MouseButton button, model::Point at) {
    dispatch([&] { mouse_.press(button, at); });
}

void Editor::canvasMoved(model::Point at) {
    dispatch([&] { mouse_.move(at); });
}

// The whole drag, from its press to this release, is one step.
void Editor::canvasReleased(MouseButton, model::Point at) {
    dispatch([&] { mouse_.release(at); });
}

void Editor::cancelGesture() {
    dispatch([this] { mouse_.cancel(); });
}

void Editor::deleteSelection() {
    dispatch([this] {
        mouse_.drop();
        edit::deleteSelection(editing_);
    });
}

} // namespace app
