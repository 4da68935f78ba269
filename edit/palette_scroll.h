#pragma once

#include "edit/editor_state.h"
#include "model/geometry.h"

#include <optional>

namespace edit {

// The palette entry the first cell shows at a scroll-bar position (0 to 100), or nothing when
// the palette stays at paletteTop. A position counts in steps of 100 div (libraryCount - 16);
// a move of one entry is held back, except a move to the first entry or to the last full page.
// With 16 entries or fewer the palette never moves.
std::optional<int> scrolledTop(int libraryCount, int position, int paletteTop);

// The scroll-bar position that moves the palette by a number of entries from paletteTop (two
// for a row, sixteen for a page, negative upwards), stopping at the first entry and at the last
// full page; the position maps back to that entry through scrolledTop. Nothing when the
// palette stays where it is.
std::optional<int> positionMovedBy(int libraryCount, int paletteTop, int entries);

// The library entry in the palette cell under a point, or nothing where no entry is shown.
std::optional<int> paletteEntryAt(int libraryCount, int paletteTop, model::Point at);

// The scroll bar moved: sets PaletteTop; true when the palette must be repainted.
bool scrollPalette(PaletteState &state, int libraryCount, int position);

} // namespace edit
