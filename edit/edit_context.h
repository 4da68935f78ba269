#pragma once

#include "edit/editor_state.h"
#include "model/scheme.h"
#include "platform/canvas.h"
#include "platform/window_system.h"

#include <functional>

namespace edit {

// What an editing operation works on: the editor state, the scheme, the canvas with its
// persistent pen, the window system's boxes and controls, and the full repaint. The editor
// builds one for each event; a test builds one over its own scheme and bitmap.
struct EditContext {
    EditorState &state;
    model::Scheme &scheme;
    platform::Canvas &canvas;
    platform::WindowSystem &windows;
    std::function<void()> DrawScheme;
};

} // namespace edit
