// The canvas view's input: the mouse, the wheel, panning, Space, drags and tooltips, each
// position turned into the canvas pixel under the pointer.
#include "app/canvas_view.h"

#include "app/image_control.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>
#include <QWindow>

#include <cmath>

namespace app {

namespace {

bool isKey(const QEvent *event) {
    return event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
}

} // namespace

bool CanvasView::event(QEvent *event) {
    if (event->type() == QEvent::Show)
        watchWindowKeys();
    // A key sent to the view itself does not pass its window first.
    if (isKey(event) && spaceKey(static_cast<QKeyEvent *>(event), this))
        return true;
    if (keys.overrideShortcut(event))
        return true;
    if (event->type() != QEvent::ToolTip || !toolTipAt)
        return QWidget::event(event);
    auto *help = static_cast<QHelpEvent *>(event);
    ViewMapping m = mapping();
    QString text = m.overCanvas(help->pos()) ? toolTipAt(m.canvasPixel(help->pos())) : QString();
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), text, this);
    return true;
}

// The window's keys reach the widget with the focus through the window's own window-system
// window: watched there, they are seen before that widget gets them, and no other event of the
// application passes this filter (watched by the application, every event did).
void CanvasView::watchWindowKeys() {
    QWindow *shown = window()->windowHandle();
    if (!shown || shown == keysWindow_)
        return;
    if (keysWindow_)
        keysWindow_->removeEventFilter(this);
    keysWindow_ = shown;
    keysWindow_->installEventFilter(this);
}

bool CanvasView::eventFilter(QObject *watched, QEvent *event) {
    if (watched == keysWindow_ && isKey(event))
        return spaceKey(static_cast<QKeyEvent *>(event), keysWindow_->focusObject());
    return QWidget::eventFilter(watched, event);
}

// Space pressed while the pointer is over the view makes the left button pan; the key goes no
// further, so it does not also press the button that has the focus.
bool CanvasView::spaceKey(QKeyEvent *key, QObject *receiver) {
    const QEvent::Type type = key->type();
    auto *target = qobject_cast<QWidget *>(receiver);
    // Shift+Space is the canvas's own key, and Space places from the palette.
    if (key->key() != Qt::Key_Space || key->modifiers() != Qt::NoModifier || !target ||
        target->window() != window() || QApplication::activeModalWidget() ||
        dynamic_cast<ImageControl *>(target))
        return false;
    if (type == QEvent::KeyPress && (spaceHeld_ || pointerInside_)) {
        spaceHeld_ = true;
        showPanHand();
        return true;
    }
    if (type == QEvent::KeyRelease && spaceHeld_) {
        if (!key->isAutoRepeat()) {
            spaceHeld_ = false;
            showPanHand();
        }
        return true;
    }
    return false;
}

void CanvasView::showPanHand() {
    if (panButton_)
        setCursor(Qt::ClosedHandCursor);
    else if (spaceHeld_)
        setCursor(Qt::OpenHandCursor);
    else
        setCursor(pointerShape_);
}

bool CanvasView::startPan(QMouseEvent *event) {
    bool pans =
        event->button() == Qt::MiddleButton || (event->button() == Qt::LeftButton && spaceHeld_);
    if (!pans || panButton_)
        return pans;
    panButton_ = event->button();
    panFrom_ = event->position();
    panScroll_ = scrollOffset();
    showPanHand();
    return true;
}

// A press beside the canvas, where the view shows its background, reaches no handler.
void CanvasView::mousePressEvent(QMouseEvent *event) {
    pressModifiers_ = event->modifiers();
    if (startPan(event))
        return;
    ViewMapping m = mapping();
    if (onPress && m.overCanvas(event->position()))
        onPress(event->button(), m.canvasPixel(event->position()));
}

void CanvasView::mouseMoveEvent(QMouseEvent *event) {
    pointerInside_ = rect().contains(event->position().toPoint());
    if (panButton_) {
        QPointF moved = (event->position() - panFrom_) * devicePixelRatioF();
        setScrollOffset(panScroll_ - moved.toPoint());
        return;
    }
    ViewMapping m = mapping();
    if (onMove)
        onMove(m.canvasPixel(event->position()), m.overCanvas(event->position()));
}

void CanvasView::mouseReleaseEvent(QMouseEvent *event) {
    if (panButton_) {
        if (event->button() == *panButton_) {
            panButton_.reset();
            showPanHand();
        }
        return;
    }
    if (onRelease)
        onRelease(event->button(), mapping().canvasPixel(event->position()));
}

// With Ctrl each notch zooms one step about the pointer; otherwise the wheel scrolls, with
// Shift sideways.
void CanvasView::wheelEvent(QWheelEvent *event) {
    QPoint turn = event->angleDelta();
    if (event->modifiers() & Qt::ControlModifier) {
        zoomRest_ += turn.y() != 0 ? turn.y() : turn.x();
        int notches = zoomRest_ / QWheelEvent::DefaultDeltasPerStep;
        zoomRest_ -= notches * QWheelEvent::DefaultDeltasPerStep;
        if (notches != 0)
            zoomAbout(zoomedBy(zoom_, notches, devicePixelRatioF()), event->position());
        event->accept();
        return;
    }
    if (event->modifiers() & Qt::ShiftModifier)
        turn = QPoint(turn.y() != 0 ? turn.y() : turn.x(), 0);
    const int lines = QApplication::wheelScrollLines();
    auto scrolled = [&](QScrollBar *bar, int eighths) {
        bar->setValue(bar->value() -
                      eighths * lines * bar->singleStep() / QWheelEvent::DefaultDeltasPerStep);
    };
    scrolled(horizontal_, turn.x());
    scrolled(vertical_, turn.y());
    event->accept();
}

void CanvasView::contextMenuEvent(QContextMenuEvent *event) {
    if (onContextMenu && !panButton_ && mapping().overCanvas(event->pos()))
        onContextMenu(event->globalPos());
}

void CanvasView::enterEvent(QEnterEvent *) {
    pointerInside_ = true;
}

void CanvasView::leaveEvent(QEvent *) {
    pointerInside_ = false;
    if (onLeave)
        onLeave();
}

// Only over the canvas itself does a drag find a place to drop.
bool CanvasView::offerDrag(QDropEvent *event, DragState state) {
    ViewMapping m = mapping();
    if (!isPaletteDrag(event->mimeData()) || !onDragOver || !m.overCanvas(event->position()) ||
        !onDragOver(m.canvasPixel(event->position()), state)) {
        event->ignore();
        return false;
    }
    event->acceptProposedAction();
    return true;
}

void CanvasView::dragEnterEvent(QDragEnterEvent *event) {
    // The drag is taken in anywhere over the view, so that moves reach it on the way to
    // the canvas.
    if (!offerDrag(event, DragState::Enter) && isPaletteDrag(event->mimeData()))
        event->accept(QRect());
}

void CanvasView::dragMoveEvent(QDragMoveEvent *event) {
    offerDrag(event, DragState::Move);
}

void CanvasView::dragLeaveEvent(QDragLeaveEvent *) {
    if (onDragOver)
        onDragOver(QPoint(), DragState::Leave);
}

void CanvasView::dropEvent(QDropEvent *event) {
    ViewMapping m = mapping();
    if (!isPaletteDrag(event->mimeData()) || !onDrop || !m.overCanvas(event->position())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    onDrop(m.canvasPixel(event->position()));
}

} // namespace app

namespace app {

void CanvasView::keyPressEvent(QKeyEvent *event) {
    if (!keys.keyPressed(event))
        QWidget::keyPressEvent(event);
}

void CanvasView::focusInEvent(QFocusEvent *event) {
    QWidget::focusInEvent(event);
    if (keys.onFocusIn)
        keys.onFocusIn(event->reason());
    update(focusFrameRegion(*this));
}

void CanvasView::focusOutEvent(QFocusEvent *event) {
    QWidget::focusOutEvent(event);
    update(focusFrameRegion(*this));
}

bool CanvasView::focusNextPrevChild(bool next) {
    return keys.tabbed(*this, next) || QWidget::focusNextPrevChild(next);
}

} // namespace app
