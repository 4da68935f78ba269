#pragma once

#include <QRect>
#include <QSize>

namespace app {

// The client area's own size, below the main menu: at this size every control stands where the
// window's layout puts it, the canvas view exactly as large as the canvas.
inline constexpr int ClientWidth = 763;
inline constexpr int ClientHeight = 570;

// The places of the controls that grow with the window, in the client area's coordinates. The
// buttons keep their places along the top; the canvas view takes the extra width and height
// and the palette the extra height, with the status strip under the canvas. On a screen too
// small for the client area's own size they shrink instead, down to a small least size.
struct GrowingPlaces {
    QRect palette;
    QRect paletteScrollBar;
    QRect canvas;
    QRect statusStrip;
};
GrowingPlaces growingPlaces(QSize client);

// The client area's least size: its own size, or what the screen leaves besides the window's
// frame and menu (around), when that is less.
QSize leastClientSize(QSize screen, QSize around);

} // namespace app
