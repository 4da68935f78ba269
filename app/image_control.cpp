#include "app/image_control.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace app {

QByteArray paletteDragMark() {
    return QByteArray::number(QCoreApplication::applicationPid());
}

bool isPaletteDrag(const QMimeData *data) {
    return data && data->data(PaletteDragType) == paletteDragMark();
}

ImageControl::ImageControl(const platform::Bitmap &bitmap, QWidget *parent)
    : QWidget(parent), bitmap_(bitmap) {
    setFixedSize(bitmap.width(), bitmap.height());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAcceptDrops(true);
}

// Each box of a region costs the window system a request of its own; the thin boxes of a
// link's segments are shown together in the one box around them.
void ImageControl::showChanges(const QRegion &pixels) {
    constexpr int MaxBoxes = 4;
    if (pixels.isEmpty())
        return;
    update(pixels.rectCount() > MaxBoxes ? QRegion(pixels.boundingRect()) : pixels);
}

// Only the parts asked for are drawn, each straight from the bitmap's pixels.
void ImageControl::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    QImage shown = bitmap_.view();
    for (const QRect &box : event->region())
        painter.drawImage(box.topLeft(), shown, box);
}

void ImageControl::mousePressEvent(QMouseEvent *event) {
    if (onPress)
        onPress(event->button(), event->position().toPoint());
}

void ImageControl::mouseMoveEvent(QMouseEvent *event) {
    if (onMove)
        onMove(event->position().toPoint());
}

void ImageControl::mouseReleaseEvent(QMouseEvent *event) {
    if (onRelease)
        onRelease(event->button(), event->position().toPoint());
}

void ImageControl::contextMenuEvent(QContextMenuEvent *event) {
    if (onContextMenu)
        onContextMenu(event->globalPos());
}

bool ImageControl::offerDrag(QDropEvent *event, DragState state) {
    if (!isPaletteDrag(event->mimeData()) || !onDragOver ||
        !onDragOver(event->position().toPoint(), state)) {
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
    if (onDragOver)
        onDragOver(QPoint(), DragState::Leave);
}

void ImageControl::dropEvent(QDropEvent *event) {
    if (!isPaletteDrag(event->mimeData()) || !onDrop) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    onDrop(event->position().toPoint());
}

} // namespace app
