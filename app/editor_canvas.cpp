// Editing on the canvas: the mouse's gestures and deleting.
#include "app/editor.h"

#include "edit/deleting.h"

namespace app {

namespace {

edit::StepKind gestureStep(const edit::EditorState &state) {
    if (state.Mode == edit::Mode::Add)
        return edit::StepKind::Link;
    return state.SegmentHit == edit::LinkSegment::None ? edit::StepKind::Move
                                                       : edit::StepKind::Reroute;
}

} // namespace

// A press during a gesture drops it; what it changed so far is a step of its own.
void Editor::canvasPressed(MouseButton button, model::Point at) {
    dispatch([&] {
        endPendingGesture();
        mouse_.press(button, at);
        if (state_.Tracking) {
            gestureStart_ = document_.scheme;
            gestureKind_ = gestureStep(state_);
        }
    });
}

void Editor::canvasMoved(model::Point at) {
    dispatch([&] { mouse_.move(at); });
}

// The whole drag, from its press to this release, is one step.
void Editor::canvasReleased(MouseButton, model::Point at) {
    dispatch([&] {
        if (!gestureStart_) {
            mouse_.release(at);
            return;
        }
        const model::Scheme before = *gestureStart_;
        gestureStart_.reset();
        changeTables(gestureKind_, before, [&] { mouse_.release(at); });
    });
}

void Editor::cancelGesture() {
    dispatch([this] {
        mouse_.cancel();
        gestureStart_.reset();
    });
}

void Editor::deleteSelection() {
    dispatch([this] {
        endPendingGesture();
        changeTables(edit::StepKind::Delete, document_.scheme,
                     [this] { edit::deleteSelection(editing_); });
    });
}

} // namespace app
