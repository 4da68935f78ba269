#pragma once

#include "app/control_keys.h"
#include "app/drag_state.h"
#include "platform/bitmap.h"

#include <QByteArray>
#include <QRegion>
#include <QWidget>

#include <functional>

class QMimeData;
class QPainter;

namespace app {

// The drags of the editor carry this type, marked with the editor's process; the canvas
// refuses every other drag, also one from another editor.
inline constexpr const char *PaletteDragType = "application/x-scheme-editor-palette-entry";
QByteArray paletteDragMark();
bool isPaletteDrag(const QMimeData *data);

// The file of a pair that a drag from outside carries: one local file whose name ends in
// ".ob" or ".lin", in any case; empty for any other drag.
QString droppedSchemeFile(const QMimeData *data);

// An image control: shows a bitmap of the editor at its own size, straight from its pixels, and
// reports the mouse and drag events that reach it in the bitmap's pixel coordinates: the pixel
// under the pointer, never a rounded neighbour.
class ImageControl : public QWidget {
public:
    ImageControl(const platform::Bitmap &bitmap, QWidget *parent);

    // Shows these parts of the bitmap again, given in its own pixels; nothing when empty.
    void showChanges(const QRegion &pixels);
    // The bitmap pixel under a point of the control.
    QPoint bitmapPixel(QPointF at) const;

    std::function<void(Qt::MouseButton, QPoint)> onPress;
    std::function<void(QPoint)> onMove;
    std::function<void(Qt::MouseButton, QPoint)> onRelease;
    std::function<bool(QPoint, DragState)> onDragOver; // true to accept
    std::function<void(QPoint)> onDrop;
    std::function<void(QPoint)> onContextMenu; // global position
    std::function<void()> onLeave;             // the pointer has left the control
    std::function<QString(QPoint)> toolTipAt;  // none or empty: no tooltip there
    // Paints over the bitmap, with the painter's units the bitmap's pixels; never into it.
    std::function<void(QPainter &)> paintOver;
    ControlKeys keys;
    // What the control marks only while it has the focus, in the bitmap's pixels.
    std::function<QRegion()> focusMarks;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void showFocusChange();
    bool offerDrag(QDropEvent *event, DragState state);

    const platform::Bitmap &bitmap_;
};

} // namespace app
