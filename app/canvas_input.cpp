/*
 * Carries the mouse's events and the commands on the selection to the editing functions, and
 * redraws the canvas. Press, move and release go to mouse_, while commands go through run, which
 * first drops a gesture in progress. Both work on the same editing_, which ties together the
 * state, the tables, the history and the painter and calls back into DrawScheme.
 */
#include "app/canvas_input.h"

#include "app/error_box.h"
#include "app/error_explanation.h"
#include "app/palette.h"
#include "edit/deleting.h"
#include "edit/transaction.h"
#include "render/scheme_painter.h"

namespace app {

// Members are initialised in the order the class declares them, and that order matters: painter_
// is built on bitmap_, editing_ from state_ and painter_, and mouse_ on editing_. The callback
// holds this, so the object must stay where it is.
CanvasInput::CanvasInput(model::Scheme &tables, edit::History &history, EditorWindow window,
                         SharedImage &image)
    : tables_(tables), window_(window), image_(image),
      bitmap_(model::CanvasWidth, model::CanvasHeight), editing_{state_,
                                                                 tables,
                                                                 history,
                                                                 painter_,
                                                                 window.dialogs,
                                                                 window.canvas,
                                                                 [this] { DrawScheme(); }} {}

// A press during a gesture drops it; what it changed so far is a step of its own.
void CanvasInput::press(edit::MouseButton button, model::Point at, bool adding) {
    mouse_.press(button, at, adding);
}

void CanvasInput::move(model::Point at) {
    // Kept without a gesture too, since paste reads it later; pointerLeft clears it.
    pointer_ = at;
    mouse_.move(at);
}

// The whole drag, from its press to this release, is one step.
void CanvasInput::release(model::Point at) {
    // Noted before the release does its work, so that the scene is already set if that work fails.
    if (state_.Mode == edit::Mode::Add)
        noteErrorScene({ErrorScene::Doing::Linking, {}});
    mouse_.release(at);
}

void CanvasInput::deleteSelection() {
    run([&] { edit::deleteSelection(editing_); });
}

void CanvasInput::escape() {
    // Does not go through run, which would drop the gesture and keep its changes; Esc has to take
    // them back.
    if (Tracking())
        mouse_.cancel();
    else
        edit::clearSelection(editing_);
}

void CanvasInput::selectAll() {
    run([&] { edit::selectEverything(editing_); });
}

void CanvasInput::showSelection(const edit::Selection &selection) {
    state_.selection = selection;
    // The selection may name elements or links that the present tables no longer hold.
    state_.selection.keepWithin(tables_);
}

Overlay CanvasInput::overlay() const {
    Overlay overlay = selectionOverlay(tables_, state_.selection, mouse_.gesture());
    // The target is checked at each call, because the table may have changed since the link was
    // begun.
    if (linking_ && linking_->target >= 1 && linking_->target <= tables_.ElementCount)
        markLinkTarget(overlay, tables_.Elements[linking_->target]);
    return overlay;
}

void CanvasInput::place(Palette &palette, model::Point at) {
    mouse_.drop();
    noteErrorScene({ErrorScene::Doing::Placing, {}});
    // Opened before the palette changes the tables, so that the change falls within the step. The
    // commit comes before the test of placed and so closes the step on both paths.
    edit::Transaction step(editing_.history, tables_, edit::StepKind::Place, &state_.selection);
    bool placed = palette.placeOn(tables_, state_.selection, at);
    step.commit();
    if (!placed)
        return;
    window_.canvas.setSaveEnabled(true);
    DrawScheme();
}

void CanvasInput::DrawScheme() {
    // Starts empty at each redraw and is shown once the drawing is finished.
    render::Reports reports;
    render::DrawScheme(painter_, tables_, {window_.controls.gridChecked()}, *image_.image,
                       image_.failures, reports);
    showReports(window_.dialogs, reports);
}

edit::PointerShape CanvasInput::pointerShape(model::Point at) const {
    return edit::pointerShape(state_, tables_, at);
}

} // namespace app
