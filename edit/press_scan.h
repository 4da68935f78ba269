#pragma once

#include "edit/editor_state.h"
#include "model/geometry.h"
#include "model/scheme.h"

namespace edit {

// What a press on the canvas reached.
struct Reached {
    enum What { Nothing, Element, Link };
    What what = Nothing;
    int element = 0;                         // the element pressed
    int link = 0;                            // the link pressed
    LinkSegment segment = LinkSegment::None; // and the segment of it

    bool hit() const { return what != Nothing; }
};

// The scan of a press, one pass: element 1, then links 1..LinkCount, then elements
// 2..ElementCount, the first hit ending it; with no elements nothing is tested, links
// included. CurElement and CurLink follow the scan as it goes, so they say where it stopped,
// also when a faulty link raises "Range check error" on the way.
Reached scanPress(EditorState &state, const model::Scheme &scheme, model::Point at);

} // namespace edit
