#pragma once

#include "edit/edit_context.h"

#include <cstdint>

namespace edit {

// A move on the canvas: while a gesture is in progress, its feedback follows the pointer.
// Without a gesture nothing happens.
void moveCanvas(EditContext &context, std::int32_t X, std::int32_t Y);

// The release of any button: ends the gesture in progress by its mode and what the press
// grabbed, then runs the common ending. Without a gesture nothing happens.
void releaseCanvas(EditContext &context, std::int32_t X, std::int32_t Y);

// The common ending of a gesture: Save enabled, no gesture, a full repaint.
void endGesture(EditContext &context);

} // namespace edit
