#include "edit/palette_scroll.h"

#include "platform/checked.h"
#include "render/palette_painter.h"

namespace edit {

std::optional<int> scrolledTop(int libraryCount, int position, int paletteTop) {
    int lastPage = libraryCount - render::PaletteCells;
    if (lastPage <= 0)
        return std::nullopt;
    auto step = platform::narrow<std::uint8_t>(platform::div(100, lastPage));
    auto newTop = platform::narrow<std::uint8_t>(platform::div(position, step));
    if (newTop == paletteTop)
        return std::nullopt;
    bool farEnough = platform::abs(platform::sub(newTop, paletteTop)) >= 2;
    if (farEnough || newTop == 0 || newTop == lastPage)
        return newTop;
    return std::nullopt;
}

bool scrollPalette(EditorState &state, int libraryCount, int position) {
    std::optional<int> top = scrolledTop(libraryCount, position, state.PaletteTop);
    if (!top)
        return false;
    state.PaletteTop = *top;
    return true;
}

} // namespace edit
