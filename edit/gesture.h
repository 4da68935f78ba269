#pragma once

#include "edit/edit_context.h"
#include "edit/press_scan.h"
#include "edit/transaction.h"
#include "model/geometry.h"

#include <memory>
#include <optional>

namespace edit {

// A drag on the canvas that a left press started. It opens its step of the history at the
// press, draws its own feedback and sets the pen for it, and ends in exactly one release,
// which commits the step, or cancel, which rolls it back. Destroyed before either, as the next
// press drops it, it keeps what it changed so far as a step of its own.
class Gesture {
public:
    Gesture(const EditContext &context, StepKind kind);
    virtual ~Gesture() = default;

    // The pointer moved: the feedback follows it.
    virtual void move(model::Point at) = 0;
    // A button was released: the feedback goes and the gesture makes its change.
    virtual void release(model::Point at) = 0;
    // The gesture ends with no change: the feedback goes, the pen is back in copy mode where
    // the gesture changed it, and the tables and the selection are as the press left them.
    virtual void cancel() = 0;

    // The pointer position last drawn as feedback, for a gesture whose feedback follows the
    // pointer.
    virtual std::optional<model::Point> lastDrawn() const { return std::nullopt; }
    StepKind kind() const { return step_.kind(); }
    // The scheme as a release at the pointer would leave it, for the live links drawn over
    // the canvas; false for a gesture that moves no element.
    virtual bool preview(model::Scheme &) const { return false; }
    // The box a rubber band spans, between the press and the pointer; none for the others.
    virtual std::optional<model::Rect> band() const { return std::nullopt; }

protected:
    // The common ending of a gesture that changed the scheme: its step kept, Save enabled, a
    // full repaint.
    void finish();

    EditContext context_;
    Transaction step_;
};

// The gesture of the mode for what a left press reached: an element move, a link re-route, a
// rubber band on free canvas, a link creation, or, for an Add-mode press on a link, a held
// button that makes nothing. Adding (Shift or Ctrl held) makes a rubber band add to the
// selection, and an element click that does not move keep the selection it added to.
std::unique_ptr<Gesture> startGesture(const EditContext &context, const Reached &reached,
                                      model::Point at, bool adding = false);

} // namespace edit
