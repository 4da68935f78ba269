#pragma once

#include "edit/selection.h"
#include "model/fragment.h"
#include "model/geometry.h"
#include "model/scheme.h"

#include <optional>
#include <string>

namespace edit {

// The selected elements in index order and the links whose two ends are both selected, in
// index order, their ends numbered within the fragment. Selected links with an end outside
// the selection stay behind.
model::Fragment copyFragment(const model::Scheme &scheme, const Selection &selection);

// How far a paste moves the fragment from where it was: one grid step right and down, or, with
// the pointer over the canvas, so that the middle of its elements' centres lands on the grid
// point nearest the pointer.
model::Point pasteOffset(const model::Fragment &fragment, std::optional<model::Point> pointer);

// "The scheme can take 2 more elements and 5 more links; the fragment has 3 elements and
// 1 link"
std::string pasteRefusal(const model::Scheme &scheme, const model::Fragment &fragment);

// Appends the fragment moved by the offset, each element's centre on the grid point nearest
// where it lands, the links' middle segments moved with them, their ends renumbered after the
// elements in use; picture names are kept as they are. Returns the new items as the
// selection. When the tables cannot hold it all, raises pasteRefusal's message; a coordinate
// past the integers raises "Integer overflow"; either way nothing changes.
Selection pasteFragment(model::Scheme &scheme, const model::Fragment &fragment, model::Point by);

} // namespace edit
