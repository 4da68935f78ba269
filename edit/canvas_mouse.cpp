/*
 * Turns mouse events on the canvas into selection changes and at most one running gesture. A press
 * ends any earlier gesture, scans for what lies under the pointer, updates the selection in Move
 * mode and may start a new gesture, which then receives the moves and the release. The gesture is
 * owned here until untrack hands it out.
 */
#include "edit/canvas_mouse.h"

#include "edit/press_scan.h"

namespace edit {

bool selectPressed(Selection &selection, const Reached &reached, bool adding) {
    switch (reached.what) {
    case Reached::Nothing:
        if (!adding)
            selection.clear();
        return false;
    case Reached::Element:
        if (adding)
            selection.toggleElement(reached.element);
        else if (!selection.hasElement(reached.element)) {
            selection.clear();
            selection.setElement(reached.element, true);
        }
        return selection.hasElement(reached.element);
    case Reached::Link:
        if (adding) {
            selection.toggleLink(reached.link);
        } else {
            // Unlike a selected element, a link that is already selected does not keep the rest of
            // the selection.
            selection.clear();
            selection.setLink(reached.link, true);
        }
        return selection.hasLink(reached.link);
    }
    return false;
}

void CanvasMouse::press(MouseButton button, model::Point at, bool adding) {
    EditorState &state = context_.state;
    untrack();
    state.SegmentHit = LinkSegment::None;
    Reached reached = scanPress(state, context_.scheme, at);
    state.SegmentHit = reached.segment;
    bool leftButton = button == MouseButton::Left;
    bool left = reached.hit() && leftButton;
    if (state.Mode == Mode::Move) {
        bool selected = selectPressed(state.selection, reached, adding);
        // A press that has just toggled its target off must not start a drag.
        left = left && selected;
        if (!reached.hit() && leftButton)
            track(startGesture(context_, reached, at, adding));
    }
    if (left)
        track(startGesture(context_, reached, at, adding));
    context_.controls.setPopupArmed(reached.hit());
    // Only a gesture that began on a hit keeps the pen mode it was given.
    if (!Tracking() || !reached.hit())
        context_.canvas.pen.mode = platform::PenMode::Copy;
}

void CanvasMouse::move(model::Point at) {
    if (gesture_)
        gesture_->move(at);
}

// A release that fails still ends the gesture.
void CanvasMouse::release(model::Point at) {
    // The gesture is taken out first, so Tracking() is already false while its release runs.
    if (std::unique_ptr<Gesture> gesture = untrack())
        gesture->release(at);
}

void CanvasMouse::cancel() {
    if (std::unique_ptr<Gesture> gesture = untrack())
        gesture->cancel();
}

void CanvasMouse::drop() {
    // The gesture is destroyed within the condition, before the pen mode is set.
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
