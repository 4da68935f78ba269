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
    explicit HeldButton(const EditContext &context) : context_(context) {
        context_.canvas.pen.mode = platform::PenMode::Copy;
    }
    void move(model::Point) override {}
    void release(model::Point) override { context_.state.Tracking = false; }
    void cancel() override { context_.state.Tracking = false; }

private:
    EditContext context_;
};

} // namespace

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
        return std::make_unique<ElementMove>(context);
    return std::make_unique<LinkReroute>(context);
}

void endGesture(const EditContext &context) {
    context.windows.setSaveEnabled(true);
    context.state.Tracking = false;
    context.DrawScheme();
}

} // namespace edit
