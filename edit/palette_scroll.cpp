/*
 * Converts between scroll-bar positions and the index of the first palette entry shown, and finds
 * the entry under a point. scrollPalette is the one function here that changes state; it stores
 * what scrolledTop returns.
 */
#include "edit/palette_scroll.h"

#include "platform/checked.h"
#include "render/palette_painter.h"

#include <algorithm>

namespace edit {

std::optional<int> scrolledTop(int libraryCount, int position, int paletteTop, int cells) {
    int lastPage = libraryCount - cells;
    if (lastPage <= 0)
        return std::nullopt;
    // With 66 entries and 16 cells the last page starts at 50 and a step is 2, so position 24
    // gives entry 12.
    auto step = platform::narrow<std::uint8_t>(platform::div(100, lastPage));
    auto newTop = platform::narrow<std::uint8_t>(platform::div(position, step));
    if (newTop == paletteTop)
        return std::nullopt;
    bool farEnough = platform::abs(platform::sub(newTop, paletteTop)) >= 2;
    if (farEnough || newTop == 0 || newTop == lastPage)
        return newTop;
    return std::nullopt;
}

std::optional<int> positionMovedBy(int libraryCount, int paletteTop, int entries, int cells) {
    int lastPage = libraryCount - cells;
    if (lastPage <= 0)
        return std::nullopt;
    int top = std::clamp(paletteTop + entries, 0, lastPage);
    if (top == paletteTop)
        return std::nullopt;
    // Multiplies by the same step that scrolledTop divides by: with a last page of 50, entry 12
    // gives position 24.
    return top * (100 / lastPage);
}

int lastPageTop(int libraryCount, int cells) {
    return std::max(libraryCount - cells, 0);
}

std::optional<int> paletteEntryAt(int libraryCount, int paletteTop, model::Point at, int cells) {
    // Tested before dividing, since division rounds towards zero and x = -5 would land in column
    // 0.
    if (at.x < 0 || at.y < 0)
        return std::nullopt;
    int column = at.x / render::PaletteCellSize;
    int cell = at.y / render::PaletteCellSize * render::PaletteColumns + column;
    int entry = paletteTop + cell;
    // Without the column test, a point right of the cells would name an entry of the next row.
    if (column >= render::PaletteColumns || cell >= cells || entry >= libraryCount)
        return std::nullopt;
    return entry;
}

bool scrollPalette(PaletteState &state, int libraryCount, int position, int cells) {
    std::optional<int> top = scrolledTop(libraryCount, position, state.PaletteTop, cells);
    if (!top)
        return false;
    state.PaletteTop = *top;
    return true;
}

} // namespace edit
