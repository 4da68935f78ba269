#pragma once

#include "model/scheme.h"
#include "platform/canvas.h"
#include "platform/picture.h"
#include "render/image_failures.h"

#include <algorithm>

namespace render {

// The palette shows its cells in two columns of 64 x 64 pixel blocks: at its own height of 481
// pixels sixteen, the last row in part; taller, a row more for each block begun.
inline constexpr int PaletteCells = 16;
inline constexpr int PaletteColumns = 2;
inline constexpr int PaletteCellSize = 64;

// The cells a palette of this height shows, whole or in part.
constexpr int paletteCellsFor(int height) {
    return PaletteColumns * ((std::max(height, 1) + PaletteCellSize - 1) / PaletteCellSize);
}

inline constexpr platform::Color PaletteYellow = platform::fromWindowsColor(0x0004F7FF);
inline constexpr const char *PaletteFontName = "Sans Serif";
inline constexpr int PaletteFontPoints = 6;

// Where a cell's items lie: the frame's corners (its box is half-open), the picture's and
// the caption's top-left corners.
struct CellPlaces {
    int frameLeft, frameTop, frameRight, frameBottom;
    int pictureX, pictureY;
    int captionX, captionY;
};
CellPlaces cellPlaces(int cell);

// Repaints the whole palette: the yellow background, then for each cell the bitmap shows from
// entry PaletteTop on, a white frame with the entry's picture and its caption below. A cell
// whose entry is not loaded (from LibraryCount on) stays plain background. A picture that
// cannot be loaded leaves its frame empty; its message joins the reports, once for each
// failing file.
void DrawPalette(platform::Canvas &canvas, const model::Library &library, int PaletteTop,
                 platform::Picture &picture, ImageFailures &failures, Reports &reports);

} // namespace render
