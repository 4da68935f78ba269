#include "edit/press_scan.h"

#include "edit/element_drag.h"
#include "edit/hit_test.h"
#include "edit/link_drag.h"
#include "edit/linking.h"

namespace edit {

namespace {

bool scanLinks(EditorState &state, const model::Scheme &scheme, std::int32_t X, std::int32_t Y) {
    state.CurLink = 0;
    while (state.CurLink < scheme.LinkCount) {
        state.CurLink = state.CurLink + 1;
        if (HitLink(state, scheme, X, Y, state.CurLink))
            return true;
    }
    return false;
}

void startGesture(EditContext &context, PressHit hit, std::int32_t X, std::int32_t Y) {
    bool element = hit == PressHit::Element;
    if (context.state.Mode == ModeAdd) {
        // A press whose scan found a link starts no link: its release makes nothing.
        if (element)
            startLinking(context, X, Y);
        else
            context.canvas.pen.mode = platform::PenMode::Copy;
        return;
    }
    if (element)
        startElementDrag(context);
    else
        startLinkDrag(context.canvas);
}

} // namespace

PressHit scanPress(EditorState &state, const model::Scheme &scheme, std::int32_t X,
                   std::int32_t Y) {
    state.CurElement = 0;
    state.SegmentHit = 0;
    // The links are scanned again after every element that misses; only the first scan,
    // after element 1, can find anything.
    while (state.CurElement < scheme.ElementCount) {
        state.CurElement = state.CurElement + 1;
        if (inElementSquare(scheme.Elements[state.CurElement], X, Y))
            return PressHit::Element;
        if (scanLinks(state, scheme, X, Y))
            return PressHit::Link;
    }
    return PressHit::Nothing;
}

void pressCanvas(EditContext &context, MouseButton Button, std::int32_t X, std::int32_t Y) {
    EditorState &state = context.state;
    state.Tracking = false;
    PressHit hit = scanPress(state, context.scheme, X, Y);
    bool gesture = hit != PressHit::Nothing && Button == MouseButton::Left;
    if (gesture)
        startGesture(context, hit, X, Y);
    context.windows.setPopupArmed(hit != PressHit::Nothing);
    state.Tracking = gesture;
    if (!state.Tracking)
        context.canvas.pen.mode = platform::PenMode::Copy;
}

} // namespace edit
