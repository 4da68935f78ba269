/*
 * Routes a control's key events to its callbacks and paints its focus frame. Each key method
 * returns true only when a callback took the event, and an unset callback counts as not handled.
 * The painting and the two region functions rely on the same band at the control's edge, so a
 * change to what is painted needs FrameBand changed with it.
 */
#include "app/control_keys.h"

#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace app {

namespace {

constexpr int FrameWidth = 2;
constexpr int FrameBand = FrameWidth + 1; // with the dashed line inside

} // namespace

bool ControlKeys::overrideShortcut(QEvent *event) const {
    // The type is tested first because the cast holds only for a key event.
    if (event->type() != QEvent::ShortcutOverride || !takesKey ||
        !takesKey(*static_cast<QKeyEvent *>(event)))
        return false;
    event->accept();
    return true;
}

bool ControlKeys::keyPressed(QKeyEvent *event) const {
    if (!onKey || !onKey(*event))
        return false;
    event->accept();
    return true;
}

bool ControlKeys::tabbed(const QWidget &control, bool forward) const {
    return control.hasFocus() && onTab && onTab(forward);
}

void paintFocusFrame(QPainter &painter, const QWidget &control) {
    painter.save();
    painter.resetTransform();
    painter.setClipping(false);
    const QRect edge = control.rect();
    QPen pen(control.palette().color(QPalette::Highlight), FrameWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const double half = FrameWidth / 2.0;
    // A pen is centred on its path, so insetting by half its width keeps both pixels inside the
    // control.
    painter.drawRect(QRectF(edge).adjusted(half, half, -half, -half));
    painter.setPen(QPen(control.palette().color(QPalette::HighlightedText), 1, Qt::DashLine));
    // An outline reaches one pixel past its QRect, hence the extra 1: in a control 100 wide it
    // covers columns 2 to 97, next to the solid line's 98 and 99.
    painter.drawRect(edge.adjusted(FrameWidth, FrameWidth, -FrameWidth - 1, -FrameWidth - 1));
    painter.restore();
}

QRegion focusFrameRegion(const QWidget &control) {
    const QRect edge = control.rect();
    return QRegion(edge) - QRegion(edge.adjusted(FrameBand, FrameBand, -FrameBand, -FrameBand));
}

// Box by box, without building the frame's region: a drag repaints a few boxes each frame.
bool reachesFocusFrame(const QWidget &control, const QRegion &repainted) {
    const QRect inside = control.rect().adjusted(FrameBand, FrameBand, -FrameBand, -FrameBand);
    return std::any_of(repainted.begin(), repainted.end(),
                       [&](const QRect &box) { return !inside.contains(box); });
}

} // namespace app
