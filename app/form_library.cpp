// The element library, the palette and placing elements on the canvas.
#include "app/tform1.h"

namespace app {

// TODO: read "Bmp.txt" into the library.
void TForm1::ReadLibrary() {}

// TODO: paint the palette cells.
void TForm1::DrawPalette() {}

// TODO: scroll the palette.
void TForm1::ScrollBar1Change(int) {}

// TODO: pick the entry under the pointer when a drag enters the palette.
void TForm1::Image1DragOver(std::int32_t, std::int32_t, DragState) {}

bool TForm1::Image2DragOver(std::int32_t, std::int32_t, DragState) {
    return true;
}

// TODO: append the picked entry as an element centred on the drop point.
void TForm1::Image2DragDrop(std::int32_t, std::int32_t) {}

} // namespace app
