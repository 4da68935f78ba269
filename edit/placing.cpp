#include "edit/placing.h"

#include "platform/checked.h"
#include "render/palette_painter.h"

namespace edit {

using platform::add;
using platform::div;
using platform::mul;

void pickPaletteEntry(EditorState &state, std::int32_t X, std::int32_t Y) {
    std::int32_t row = div(Y, render::PaletteCellSize);
    std::int32_t column = div(X, render::PaletteCellSize);
    state.DragIndex = add(add(mul(row, render::PaletteColumns), column), state.PaletteTop);
}

bool placePickedEntry(EditorState &state, model::Scheme &scheme, const model::Library &library,
                      std::int32_t X, std::int32_t Y) {
    int picked = state.DragIndex;
    if (picked < 0 || picked >= library.LibraryCount)
        return false;
    if (scheme.ElementCount == model::MaxElements)
        platform::raiseRangeError();
    model::TSchemeElement element;
    element.X = X;
    element.Y = Y;
    element.FileName = library.LibraryTable[picked].FileName.view();
    scheme.ElementCount = scheme.ElementCount + 1;
    scheme.Elements[scheme.ElementCount] = element;
    state.DragIndex = -1;
    return true;
}

} // namespace edit
