#include "edit/canvas_mouse.h"

#include "edit/press_scan.h"

namespace edit {

void CanvasMouse::press(MouseButton button, model::Point at) {
    EditorState &state = context_.state;
    untrack();
    state.SegmentHit = LinkSegment::None;
    Reached reached = scanPress(state, context_.scheme, at);
    state.SegmentHit = reached.segment;
    if (reached.hit() && button == MouseButton::Left)
        track(startGesture(context_, reached, at));
    context_.controls.setPopupArmed(reached.hit());
    if (!Tracking())
        context_.canvas.pen.mode = platform::PenMode::Copy;
}

void CanvasMouse::move(model::Point at) {
    if (gesture_)
        gesture_->move(at);
}

// A release that fails still ends the gesture.
void CanvasMouse::release(model::Point at) {
    if (std::unique_ptr<Gesture> gesture = untrack())
        gesture->release(at);
}

void CanvasMouse::cancel() {
    if (std::unique_ptr<Gesture> gesture = untrack())
        gesture->cancel();
}

void CanvasMouse::drop() {
    if (untrack())
        context_.canvas.pen.mode = platform::PenMode::Copy;
}

void CanvasMouse::track(std::unique_ptr<Gesture> gesture) {
    gesture_ = std::move(gesture);
}

std::unique_ptr<Gesture> CanvasMouse::untrack() {
    return std::move(gesture_);
}

} // namespace edit
