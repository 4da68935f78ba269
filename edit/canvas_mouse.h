#pragma once

#include "edit/edit_context.h"
#include "edit/gesture.h"
#include "model/geometry.h"

#include <memory>

namespace edit {

// What a Move-mode press does to the selection. On free canvas it clears it, unless adding
// (Shift or Ctrl held). On an element or a link it selects just that, unless adding, where it
// adds or removes it; an element already selected keeps the whole selection, so that a drag
// moves all of it. True when what the press reached is selected afterwards.
bool selectPressed(Selection &selection, const Reached &reached, bool adding);

// The mouse on the canvas: every press runs the press scan, and a left press that hit starts
// the one gesture that its mode and its hit call for; moves and releases go to that gesture.
class CanvasMouse {
public:
    explicit CanvasMouse(const EditContext &context) : context_(context) {}

    // A press with any button: the scan leaves what it reached, the popup menu is armed
    // exactly when the press hit, and a left press that hit starts a gesture. In Move mode the
    // press also chooses the selection (see selectPressed), a left press on free canvas starts
    // a rubber band, and a left press that removed an element or a link from the selection
    // starts nothing. Another press during a gesture drops it first.
    void press(MouseButton button, model::Point at, bool adding = false);
    // Without a gesture in progress, moves and releases do nothing.
    void move(model::Point at);
    // The release of any button ends the gesture.
    void release(model::Point at);
    // Ends the gesture in progress with no change; without one nothing happens.
    void cancel();
    // Ends the gesture in progress without its release steps, keeping what it changed so far
    // as a step of its own; the pen goes back to copy mode.
    void drop();

    // A gesture of a left press on the canvas is in progress.
    bool Tracking() const { return gesture_ != nullptr; }
    // The gesture in progress; none without one.
    const Gesture *gesture() const { return gesture_.get(); }

private:
    // The one place a gesture begins and ends.
    void track(std::unique_ptr<Gesture> gesture);
    std::unique_ptr<Gesture> untrack();

    EditContext context_;
    std::unique_ptr<Gesture> gesture_;
};

} // namespace edit
