#include "app/image_control.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <QUrl>

namespace app {

QByteArray paletteDragMark() {
    return QByteArray::number(QCoreApplication::applicationPid());
}

bool isPaletteDrag(const QMimeData *data) {
    return data && data->data(PaletteDragType) == paletteDragMark();
}

QString droppedSchemeFile(const QMimeData *data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls()[0].isLocalFile())
        return {};
    QString file = data->urls()[0].toLocalFile();
    QString ending = QFileInfo(file).suffix().toLower();
    return ending == "ob" || ending == "lin" ? file : QString();
}

ImageControl::ImageControl(const platform::Bitmap &bitmap, QWidget *parent)
    : QWidget(parent), bitmap_(bitmap) {
    setFixedSize(bitmap.width(), bitmap.height());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAcceptDrops(true);
}

bool ImageControl::event(QEvent *event) {
    if (event->type() != QEvent::ToolTip || !toolTipAt)
        return QWidget::event(event);
    auto *help = static_cast<QHelpEvent *>(event);
    QString text = toolTipAt(help->pos());
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), text, this);
    return true;
}

void ImageControl::showChanges(const QRegion &pixels) {
    if (!pixels.isEmpty())
        update(pixels);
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

void ImageControl::leaveEvent(QEvent *) {
    if (onLeave)
        onLeave();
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
