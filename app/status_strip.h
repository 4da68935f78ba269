#pragma once

#include "app/frame_pacer.h"
#include "edit/editor_state.h"

#include <QWidget>

#include <optional>

class QLabel;
class QTimer;

namespace app {

class PointerField;

// The status bar in the free strip under the canvas: the pointer's canvas coordinates, what is
// selected, the hint of the mode and the canvas zoom; for a few seconds after a file command,
// what it did in the hint's place. The pointer's field has a fixed size and changes at most once
// in PointerFrameMs, so that moving the pointer relayouts nothing and repaints only that field, and
// only when its text changes.
class StatusStrip : public QWidget {
public:
    explicit StatusStrip(QWidget *parent);

    // The pointer over the canvas, or none when it has left. During a drag, which repaints the
    // canvas at each frame's end, the field changes in one of those repaints (canvasFrameShown);
    // with no button held, at the first move after PointerMotionMs, in that move's own repaint,
    // and at once when the pointer rests.
    void showPointer(std::optional<QPoint> at, bool dragging = false);
    // The canvas is showing a frame: a change of the field due now goes into its repaint.
    void canvasFrameShown() { pointerPacer_.frameShown(); }
    void showMode(edit::Mode mode);
    // "2 elements, 1 link selected"; nothing when nothing is.
    void showSelection(const edit::Selection &selection);
    void showResult(const QString &result);
    // A warning that stays while it holds, in the hint's place; empty when there is none.
    void showWarning(const QString &warning);
    // The canvas zoom, at the strip's right end.
    void showZoom(const QString &zoom);
    // How long a result stays, ResultShownMs unless set.
    void setResultShownFor(int milliseconds);

protected:
    void changeEvent(QEvent *event) override;

private:
    // True when the field's text changed.
    bool showPendingPointer();
    void showResultText(const QString &result);
    void showHintOrWarning();

    QLabel *warning_;
    PointerField *pointer_;
    QLabel *selection_;
    QLabel *hint_;
    QLabel *result_;
    QLabel *zoom_;
    QTimer *resultTimer_;
    FramePacer pointerPacer_;
    std::optional<QPoint> pendingPointer_;
    QString givenResult_;
    QString givenWarning_;
    std::optional<edit::Mode> shownMode_;
};

// The shortest time between two changes of the pointer's field during a drag: four frames,
// about 15 changes a second, which read as readily as more; each change costs a repaint of the
// window, as much as the rest of a move. Whole frames, so that it changes in the same repaint as
// the drag's feedback.
inline constexpr int PointerFrameMs = 4 * FrameMs;
// With no button held, where nothing else repaints, the field's change is a repaint of its own:
// while the pointer moves it changes about 8 times a second, and shows where the pointer is as
// soon as it rests for one or two frames, which is when its figures are read.
inline constexpr int PointerMotionMs = 8 * FrameMs;
inline constexpr int PointerRestMs = 2 * FrameMs;

// How long a command's result stays before the hint has the strip to itself again.
inline constexpr int ResultShownMs = 6000;

// What the status strip says of a selection: "2 elements, 1 link selected".
QString selectionText(const edit::Selection &selection);

// The hint of each mode.
QString modeHint(edit::Mode mode);

} // namespace app
