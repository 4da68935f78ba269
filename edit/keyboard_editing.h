#pragma once

#include "model/geometry.h"
#include "model/scheme.h"

#include <optional>

namespace edit {

// Where a picture placed from the keyboard goes: the first grid point, row by row from the top
// left of the visible part of the canvas, whose element square lies inside that part and
// overlaps the square of no element; none when the visible part has no such point.
std::optional<model::Point> freeGridPoint(const model::Scheme &scheme, model::Rect visible);

// The element after `current` among the targets of a link from `source` made with the keyboard:
// the elements after the source in table order, then those before it, the source itself last
// (a link to itself), wrapping round; `forward` false steps the other way. `current` 0 gives
// the first target.
int nextLinkTarget(const model::Scheme &scheme, int source, int current, bool forward);

// The link that a press on the centre of `from` and a release on the centre of `to` make in
// Add mode.
model::TSchemeLink linkBetweenCentres(const model::Scheme &scheme, int from, int to);

// Moves the middle segment of link `index` by (dx, dy) as a drag of that segment would: only
// the part across the segment counts, so a move along it changes nothing. False when nothing
// changed.
bool shiftMiddleSegment(model::Scheme &scheme, int index, std::int32_t dx, std::int32_t dy);

} // namespace edit
