#pragma once

#include "edit/editor_state.h"
#include "model/geometry.h"
#include "render/palette_painter.h"

#include <optional>

namespace edit {

// Each function takes the number of cells the palette shows (cells), sixteen at its own height.

// The palette entry the first cell shows at a scroll-bar position (0 to 100), or nothing when
// the palette stays at paletteTop. A position counts in steps of 100 div (libraryCount -
// cells); a move of one entry is held back, except a move to the first entry or to the last
// full page. With no more entries than cells the palette never moves.
std::optional<int> scrolledTop(int libraryCount, int position, int paletteTop,
                               int cells = render::PaletteCells);

// The scroll-bar position that moves the palette by a number of entries from paletteTop (two
// for a row, sixteen for a page, negative upwards), stopping at the first entry and at the last
// full page; the position maps back to that entry through scrolledTop. Nothing when the
// palette stays where it is.
std::optional<int> positionMovedBy(int libraryCount, int paletteTop, int entries,
                                   int cells = render::PaletteCells);

// The last full page's first entry: the largest PaletteTop that scrolling reaches, 0 when
// the library fits.
int lastPageTop(int libraryCount, int cells = render::PaletteCells);

// The library entry in the palette cell under a point, or nothing where no entry is shown.
std::optional<int> paletteEntryAt(int libraryCount, int paletteTop, model::Point at,
                                  int cells = render::PaletteCells);

// The scroll bar moved: sets PaletteTop; true when the palette must be repainted.
bool scrollPalette(PaletteState &state, int libraryCount, int position,
                   int cells = render::PaletteCells);

} // namespace edit
