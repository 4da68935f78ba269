#include "app/canvas_view.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

#include <cmath>
#include <utility>

namespace app {

namespace {

// One step of a scroll bar's arrows, and a wheel notch's line, in the view's own pixels.
constexpr int ScrollLine = 20;
// Each box of a region costs the window system a request of its own: a repaint of more boxes
// is one of the box around them.
constexpr int MaxShownBoxes = 4;

// A region of a few pixels less than the box around it is shown as the box: a repaint of
// several boxes clips every copy and fill to them row by row, slower than the pixels it spares.
constexpr long long SparedPixelsWorthABox = 1024;

bool nearlyItsBox(const QRegion &region) {
    if (region.rectCount() < 2)
        return false;
    long long area = 0;
    for (const QRect &box : region)
        area += static_cast<long long>(box.width()) * box.height();
    const QRect around = region.boundingRect();
    return static_cast<long long>(around.width()) * around.height() - area <= SparedPixelsWorthABox;
}

QSize canvasSize(const platform::Bitmap &bitmap) {
    return {bitmap.width(), bitmap.height()};
}

} // namespace

CanvasView::CanvasView(const platform::Bitmap &bitmap, QWidget *parent)
    : QWidget(parent), bitmap_(bitmap), horizontal_(new QScrollBar(Qt::Horizontal, this)),
      vertical_(new QScrollBar(Qt::Vertical, this)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAcceptDrops(true);
    setMouseTracking(true);
    horizontal_->setObjectName("canvasHorizontalScrollBar");
    vertical_->setObjectName("canvasVerticalScrollBar");
    for (QScrollBar *bar : {horizontal_, vertical_}) {
        bar->hide();
        bar->setCursor(Qt::ArrowCursor);
        connect(bar, &QScrollBar::valueChanged, this, [this] { update(); });
    }
    zoom_ = zoomAt(1, devicePixelRatioF());
    placeScrollBars();
}

CanvasView::~CanvasView() = default;

QSize CanvasView::viewDevicePixels() const {
    return viewDevicePixels(devicePixelRatioF());
}

QSize CanvasView::viewDevicePixels(double ratio) const {
    QSize shown = size();
    if (vertical_->isVisibleTo(this))
        shown.rwidth() -= vertical_->width();
    if (horizontal_->isVisibleTo(this))
        shown.rheight() -= horizontal_->height();
    return {static_cast<int>(std::floor(shown.width() * ratio)),
            static_cast<int>(std::floor(shown.height() * ratio))};
}

// Made at every pointer move: the device pixel ratio is asked for once.
ViewMapping CanvasView::mapping() const {
    const double ratio = devicePixelRatioF();
    return {canvasSize(bitmap_), zoom_.devicePixels, ratio, viewDevicePixels(ratio),
            scrollOffset()};
}

QPoint CanvasView::scrollOffset() const {
    return {horizontal_->value(), vertical_->value()};
}

void CanvasView::setScrollOffset(QPoint offset) {
    horizontal_->setValue(offset.x());
    vertical_->setValue(offset.y());
}

// A scroll bar shows on each side where the zoomed canvas is larger than the view; one bar
// takes room from the other side, which may then need its own.
void CanvasView::placeScrollBars() {
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const double ratio = devicePixelRatioF();
    const QSize content = canvasSize(bitmap_) * zoom_.devicePixels;
    auto fits = [&](int logical, int device) { return device <= std::floor(logical * ratio); };
    bool wide = !fits(width(), content.width());
    bool tall = !fits(height(), content.height());
    wide = wide || (tall && !fits(width() - extent, content.width()));
    tall = tall || (wide && !fits(height() - extent, content.height()));
    horizontal_->setGeometry(0, height() - extent, width() - (tall ? extent : 0), extent);
    vertical_->setGeometry(width() - extent, 0, extent, height() - (wide ? extent : 0));
    horizontal_->setVisible(wide);
    vertical_->setVisible(tall);
    ViewMapping shown = mapping();
    QSize view = viewDevicePixels();
    const int line = static_cast<int>(std::lround(ScrollLine * ratio));
    horizontal_->setRange(0, shown.maxScroll().x());
    vertical_->setRange(0, shown.maxScroll().y());
    horizontal_->setPageStep(view.width());
    vertical_->setPageStep(view.height());
    horizontal_->setSingleStep(line);
    vertical_->setSingleStep(line);
    update();
}

void CanvasView::resizeEvent(QResizeEvent *) {
    placeScrollBars();
}

void CanvasView::setZoom(int factor) {
    if (factor == 0) {
        fit();
        return;
    }
    QSize view = viewDevicePixels();
    QPointF centre(view.width() / 2.0, view.height() / 2.0);
    QPointF at = centre / devicePixelRatioF();
    applyZoom(zoomAt(factor, devicePixelRatioF()), mapping().canvasPoint(at), at);
}

void CanvasView::zoomBy(int steps) {
    QSize view = viewDevicePixels();
    QPointF at = QPointF(view.width() / 2.0, view.height() / 2.0) / devicePixelRatioF();
    applyZoom(zoomedBy(zoom_, steps, devicePixelRatioF()), mapping().canvasPoint(at), at);
}

// Fit takes the whole view, without scroll bars.
void CanvasView::fit() {
    const double ratio = devicePixelRatioF();
    QSize whole(static_cast<int>(std::floor(width() * ratio)),
                static_cast<int>(std::floor(height() * ratio)));
    applyZoom(fitZoom(canvasSize(bitmap_), whole, ratio), {}, {});
}

void CanvasView::zoomAbout(CanvasZoom zoom, QPointF at) {
    applyZoom(zoom, mapping().canvasPoint(at), at);
}

void CanvasView::applyZoom(CanvasZoom zoom, QPointF keptPoint, QPointF at) {
    bool changed = zoom != zoom_;
    zoom_ = zoom;
    placeScrollBars();
    setScrollOffset(mapping().scrollKeeping(keptPoint, at));
    if (changed && onZoomChanged)
        onZoomChanged(zoom_);
}

void CanvasView::screenChanged() {
    if (zoom_.factor == 0)
        fit();
    else
        setZoom(zoom_.factor);
}

void CanvasView::setPointerShape(Qt::CursorShape shape) {
    pointerShape_ = shape;
    if (!panButton_ && !spaceHeld_ && cursor().shape() != shape)
        setCursor(shape);
}

QRect CanvasView::viewBox(const QRect &canvasBox) const {
    const double ratio = devicePixelRatioF();
    QRectF device = mapping().deviceBox(canvasBox);
    return QRectF(device.topLeft() / ratio, device.size() / ratio).toAlignedRect();
}

void CanvasView::showChanges(const QRegion &pixels, bool marksMayChange) {
    if (pixels.isEmpty() && !marksMayChange)
        return;
    // Past a few boxes the box around them is shown, and joining more into the region would
    // be work for nothing.
    changedBounds_ |= pixels.boundingRect();
    if (changed_.rectCount() <= MaxShownBoxes)
        changed_ += pixels;
    marksWaiting_ = marksWaiting_ || marksMayChange;
    changesPacer_.request();
}

// The thin boxes of a link's segments are shown together in the one box around them.
bool CanvasView::showWaitingChanges() {
    QRegion pixels = changed_.rectCount() > MaxShownBoxes ? QRegion(changedBounds_) : changed_;
    changed_ = QRegion();
    changedBounds_ = QRect();
    if (std::exchange(marksWaiting_, false) && takeMarksChange)
        pixels += takeMarksChange();
    if (onFrame)
        onFrame();
    if (pixels.isEmpty())
        return false;
    QRegion shown = pixels.rectCount() > MaxShownBoxes || nearlyItsBox(pixels)
                        ? QRegion(pixels.boundingRect())
                        : pixels;
    QRegion logical;
    for (const QRect &box : shown)
        logical += viewBox(box);
    update(logical);
    return true;
}

// Only the parts asked for are drawn, each straight from the bitmap's pixels, in device
// pixels: each canvas pixel a whole square of them, with no smoothing. Around a canvas smaller
// than the view lies the window's dark background.
void CanvasView::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    if (horizontal_->isVisible() && vertical_->isVisible())
        painter.fillRect(
            QRect(vertical_->x(), horizontal_->y(), vertical_->width(), horizontal_->height()),
            palette().color(QPalette::Window));
    const double ratio = devicePixelRatioF();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.scale(1 / ratio, 1 / ratio);
    ViewMapping m = mapping();
    QImage shown = bitmap_.view();
    QRegion device;
    for (const QRect &box : event->region())
        device += m.deviceBoxOf(box);
    device &= QRect(QPoint(), viewDevicePixels());
    const QRect content = m.deviceBox(shown.rect());
    for (const QRect &box : device) {
        QRect pixels = m.canvasBoxIn(box);
        if (!pixels.isEmpty())
            painter.drawImage(m.deviceBox(pixels), shown, pixels);
    }
    for (const QRect &box : device - QRegion(content))
        painter.fillRect(box, palette().color(QPalette::Dark));
    if (paintOver) {
        painter.setClipRegion(device & QRegion(content));
        painter.translate(m.origin());
        painter.scale(zoom_.devicePixels, zoom_.devicePixels);
        paintOver(painter);
    }
    // Stroking the whole frame costs more than the few pixels of a drag's feedback.
    if (hasFocus() && reachesFocusFrame(*this, event->region()))
        paintFocusFrame(painter, *this);
}

} // namespace app
