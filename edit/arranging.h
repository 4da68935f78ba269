#pragma once

#include "edit/selection.h"
#include "model/geometry.h"
#include "model/scheme.h"

#include <vector>

namespace edit {

// Moves the elements by an offset; their links keep their fields, as when one element moves.
// A centre that would leave the 32-bit range raises "Integer overflow" before anything moves.
void moveElements(model::Scheme &scheme, const std::vector<int> &elements, model::Point by);

// One arrow key's move of the selected elements: one grid step.
inline constexpr std::int32_t NudgeStep = model::GridStep;

enum class Alignment { Left, Centre, Right, Top, Middle, Bottom };
enum class Spread { Horizontally, Vertically };

// Lines the selected elements up on the grid: their centres go to the grid line nearest the
// leftmost centre, the middle of the outermost ones, the rightmost, and so on; the other
// coordinate stays. Needs two elements or more; false, changing nothing, with fewer.
bool alignElements(model::Scheme &scheme, const Selection &selection, Alignment alignment);

// Spaces the selected elements evenly between the outermost two along one axis, each centre
// on the grid line nearest its share; the order along the axis stays, ties in index order.
// Needs three elements or more; false, changing nothing, with fewer.
bool distributeElements(model::Scheme &scheme, const Selection &selection, Spread spread);

} // namespace edit
