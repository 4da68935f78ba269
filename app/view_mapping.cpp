/*
 * Converts between the view's logical coordinates, device pixels and canvas pixels. Logical
 * positions are multiplied by the ratio to give device pixels; taking away origin() and dividing
 * by the scale gives canvas pixels, and deviceBox goes the other way. No method changes the
 * mapping: scrollKeeping returns an offset for the caller to use.
 */
#include "app/view_mapping.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

// A pointer on device pixel d comes as d / ratio; multiplied back it may fall a hair short
// of d, which must not give the pixel before.
constexpr double Hair = 1e-6;

// Rounds down below zero too: -1 by 4 gives -1, while integer division would give 0, a pixel
// inside the canvas.
int floorDiv(double value, int by) {
    return static_cast<int>(std::floor(value / by));
}

int ceilDiv(double value, int by) {
    return static_cast<int>(std::ceil(value / by));
}

int offsetOn(int content, int view, int scroll) {
    return content < view ? (view - content) / 2 : -scroll;
}

// The early return also keeps the clamp valid, as its upper bound would be negative for content
// smaller than the view.
int scrollOn(double wanted, int content, int view) {
    if (content <= view)
        return 0;
    return std::clamp(static_cast<int>(std::lround(wanted)), 0, content - view);
}

} // namespace

// A scale below 1 is raised to 1, so the divisions by it never meet zero.
ViewMapping::ViewMapping(QSize canvas, int scale, double devicePixelRatio, QSize viewDevicePixels,
                         QPoint scroll)
    : canvas_(canvas), scale_(std::max(scale, 1)), ratio_(devicePixelRatio),
      view_(viewDevicePixels), scroll_(scroll) {}

QPoint ViewMapping::maxScroll() const {
    QSize content = contentSize();
    return {std::max(0, content.width() - view_.width()),
            std::max(0, content.height() - view_.height())};
}

QPoint ViewMapping::origin() const {
    QSize content = contentSize();
    return {offsetOn(content.width(), view_.width(), scroll_.x()),
            offsetOn(content.height(), view_.height(), scroll_.y())};
}

QPointF ViewMapping::devicePoint(QPointF at) const {
    return at * ratio_ + QPointF(Hair, Hair);
}

// With ratio 1.5, scale 4 and origin 10, position 21 is device 31.5, floored to 31; 31 - 10 = 21,
// and 21 / 4 floors to pixel 5.
QPoint ViewMapping::canvasPixel(QPointF at) const {
    QPointF device = devicePoint(at);
    QPoint o = origin();
    return {floorDiv(std::floor(device.x()) - o.x(), scale_),
            floorDiv(std::floor(device.y()) - o.y(), scale_)};
}

QPointF ViewMapping::canvasPoint(QPointF at) const {
    return (devicePoint(at) - QPointF(origin())) / scale_;
}

bool ViewMapping::overCanvas(QPointF at) const {
    return QRect(QPoint(), canvas_).contains(canvasPixel(at));
}

QRect ViewMapping::deviceBox(const QRect &canvasBox) const {
    return {origin() + canvasBox.topLeft() * scale_, canvasBox.size() * scale_};
}

QRect ViewMapping::canvasBoxIn(const QRect &deviceBox) const {
    QPoint o = origin();
    QPoint from(floorDiv(deviceBox.left() - o.x(), scale_),
                floorDiv(deviceBox.top() - o.y(), scale_));
    // Uses left + width because QRect::right() is one less. At scale 4 and origin 0, a box at 3 of
    // width 6 runs from pixel 0 up to, not including, ceil(9 / 4) = 3.
    QPoint to(ceilDiv(deviceBox.left() + deviceBox.width() - o.x(), scale_),
              ceilDiv(deviceBox.top() + deviceBox.height() - o.y(), scale_));
    return QRect(from, QSize(to.x() - from.x(), to.y() - from.y())) & QRect(QPoint(), canvas_);
}

QRect ViewMapping::deviceBoxOf(const QRect &logicalBox) const {
    int left = static_cast<int>(std::floor(logicalBox.left() * ratio_));
    int top = static_cast<int>(std::floor(logicalBox.top() * ratio_));
    int right = static_cast<int>(std::ceil((logicalBox.left() + logicalBox.width()) * ratio_));
    int bottom = static_cast<int>(std::ceil((logicalBox.top() + logicalBox.height()) * ratio_));
    return {left, top, right - left, bottom - top};
}

QPoint ViewMapping::scrollKeeping(QPointF canvasPoint, QPointF at) const {
    // Canvas point 100 at scale 4 under position 50 at ratio 2 needs scroll 400 - 100 = 300,
    // before clamping.
    QPointF wanted = canvasPoint * scale_ - at * ratio_;
    QSize content = contentSize();
    return {scrollOn(wanted.x(), content.width(), view_.width()),
            scrollOn(wanted.y(), content.height(), view_.height())};
}

} // namespace app
