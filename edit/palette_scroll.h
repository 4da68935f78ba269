#pragma once

#include "edit/editor_state.h"

#include <optional>

namespace edit {

// The palette entry the first cell shows at a scroll-bar position (0 to 100), or nothing when
// the palette stays at paletteTop. A position counts in steps of 100 div (libraryCount - 16);
// a move of one entry is held back, except a move to the first entry or to the last full page.
// With 16 entries or fewer the palette never moves.
std::optional<int> scrolledTop(int libraryCount, int position, int paletteTop);

// The scroll bar moved: sets PaletteTop; true when the palette must be repainted.
bool scrollPalette(EditorState &state, int libraryCount, int position);

} // namespace edit
