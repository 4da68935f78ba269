#pragma once

#include "edit/edit_context.h"

#include <cstdint>

namespace edit {

// What a press reached.
enum class PressHit { Nothing, Element, Link };

// The scan of a press at (X, Y): element 1, then links 1..LinkCount, then elements
// 2..ElementCount, the first hit ending it. Leaves the selection in CurElement, CurLink and
// SegmentHit. With no elements nothing is tested, links included.
PressHit scanPress(EditorState &state, const model::Scheme &scheme, std::int32_t X, std::int32_t Y);

// A press on the canvas with any button: runs the scan, starts the gesture of the current
// mode for a left press that hit, and arms the popup menu exactly when the press hit.
// Another press during a gesture ends it without its release steps.
void pressCanvas(EditContext &context, MouseButton Button, std::int32_t X, std::int32_t Y);

} // namespace edit
