#include "edit/canvas_mouse.h"

#include "edit/press_scan.h"

namespace edit {

void CanvasMouse::press(MouseButton button, model::Point at) {
    EditorState &state = context_.state;
    state.Tracking = false;
    gesture_.reset();
    state.SegmentHit = LinkSegment::None;
    Reached reached = scanPress(state, context_.scheme, at);
    state.SegmentHit = reached.segment;
    bool left = reached.hit() && button == MouseButton::Left;
    if (left)
        gesture_ = startGesture(context_, reached, at);
    context_.windows.setPopupArmed(reached.hit());
    state.Tracking = left;
    if (!state.Tracking)
        context_.canvas.pen.mode = platform::PenMode::Copy;
}

void CanvasMouse::move(model::Point at) {
    if (gesture_)
        gesture_->move(at);
}

void CanvasMouse::release(model::Point at) {
    if (!gesture_)
        return;
    std::unique_ptr<Gesture> gesture = std::move(gesture_);
    try {
        gesture->release(at);
    } catch (...) {
        // A release that fails still ends the gesture.
        context_.state.Tracking = false;
        throw;
    }
}

void CanvasMouse::cancel() {
    if (!gesture_)
        return;
    std::unique_ptr<Gesture> gesture = std::move(gesture_);
    gesture->cancel();
}

} // namespace edit
