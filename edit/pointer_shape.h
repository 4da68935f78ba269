#pragma once

#include "edit/editor_state.h"
#include "model/geometry.h"
#include "model/scheme.h"

namespace edit {

// What the canvas pointer looks like, telling the mode and what a press would grab.
enum class PointerShape {
    Arrow,          // Move mode, over nothing
    Cross,          // Add mode
    MoveAll,        // Move mode, over an element
    ResizeUpDown,   // Move mode, over a horizontal segment, which a drag moves up or down
    ResizeSideways, // Move mode, over a vertical segment, which a drag moves sideways
};

// The shape over a point: what the press scan would reach there, without changing the state.
// A scan that fails on a faulty link shows the arrow.
PointerShape pointerShape(const EditorState &state, const model::Scheme &scheme, model::Point at);

} // namespace edit
