/*
 * Finds what lies under a press, leaving its place in CurElement and CurLink. A miss leaves both
 * at their table's count, but with no elements CurLink keeps its earlier value.
 */
#include "edit/press_scan.h"

#include "edit/hit_test.h"

namespace edit {

namespace {

Reached scanLinks(EditorState &state, const model::Scheme &scheme, model::Point at) {
    state.CurLink = 0;
    while (state.CurLink < scheme.LinkCount) {
        // Advanced before the test, so CurLink names the link being tested even if HitLink raises.
        state.CurLink = state.CurLink + 1;
        if (LinkSegment segment = HitLink(scheme, at, state.CurLink); segment != LinkSegment::None)
            return {Reached::Link, 0, state.CurLink, segment};
    }
    return {};
}

} // namespace

Reached scanPress(EditorState &state, const model::Scheme &scheme, model::Point at) {
    state.CurElement = 0;
    // Each element and each link is tested once, the links right after element 1.
    while (state.CurElement < scheme.ElementCount) {
        state.CurElement = state.CurElement + 1;
        if (inElementSquare(scheme.Elements[state.CurElement], at))
            return {Reached::Element, state.CurElement};
        // Only element 1 goes on to the links, so it wins over a link, while a link wins over
        // elements 2 and up.
        if (state.CurElement != 1)
            continue;
        if (Reached link = scanLinks(state, scheme, at); link.hit())
            return link;
    }
    return {};
}

} // namespace edit
