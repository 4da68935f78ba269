// The main window's input: the mouse on the canvas and the palette, the palette's drags, the
// wheel, and files dropped from outside.
#include "app/main_window.h"

#include "app/canvas_view.h"
#include "app/image_control.h"
#include "app/settings.h"
#include "app/status_strip.h"
#include "render/palette_painter.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QMenu>
#include <QMimeData>
#include <QPixmap>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

namespace app {

namespace {

void offerSchemeFile(QDropEvent *event) {
    if (droppedSchemeFile(event->mimeData()).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

std::optional<MouseButton> buttonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return MouseButton::Left;
    case Qt::RightButton:
        return MouseButton::Right;
    case Qt::MiddleButton:
        return MouseButton::Middle;
    default:
        return std::nullopt;
    }
}

} // namespace

void MainWindow::wireCanvas() {
    canvas_->onPress = [this](Qt::MouseButton button, QPoint at) {
        bool adding = canvas_->pressModifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
        if (auto b = buttonOf(button))
            editor_->canvasPressed(*b, {at.x(), at.y()}, adding);
    };
    // The pointer's shape at its new place: shown with the handler's changes, or here for a
    // move that only moved the pointer.
    canvas_->onMove = [this](QPoint at, bool overCanvas) {
        pointer_ = overCanvas ? std::optional(at) : std::nullopt;
        if (editor_->canvasMoved({at.x(), at.y()}))
            showPointerShape();
        status_->showPointer(pointer_, editor_->canvas().Tracking());
    };
    canvas_->onLeave = [this] {
        editor_->canvas().pointerLeft();
        pointerLeft();
    };
    canvas_->onRelease = [this](Qt::MouseButton button, QPoint at) {
        if (auto b = buttonOf(button))
            editor_->canvasReleased(*b, {at.x(), at.y()});
    };
    canvas_->onContextMenu = [this](QPoint global) {
        if (popupArmed_)
            canvasMenu_->exec(global);
    };
    canvas_->onDragOver = [this](QPoint at, DragState state) {
        if (state == DragState::Enter)
            pressEnterPending_ = false;
        return editor_->canvasDragOver({at.x(), at.y()}, state);
    };
    canvas_->onDrop = [this](QPoint at) { editor_->canvasDropped({at.x(), at.y()}); };
    canvas_->onZoomChanged = [this](CanvasZoom zoom) {
        settings::setZoom(zoom.factor);
        showZoom();
    };
}

void MainWindow::wirePalette() {
    palette_->onPress = [this](Qt::MouseButton button, QPoint at) {
        if (button == Qt::LeftButton)
            startPaletteDrag(at);
    };
    palette_->onDragOver = [this](QPoint at, DragState state) {
        if (state == DragState::Enter && pressEnterPending_) {
            pressEnterPending_ = false;
            return true;
        }
        if (state == DragState::Leave)
            pressEnterPending_ = false;
        editor_->paletteDragOver({at.x(), at.y()}, state);
        return true;
    };
}

// The palette starts a drag on the press itself; the drag enters the palette first, at the
// press point. The window system's own first enter, where the pointer is as the drag starts,
// is that same entry. The drag shows the picked cell under the pointer.
void MainWindow::startPaletteDrag(QPoint pressPoint) {
    editor_->paletteDragOver({pressPoint.x(), pressPoint.y()}, DragState::Enter);
    QPointer<QDrag> drag = new QDrag(palette_);
    auto *data = new QMimeData;
    data->setData(PaletteDragType, paletteDragMark());
    drag->setMimeData(data);
    if (QPixmap picture = pickedPicture(); !picture.isNull()) {
        drag->setPixmap(picture);
        drag->setHotSpot(picture.rect().center());
    }
    pressEnterPending_ = true;
    QTimer::singleShot(0, this, [this] { pressEnterPending_ = false; });
    drag->exec(Qt::CopyAction);
    pressEnterPending_ = false;
    if (drag)
        drag->deleteLater();
}

// The picked cell's frame and picture as the palette shows them; none when the pick is not a
// loaded entry among the cells shown.
QPixmap MainWindow::pickedPicture() const {
    const edit::PaletteState &state = editor_->palette().state();
    int cell = state.DragIndex - state.PaletteTop;
    if (state.DragIndex >= editor_->palette().library().LibraryCount || cell < 0 ||
        cell >= editor_->palette().cells())
        return {};
    render::CellPlaces at = render::cellPlaces(cell);
    QRect frame(QPoint(at.frameLeft, at.frameTop), QPoint(at.frameRight - 1, at.frameBottom - 1));
    QImage palette = editor_->palette().bitmap().view();
    return QPixmap::fromImage(palette.copy(frame & palette.rect()));
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event) {
    offerSchemeFile(event);
}

void MainWindow::dragMoveEvent(QDragMoveEvent *event) {
    offerSchemeFile(event);
}

// The drop ends first; the pair opens afterwards, so that a box it shows does not hold up the
// file manager's drag.
void MainWindow::dropEvent(QDropEvent *event) {
    QString file = droppedSchemeFile(event->mimeData());
    if (file.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    QTimer::singleShot(0, this, [this, file] { editor_->openSchemeFile(file); });
}

// The wheel over the palette or its scroll bar moves one row of the palette per notch. The
// client area's new size goes to the controls that grow with it.
bool MainWindow::eventFilter(QObject *watched, QEvent *event) {
    if (watched == client_ && event->type() == QEvent::Resize)
        placeGrowingControls();
    if (event->type() != QEvent::Wheel || (watched != palette_ && watched != paletteScrollBar_))
        return QMainWindow::eventFilter(watched, event);
    wheelRest_ += static_cast<QWheelEvent *>(event)->angleDelta().y();
    int notches = wheelRest_ / QWheelEvent::DefaultDeltasPerStep;
    wheelRest_ -= notches * QWheelEvent::DefaultDeltasPerStep;
    if (notches != 0)
        editor_->dispatch([&] { editor_->palette().scrollBy(-notches * render::PaletteColumns); });
    return true;
}

} // namespace app
