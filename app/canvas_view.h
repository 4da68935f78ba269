#pragma once

#include "app/canvas_zoom.h"
#include "app/control_keys.h"
#include "app/editor.h"
#include "app/frame_pacer.h"
#include "app/view_mapping.h"
#include "platform/bitmap.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QPainter;
class QKeyEvent;
class QScrollBar;
class QWindow;

namespace app {

// The shortest time between two repaints for a scheme's changes.
inline constexpr int CanvasFrameMs = FrameMs;

// The canvas view: shows the canvas bitmap at a whole zoom, each canvas pixel a square of
// whole device pixels straight from the bitmap, with scroll bars when it is larger than the
// view, and reports every pointer event in canvas pixels: the pixel under the pointer at any
// zoom, scroll position and device pixel ratio. The middle button, or the left with Space held,
// pans; the wheel scrolls (with Shift sideways) and with Ctrl zooms about the pointer.
class CanvasView : public QWidget {
public:
    CanvasView(const platform::Bitmap &bitmap, QWidget *parent);
    ~CanvasView() override;

    // Shows these parts of the bitmap again, given in its own pixels; nothing when empty. The
    // changes of one frame are shown together. With `marksMayChange`, what takeMarksChange
    // gives is shown with them: a drag changes the marks over the canvas with every move, and
    // working them out once a frame spares the moves that no frame shows.
    void showChanges(const QRegion &pixels, bool marksMayChange = false);
    std::function<QRegion()> takeMarksChange;
    // Each frame of changes, as it is shown: what changes with it is shown in the same repaint.
    std::function<void()> onFrame;
    // Changes wait for the end of the frame.
    bool changesWaiting() const { return changesPacer_.waiting(); }

    CanvasZoom zoom() const { return zoom_; }
    // A zoom factor, or 0 for Fit; the canvas point at the view's centre stays there.
    void setZoom(int factor);
    void zoomBy(int steps);
    void fit();
    // The zoom about a pointer position: the canvas point under it stays under it.
    void zoomAbout(CanvasZoom zoom, QPointF at);
    // Takes the zoom again after the window moved to a screen of another pixel ratio.
    void screenChanged();

    ViewMapping mapping() const;
    // Where canvas pixels show in the view's own coordinates, rounded outwards.
    QRect viewBox(const QRect &canvasBox) const;
    // The part of the view that shows the canvas, without the scroll bars, in device pixels.
    QSize viewDevicePixels() const;
    QPoint scrollOffset() const;
    void setScrollOffset(QPoint offset);
    // The modifier keys held at the last press.
    Qt::KeyboardModifiers pressModifiers() const { return pressModifiers_; }
    // The shape the pointer shows over the canvas, unless a pan shows its hand.
    void setPointerShape(Qt::CursorShape shape);

    std::function<void(Qt::MouseButton, QPoint)> onPress;
    // Every move, with whether the pointer is over the canvas itself.
    std::function<void(QPoint, bool)> onMove;
    std::function<void(Qt::MouseButton, QPoint)> onRelease;
    std::function<bool(QPoint, DragState)> onDragOver; // true to accept
    std::function<void(QPoint)> onDrop;
    std::function<void(QPoint)> onContextMenu; // global position
    std::function<void()> onLeave;             // the pointer has left the view
    std::function<QString(QPoint)> toolTipAt;  // none or empty: no tooltip there
    std::function<void(CanvasZoom)> onZoomChanged;
    // Paints marks over the canvas, never into its bitmap: the painter's units are canvas
    // pixels, each a square of whole device pixels, so that whole-pixel marks stay sharp at
    // every zoom and on every screen.
    std::function<void(QPainter &)> paintOver;
    ControlKeys keys;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    QSize viewDevicePixels(double ratio) const;
    void placeScrollBars();
    void applyZoom(CanvasZoom zoom, QPointF keptPoint, QPointF at);
    bool offerDrag(QDropEvent *event, DragState state);
    bool startPan(QMouseEvent *event);
    void showPanHand();
    bool showWaitingChanges();
    void watchWindowKeys();
    // True when the key was Space for panning, which goes no further.
    bool spaceKey(QKeyEvent *key, QObject *receiver);

    const platform::Bitmap &bitmap_;
    QScrollBar *horizontal_;
    QScrollBar *vertical_;
    CanvasZoom zoom_;
    Qt::CursorShape pointerShape_ = Qt::ArrowCursor;
    Qt::KeyboardModifiers pressModifiers_;
    bool spaceHeld_ = false;
    // The window whose keys are watched for Space.
    QPointer<QWindow> keysWindow_;
    bool pointerInside_ = false;
    // The pan in progress: its button, where it began and the scroll offset then.
    std::optional<Qt::MouseButton> panButton_;
    QPointF panFrom_;
    QPoint panScroll_;
    // Wheel turns not yet a whole notch, in eighths of a degree.
    int zoomRest_ = 0;
    // The bitmap's pixels changed since the view last asked for a repaint.
    QRegion changed_;
    QRect changedBounds_;
    bool marksWaiting_ = false;
    FramePacer changesPacer_{CanvasFrameMs, [this] { return showWaitingChanges(); }};
};

} // namespace app
