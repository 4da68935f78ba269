#pragma once

#include "edit/canvas_controls.h"
#include "edit/editor_state.h"
#include "edit/history.h"
#include "model/scheme.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"

#include <functional>

namespace edit {

// What an editing operation works on: the editor state, the scheme and its history, the canvas
// with its persistent pen, the window's boxes and the controls it sets, and the full repaint. The
// editor builds one for its whole life; a test builds one over its own scheme and bitmap.
struct EditContext {
    EditorState &state;
    model::Scheme &scheme;
    History &history;
    platform::Canvas &canvas;
    platform::Dialogs &dialogs;
    CanvasControls &controls;
    std::function<void()> DrawScheme;
};

} // namespace edit
