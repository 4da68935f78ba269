#pragma once

#include "edit/editor_state.h"
#include "model/geometry.h"
#include "model/scheme.h"

#include <cstdint>

namespace edit {

// A drag entered the palette at a point: DragIndex becomes the entry of the 64 x 64 block under
// the point, counted two a row from PaletteTop. Neither the frame nor the loaded entries limit
// the pick; a point right of the cells picks an entry of the next row.
void pickPaletteEntry(PaletteState &state, model::Point at);

// A drag was dropped on the canvas at a point. When DragIndex names a loaded entry, appends an
// element of that entry's picture centred on the drop point as reported, which becomes the
// selection, and sets DragIndex back to -1; true then, and the scheme must be repainted. A drop
// without a loaded entry does nothing. A full table raises "Range check error" and changes nothing.
bool placePickedEntry(PaletteState &state, Selection &selection, model::Scheme &scheme,
                      const model::Library &library, model::Point at);

} // namespace edit
