/*
 * Carries a palette entry to the canvas in two steps joined by DragIndex: the pick sets it, the
 * drop reads it.
 */
#include "edit/placing.h"

#include "platform/checked.h"
#include "render/palette_painter.h"

namespace edit {

using platform::add;
using platform::div;
using platform::mul;

void pickPaletteEntry(PaletteState &state, model::Point at) {
    std::int32_t row = div(at.y, render::PaletteCellSize);
    std::int32_t column = div(at.x, render::PaletteCellSize);
    // With PaletteTop 4, point (70, 130) is row 2, column 1: 2 * 2 + 1 + 4 = entry 9.
    state.DragIndex = add(add(mul(row, render::PaletteColumns), column), state.PaletteTop);
}

bool placePickedEntry(PaletteState &state, Selection &selection, model::Scheme &scheme,
                      const model::Library &library, model::Point at) {
    int picked = state.DragIndex;
    if (picked < 0 || picked >= library.LibraryCount)
        return false;
    // Raised before any write, so the count, the selection and DragIndex keep their values.
    if (scheme.ElementCount == model::MaxElements)
        platform::raiseRangeError();
    model::TSchemeElement element;
    element.X = at.x;
    element.Y = at.y;
    element.FileName = library.LibraryTable[picked].FileName.view();
    scheme.ElementCount = scheme.ElementCount + 1;
    scheme.Elements[scheme.ElementCount] = element;
    // A second drop without a new pick now returns false.
    state.DragIndex = -1;
    selection.clear();
    selection.setElement(scheme.ElementCount, true);
    return true;
}

} // namespace edit
