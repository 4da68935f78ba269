// The element library, the palette and placing elements on the canvas.
#include "app/tform1.h"

#include "edit/palette_scroll.h"
#include "edit/placing.h"
#include "model/library_file.h"
#include "render/palette_painter.h"

namespace app {

// The library file is looked up in the working directory at start-up.
void TForm1::ReadLibrary() {
    model::readLibraryFile(model::LibraryFileName, library);
}

void TForm1::DrawPalette() {
    render::Reports reports;
    render::DrawPalette(paletteCanvas_, library, PaletteTop, *Picture, imageFailures_, reports);
    showReports(reports);
}

void TForm1::ScrollBar1Change(int Position) {
    if (edit::scrollPalette(*this, library.LibraryCount, Position))
        DrawPalette();
}

// Each time a drag enters the palette, the entry under the pointer is picked afresh.
void TForm1::Image1DragOver(std::int32_t X, std::int32_t Y, DragState State) {
    if (State == DragState::Enter)
        edit::pickPaletteEntry(*this, X, Y);
}

bool TForm1::Image2DragOver(std::int32_t, std::int32_t, DragState) {
    return true;
}

void TForm1::Image2DragDrop(std::int32_t X, std::int32_t Y) {
    if (!edit::placePickedEntry(*this, scheme, library, X, Y))
        return;
    windowSystem_.setSaveEnabled(true);
    DrawScheme();
}

} // namespace app
