#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

namespace app {

// Where the canvas lies in the canvas view, in the view's device pixels: each canvas pixel a
// square of scale device pixels, scrolled by a whole number of device pixels, and centred
// while the zoomed canvas is smaller than the view. Pointer positions come in the view's own
// (logical) coordinates, which the device pixel ratio turns into device pixels.
class ViewMapping {
public:
    ViewMapping(QSize canvas, int scale, double devicePixelRatio, QSize viewDevicePixels,
                QPoint scroll);

    // The zoomed canvas, in device pixels.
    QSize contentSize() const { return canvas_ * scale_; }
    // The largest scroll offset on each side; zero where the canvas fits.
    QPoint maxScroll() const;
    QPoint scroll() const { return scroll_; }
    // The device pixel on which the canvas pixel (0, 0) begins.
    QPoint origin() const;

    // The canvas pixel under a pointer position: never a rounded neighbour. Outside the canvas
    // it lies beyond its edges, as during a drag that leaves it.
    QPoint canvasPixel(QPointF at) const;
    // The canvas point under a pointer position, in fractions of canvas pixels.
    QPointF canvasPoint(QPointF at) const;
    // Whether a pointer position is over the canvas itself.
    bool overCanvas(QPointF at) const;

    // The device pixels that show these canvas pixels.
    QRect deviceBox(const QRect &canvasBox) const;
    // The canvas pixels shown, whole or in part, in these device pixels, within the canvas.
    QRect canvasBoxIn(const QRect &deviceBox) const;
    // The device pixels under a box of the view's own coordinates, rounded outwards.
    QRect deviceBoxOf(const QRect &logicalBox) const;

    // The scroll offset at which a canvas point lies under a pointer position, kept within
    // the scroll range.
    QPoint scrollKeeping(QPointF canvasPoint, QPointF at) const;

private:
    QPointF devicePoint(QPointF at) const;

    QSize canvas_;
    int scale_;
    double ratio_;
    QSize view_;
    QPoint scroll_;
};

} // namespace app
