/*
 * Chooses the gesture for a left press and gives all gestures a shared start and ending. The base
 * constructor opens the history step before a derived constructor runs, so whatever the gesture
 * changes falls within that step.
 */
#include "edit/gesture.h"

#include "edit/band_select.h"
#include "edit/element_drag.h"
#include "edit/link_drag.h"
#include "edit/linking.h"

namespace edit {

namespace {

// An Add-mode press on a link: the button is held until its release, which makes nothing.
class HeldButton : public Gesture {
public:
    explicit HeldButton(const EditContext &context) : Gesture(context, StepKind::Link) {
        context_.canvas.pen.mode = platform::PenMode::Copy;
    }
    void move(model::Point) override {}
    // The tables are unchanged, so this commit adds no step to the history.
    void release(model::Point) override { step_.commit(); }
    void cancel() override { step_.rollback(); }
};

} // namespace

Gesture::Gesture(const EditContext &context, StepKind kind)
    : context_(context), step_(context.history, context.scheme, kind, &context.state.selection) {}

void Gesture::finish() {
    step_.commit();
    context_.controls.setSaveEnabled(true);
    context_.DrawScheme();
}

// Free canvas is tested before the mode, so a rubber band starts in Add mode too. Only the rubber
// band and the element move use adding.
std::unique_ptr<Gesture> startGesture(const EditContext &context, const Reached &reached,
                                      model::Point at, bool adding) {
    bool element = reached.what == Reached::Element;
    if (!reached.hit())
        return std::make_unique<BandSelect>(context, at, adding);
    if (context.state.Mode == Mode::Add) {
        if (element)
            return std::make_unique<LinkCreation>(context, at);
        return std::make_unique<HeldButton>(context);
    }
    if (element)
        return std::make_unique<ElementMove>(context, adding);
    return std::make_unique<LinkReroute>(context);
}

} // namespace edit
