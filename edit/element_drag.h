#pragma once

#include "edit/edit_context.h"
#include "platform/canvas.h"

#include <cstdint>

namespace edit {

// The dotted focus square centred on (x, y). It inverts what it covers, so drawing it again
// at the same point erases it.
void drawFocusSquare(platform::Canvas &canvas, std::int32_t x, std::int32_t y);

// The multiple of 8 nearest to v; a value exactly between two of them goes to the one that
// is a multiple of 16 (12 gives 16, 20 gives 16, -12 gives -16).
std::int32_t snapToGrid(std::int32_t v);

// Press on an element in Move mode: the square appears around the element's centre.
void startElementDrag(EditContext &context);
// Move: the square follows the pointer.
void moveElementDrag(EditContext &context, std::int32_t X, std::int32_t Y);
// Release: the square goes and the element's centre lands on the grid point nearest the
// release point; the links keep their fields.
void releaseElementDrag(EditContext &context, std::int32_t X, std::int32_t Y);

} // namespace edit
