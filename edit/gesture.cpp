#include "edit/gesture.h"

#include "edit/element_drag.h"
#include "edit/link_drag.h"
#include "edit/linking.h"

namespace edit {

namespace {

bool grabbedLink(const EditorState &state) {
    return state.SegmentHit != 0;
}

} // namespace

void moveCanvas(EditContext &context, std::int32_t X, std::int32_t Y) {
    EditorState &state = context.state;
    if (!state.Tracking)
        return;
    if (state.Mode == ModeAdd) {
        if (!grabbedLink(state))
            moveLinking(context, X, Y);
    } else if (grabbedLink(state)) {
        moveLinkDrag(context, X, Y);
    } else {
        moveElementDrag(context, X, Y);
    }
}

void releaseCanvas(EditContext &context, std::int32_t X, std::int32_t Y) {
    EditorState &state = context.state;
    if (!state.Tracking)
        return;
    if (state.Mode == ModeAdd) {
        // An Add-mode press on a link started no link; its release only ends the gesture.
        if (grabbedLink(state)) {
            state.Tracking = false;
            return;
        }
        releaseLinking(context, X, Y);
    } else if (grabbedLink(state)) {
        releaseLinkDrag(context);
    } else {
        releaseElementDrag(context, X, Y);
    }
    endGesture(context);
}

void endGesture(EditContext &context) {
    context.windows.setSaveEnabled(true);
    context.state.Tracking = false;
    context.DrawScheme();
}

} // namespace edit
