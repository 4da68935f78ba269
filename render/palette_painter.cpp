#include "render/palette_painter.h"

#include "render/scheme_painter.h"

namespace render {

namespace {

constexpr int FrameOffset = 9;    // from the block's corner to the frame's
constexpr int FrameSize = 34;     // one pixel of outline around a 32 x 32 inside
constexpr int CaptionOffset = 44; // from the block's top to the caption's

void drawBackground(platform::Canvas &canvas) {
    platform::Bitmap &bitmap = canvas.bitmap();
    canvas.brush = PaletteYellow;
    // The outline falls outside the palette, so the whole palette is cleared yellow.
    canvas.Rectangle({-1, -1, bitmap.width() + 1, bitmap.height() + 1});
}

void drawCell(platform::Canvas &canvas, int cell, const model::TLibraryEntry &entry,
              platform::Picture &picture, ImageFailures &failures, Reports &reports) {
    bool loaded = loadPicture(picture, entry.FileName.view(), failures, reports);
    CellPlaces at = cellPlaces(cell);
    canvas.brush = platform::White;
    canvas.Rectangle({at.frameLeft, at.frameTop, at.frameRight, at.frameBottom});
    if (loaded)
        canvas.Draw({at.pictureX, at.pictureY}, picture.bitmap());
    canvas.brush = PaletteYellow;
    canvas.TextOut({at.captionX, at.captionY}, entry.Caption.view());
}

} // namespace

CellPlaces cellPlaces(int cell) {
    int left = PaletteCellSize * (cell % PaletteColumns);
    int top = PaletteCellSize * (cell / PaletteColumns);
    int frameLeft = left + FrameOffset, frameTop = top + FrameOffset;
    return {frameLeft,     frameTop,     frameLeft + FrameSize, frameTop + FrameSize,
            frameLeft + 1, frameTop + 1, frameLeft + 1,         top + CaptionOffset};
}

void DrawPalette(platform::Canvas &canvas, const model::Library &library, int PaletteTop,
                 platform::Picture &picture, ImageFailures &failures, Reports &reports) {
    canvas.font.name = PaletteFontName;
    canvas.font.points = PaletteFontPoints;
    drawBackground(canvas);
    canvas.brush = platform::White;
    // Cells past the loaded entries stay plain background; they follow one another, so the
    // first of them ends the loop.
    const int cells = paletteCellsFor(canvas.bitmap().height());
    for (int cell = 0; cell < cells && PaletteTop + cell < library.LibraryCount; ++cell)
        drawCell(canvas, cell, library.LibraryTable[PaletteTop + cell], picture, failures, reports);
}

} // namespace render
