/*
 * Puts a bitmap on the screen and turns Qt's events into calls of the hooks its owner sets, with
 * points given in bitmap pixels. An unset hook is skipped, and for a drag that means refusal.
 * Keys, focus and Tab go to the keys member first and to QWidget when it does not take them.
 * Painting goes from the bottom up: the bitmap, the owner's marks, then the focus frame.
 */
#include "app/image_control.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <QUrl>

#include <cmath>

namespace app {

QByteArray paletteDragMark() {
    return QByteArray::number(QCoreApplication::applicationPid());
}

// A drag without this type yields empty data, which never equals a process number, so it fails the
// same comparison.
bool isPaletteDrag(const QMimeData *data) {
    return data && data->data(PaletteDragType) == paletteDragMark();
}

QString droppedSchemeFile(const QMimeData *data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls()[0].isLocalFile())
        return {};
    QString file = data->urls()[0].toLocalFile();
    // Only the last ending counts: "Plan.OB" is taken, "plan.ob.bak" is not. Whether the file
    // exists is left to the caller.
    QString ending = QFileInfo(file).suffix().toLower();
    return ending == "ob" || ending == "lin" ? file : QString();
}

// The bitmap is held by reference and must outlive the control. Its size is read once, here.
ImageControl::ImageControl(const platform::Bitmap &bitmap, QWidget *parent)
    : QWidget(parent), bitmap_(bitmap) {
    resize(bitmap.width(), bitmap.height());
    // Qt does not clear the background before a repaint, which avoids flicker; paintEvent has to
    // cover what it is asked for.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAcceptDrops(true);
}

bool ImageControl::event(QEvent *event) {
    if (keys.overrideShortcut(event))
        return true;
    if (event->type() != QEvent::ToolTip || !toolTipAt)
        return QWidget::event(event);
    auto *help = static_cast<QHelpEvent *>(event);
    QString text = toolTipAt(bitmapPixel(help->pos()));
    // An empty text also takes down a tip still showing from another place in the control.
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), text, this);
    return true;
}

// Each box of a region costs the window system a request of its own; the thin boxes of a
// link's segments are shown together in the one box around them.
void ImageControl::showChanges(const QRegion &pixels) {
    constexpr int MaxBoxes = 4;
    if (pixels.isEmpty())
        return;
    // Four boxes are asked for as they are; five become the one box around them, which may repaint
    // more pixels but costs one request.
    QRegion shown = pixels.rectCount() > MaxBoxes ? QRegion(pixels.boundingRect()) : pixels;
    update(shown);
}

QPoint ImageControl::bitmapPixel(QPointF at) const {
    // Floor, not a cast or rounding: 10.7 is pixel 10, where rounding gives 11, and -0.3 is -1,
    // outside the bitmap, where a cast gives 0.
    return {static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y()))};
}

// Only the parts asked for are drawn, each straight from the bitmap's pixels, with no
// smoothing where the screen's pixels are smaller.
void ImageControl::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    QImage shown = bitmap_.view();
    for (const QRect &box : event->region()) {
        // The region may reach past the bitmap when the control is larger; only the overlap is
        // drawn.
        QRect pixels = box & shown.rect();
        if (!pixels.isEmpty())
            painter.drawImage(pixels.topLeft(), shown, pixels);
    }
    if (paintOver)
        paintOver(painter);
    if (hasFocus() && reachesFocusFrame(*this, event->region()))
        paintFocusFrame(painter, *this);
}

void ImageControl::keyPressEvent(QKeyEvent *event) {
    if (!keys.keyPressed(event))
        QWidget::keyPressEvent(event);
}

// Only the focus frame, and the marks that show with the focus, are shown again.
void ImageControl::showFocusChange() {
    update(focusFrameRegion(*this) + (focusMarks ? focusMarks() : QRegion()));
}

void ImageControl::focusInEvent(QFocusEvent *event) {
    QWidget::focusInEvent(event);
    // The hook runs before the repaint is asked for, so marks it changes are included in the
    // region.
    if (keys.onFocusIn)
        keys.onFocusIn(event->reason());
    showFocusChange();
}

void ImageControl::focusOutEvent(QFocusEvent *event) {
    QWidget::focusOutEvent(event);
    showFocusChange();
}

bool ImageControl::focusNextPrevChild(bool next) {
    return keys.tabbed(*this, next) || QWidget::focusNextPrevChild(next);
}

void ImageControl::mousePressEvent(QMouseEvent *event) {
    if (onPress)
        onPress(event->button(), bitmapPixel(event->position()));
}

void ImageControl::mouseMoveEvent(QMouseEvent *event) {
    if (onMove)
        onMove(bitmapPixel(event->position()));
}

void ImageControl::mouseReleaseEvent(QMouseEvent *event) {
    if (onRelease)
        onRelease(event->button(), bitmapPixel(event->position()));
}

void ImageControl::contextMenuEvent(QContextMenuEvent *event) {
    if (onContextMenu)
        onContextMenu(event->globalPos());
}

void ImageControl::leaveEvent(QEvent *) {
    if (onLeave)
        onLeave();
}

bool ImageControl::offerDrag(QDropEvent *event, DragState state) {
    // The mark is tested first, so onDragOver never hears of a foreign drag entering or moving.
    if (!isPaletteDrag(event->mimeData()) || !onDragOver ||
        !onDragOver(bitmapPixel(event->position()), state)) {
        event->ignore();
        return false;
    }
    event->acceptProposedAction();
    return true;
}

void ImageControl::dragEnterEvent(QDragEnterEvent *event) {
    offerDrag(event, DragState::Enter);
}

void ImageControl::dragMoveEvent(QDragMoveEvent *event) {
    offerDrag(event, DragState::Move);
}

void ImageControl::dragLeaveEvent(QDragLeaveEvent *) {
    // Leaving has no position, so the point is a null one, and the answer is not used.
    if (onDragOver)
        onDragOver(QPoint(), DragState::Leave);
}

void ImageControl::dropEvent(QDropEvent *event) {
    if (!isPaletteDrag(event->mimeData()) || !onDrop) {
        event->ignore();
        return;
    }
    // The drop is accepted before the hook runs, whatever the hook then does. Qt sends no leave
    // event after a drop.
    event->acceptProposedAction();
    onDrop(bitmapPixel(event->position()));
}

} // namespace app
