#pragma once

#include "edit/editor_state.h"
#include "model/geometry.h"
#include "model/scheme.h"

#include <cstdint>

namespace edit {

// True when lo < v < hi. Both bounds are strict and used as given: when lo >= hi nothing
// lies between them.
bool Between(std::int32_t lo, std::int32_t hi, std::int32_t v);

// Whether the point lies in the element's square, all four bounds included.
bool inElementSquare(const model::TSchemeElement &element, model::Point at);

// The segment of link j that the point hits, first, middle, last, in that order of tests; None
// when it hits none. A point hits a segment within 4 pixels across it and strictly between
// its two ends along it, whichever way the segment runs. A link end outside 1..20 raises "Range
// check error".
LinkSegment HitLink(const model::Scheme &scheme, model::Point at, std::uint8_t j);

} // namespace edit
