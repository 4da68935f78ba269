#pragma once

#include <QSize>
#include <QString>

namespace app {

// The zoom factors the user steps through; the canvas never shows larger.
inline constexpr int MinZoom = 1;
inline constexpr int MaxZoom = 8;

// How the canvas view shows the canvas: each canvas pixel as a square of whole device pixels,
// so that the pictures stay crisp on any screen.
struct CanvasZoom {
    // The factor chosen, from MinZoom to MaxZoom; 0 below 1x, which only Fit reaches on a
    // screen too small for the canvas at 1x.
    int factor = 1;
    // Device pixels per canvas pixel, on each side.
    int devicePixels = 1;
    bool operator==(const CanvasZoom &) const = default;
};

// The zoom of a factor on a screen of this device pixel ratio: the factor's size in device
// pixels, rounded to a whole number and at least one.
CanvasZoom zoomAt(int factor, double devicePixelRatio);

// The next factor up or down, kept within MinZoom and MaxZoom; below 1x, up is 1x.
CanvasZoom zoomedBy(CanvasZoom zoom, int steps, double devicePixelRatio);

// The largest zoom at which the whole canvas fits a view of this size in device pixels: the
// largest whole factor, or below 1x the largest whole number of device pixels per pixel; at
// least one device pixel per pixel.
CanvasZoom fitZoom(QSize canvas, QSize viewDevicePixels, double devicePixelRatio);

// The zoom as the status strip shows it, in the window's language: "Zoom 4×", or "Zoom 50%"
// below 1x.
QString zoomText(CanvasZoom zoom, double devicePixelRatio);

} // namespace app
