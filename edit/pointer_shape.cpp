/*
 * Chooses the pointer shape by running the press scan itself, so the shape agrees with what a
 * press would grab.
 */
#include "edit/pointer_shape.h"

#include "edit/press_scan.h"
#include "platform/run_error.h"

namespace edit {

namespace {

// A link of the first kind starts and ends horizontally; one of the second, vertically.
bool horizontal(int kind, LinkSegment segment) {
    bool outer = segment != LinkSegment::Middle;
    // Holds for the outer segments of a horizontal-first link and, as false == false, for the
    // middle one of a vertical-first link.
    return (kind == model::KindHorizontalFirst) == outer;
}

} // namespace

PointerShape pointerShape(const EditorState &state, const model::Scheme &scheme, model::Point at) {
    if (state.Mode == Mode::Add)
        return PointerShape::Cross;
    // scanPress writes CurElement and CurLink, so it runs on a copy and the caller's state stays
    // untouched.
    EditorState scan = state;
    Reached reached;
    try {
        reached = scanPress(scan, scheme, at);
    } catch (const platform::RunError &) {
        return PointerShape::Arrow;
    }
    switch (reached.what) {
    case Reached::Nothing:
        return PointerShape::Arrow;
    case Reached::Element:
        return PointerShape::MoveAll;
    case Reached::Link:
        break;
    }
    int kind = scheme.Links[reached.link].Kind;
    // Any other kind gives no direction for its segments, so neither resize shape would fit.
    if (kind != model::KindHorizontalFirst && kind != model::KindVerticalFirst)
        return PointerShape::MoveAll;
    return horizontal(kind, reached.segment) ? PointerShape::ResizeUpDown
                                             : PointerShape::ResizeSideways;
}

} // namespace edit
