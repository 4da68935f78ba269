// The palette and placing its elements on the canvas.
#include "app/editor.h"

#include "edit/palette_scroll.h"
#include "edit/placing.h"

namespace app {

void Editor::paletteScrolled(int position) {
    dispatch([&] {
        if (edit::scrollPalette(state_, library_.LibraryCount, position))
            DrawPalette();
    });
}

// Each time a drag enters the palette, the entry under the pointer is picked afresh.
void Editor::paletteDragOver(model::Point at, DragState state) {
    dispatch([&] {
        if (state == DragState::Enter)
            edit::pickPaletteEntry(state_, at);
    });
}

bool Editor::canvasDragOver(model::Point, DragState) {
    return true;
}

void Editor::canvasDropped(model::Point at) {
    dispatch([&] {
        bool placed = false;
        changeTables(edit::StepKind::Place, document_.scheme, [&] {
            placed = edit::placePickedEntry(state_, document_.scheme, library_, at);
        });
        if (!placed)
            return;
        windowSystem_.setSaveEnabled(true);
        DrawScheme();
    });
}

} // namespace app
