#include "app/window_layout.h"

#include <algorithm>

namespace app {

namespace {

// The margins of the layout at its own size, around the canvas and the palette.
constexpr int CanvasLeft = 280, CanvasTop = 72, CanvasRightMargin = 26;
constexpr int StripHeight = 17;
constexpr int PaletteLeft = 24, PaletteTop = 80, PaletteWidth = 193, PaletteBottomMargin = 9;
constexpr int ScrollBarLeft = 216, ScrollBarWidth = 17;
// On a small screen the views shrink no further.
constexpr int LeastView = 64;

} // namespace

GrowingPlaces growingPlaces(QSize client) {
    int canvasWidth = std::max(client.width() - CanvasLeft - CanvasRightMargin, LeastView);
    int canvasHeight = std::max(client.height() - CanvasTop - StripHeight, LeastView);
    int paletteHeight = std::max(client.height() - PaletteTop - PaletteBottomMargin, LeastView);
    return {
        {PaletteLeft, PaletteTop, PaletteWidth, paletteHeight},
        {ScrollBarLeft, PaletteTop, ScrollBarWidth, paletteHeight},
        {CanvasLeft, CanvasTop, canvasWidth, canvasHeight},
        {CanvasLeft, CanvasTop + canvasHeight, canvasWidth, StripHeight},
    };
}

QSize leastClientSize(QSize screen, QSize around) {
    QSize least = QSize(ClientWidth, ClientHeight).boundedTo(screen - around);
    return least.expandedTo(
        QSize(CanvasLeft + LeastView + CanvasRightMargin, CanvasTop + LeastView + StripHeight));
}

} // namespace app
