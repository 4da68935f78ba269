#pragma once

#include "edit/editor_state.h"
#include "model/scheme.h"

#include <cstdint>

namespace edit {

// True when lo < v < hi. Both bounds are strict and used as given: when lo >= hi nothing
// lies between them.
bool Between(std::int32_t lo, std::int32_t hi, std::int32_t v);

// Whether (X, Y) lies in the element's square, all four bounds included.
bool inElementSquare(const model::TSchemeElement &element, std::int32_t X, std::int32_t Y);

// The hit test of the point against link j: leaves in SegmentHit the segment it hit (1, 2
// or 3) or 0, and returns whether it hit. A link end outside 1..20 raises "Range check
// error".
bool HitLink(EditorState &state, const model::Scheme &scheme, std::int32_t X, std::int32_t Y,
             std::uint8_t j);

} // namespace edit
