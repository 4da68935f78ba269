// The palette from the keyboard: a focus cell moved by the arrows, a page at a time, or to either
// end, the palette scrolling to show it.
#include "app/palette.h"

#include "render/palette_painter.h"

#include <algorithm>

namespace app {

namespace {

constexpr int Columns = render::PaletteColumns;
constexpr int Cells = render::PaletteCells;

int stepOf(PaletteKey key, int focus, int count) {
    switch (key) {
    case PaletteKey::Left:
        return -1;
    case PaletteKey::Right:
        return 1;
    case PaletteKey::Up:
        return -Columns;
    case PaletteKey::Down:
        return Columns;
    case PaletteKey::PageUp:
        return -Cells;
    case PaletteKey::PageDown:
        return Cells;
    case PaletteKey::Home:
        return -focus;
    case PaletteKey::End:
        return count - 1 - focus;
    }
    return 0;
}

} // namespace

std::optional<int> Palette::focusedEntry() const {
    if (focus_ < 0 || focus_ >= library_.LibraryCount)
        return std::nullopt;
    return focus_;
}

void Palette::focusEntered() {
    int top = state_.PaletteTop;
    if (focus_ < top || focus_ >= top + Cells || focus_ >= library_.LibraryCount)
        focus_ = std::min<int>(top, library_.LibraryCount - 1);
}

bool Palette::moveFocus(PaletteKey key) {
    int count = library_.LibraryCount;
    if (count == 0)
        return false;
    focusEntered();
    int next = std::clamp(focus_ + stepOf(key, focus_, count), 0, count - 1);
    if (next == focus_)
        return false;
    focus_ = next;
    // Scrolled by whole rows until the cell is among those shown.
    int top = state_.PaletteTop;
    if (focus_ < top)
        scrollBy(-((top - focus_ + Columns - 1) / Columns) * Columns);
    else if (focus_ >= top + Cells)
        scrollBy(((focus_ - top - Cells) / Columns + 1) * Columns);
    return true;
}

std::optional<model::Rect> Palette::focusBox() const {
    std::optional<int> entry = focusedEntry();
    int cell = entry ? *entry - state_.PaletteTop : -1;
    if (cell < 0 || cell >= Cells)
        return std::nullopt;
    render::CellPlaces at = render::cellPlaces(cell);
    return model::Rect{at.frameLeft, at.frameTop, at.frameRight, at.frameBottom};
}

} // namespace app
