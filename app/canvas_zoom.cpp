/*
 * Turns zoom factors into whole device pixels per canvas pixel. Stepping and fitting take each
 * factor of 1 or more from zoomAt, so its clamping and rounding apply to both.
 */
#include "app/canvas_zoom.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace app {

CanvasZoom zoomAt(int factor, double devicePixelRatio) {
    factor = std::clamp(factor, MinZoom, MaxZoom);
    int device = static_cast<int>(std::lround(factor * devicePixelRatio));
    return {factor, std::max(device, 1)};
}

CanvasZoom zoomedBy(CanvasZoom zoom, int steps, double devicePixelRatio) {
    if (zoom.factor == 0)
        return steps > 0 ? zoomAt(steps, devicePixelRatio) : zoom;
    return zoomAt(zoom.factor + steps, devicePixelRatio);
}

CanvasZoom fitZoom(QSize canvas, QSize viewDevicePixels, double devicePixelRatio) {
    int fits = std::min(viewDevicePixels.width() / std::max(canvas.width(), 1),
                        viewDevicePixels.height() / std::max(canvas.height(), 1));
    for (int factor = MaxZoom; factor >= MinZoom; --factor)
        if (CanvasZoom zoom = zoomAt(factor, devicePixelRatio); zoom.devicePixels <= fits)
            return zoom;
    int below = std::max(fits, 1);
    // Reached as true only when fits is below 1 and 1x is one device pixel: at ratio 1, an
    // 800-pixel canvas in a 600-pixel view still gets 1x and overflows. At ratio 2 that view has
    // 1200 device pixels, so fits is 1 and the factor 0.
    if (below >= zoomAt(MinZoom, devicePixelRatio).devicePixels)
        return zoomAt(MinZoom, devicePixelRatio);
    return {0, below};
}

QString zoomText(CanvasZoom zoom, double devicePixelRatio) {
    if (zoom.factor > 0)
        return QCoreApplication::translate("Window", "Zoom %1×").arg(zoom.factor);
    return QCoreApplication::translate("Window", "Zoom %1%")
        .arg(std::lround(100.0 * zoom.devicePixels / devicePixelRatio));
}

} // namespace app
