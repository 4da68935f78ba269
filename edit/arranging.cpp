/*
 * Moves, aligns and spreads elements by rewriting their centre coordinates. Each operation works
 * on a copy of the scheme and assigns it back at the end, so a failure on the way leaves the
 * scheme as it was. Aligning and spreading share one path: pick the axis, work out grid values in
 * 64 bits, then store them through place.
 */
#include "edit/arranging.h"

#include "edit/element_drag.h"
#include "platform/checked.h"

#include <algorithm>

namespace edit {

using platform::add;

namespace {

// Returns a reference, so the same choice of axis serves both reading and storing.
std::int32_t &coordinate(model::TSchemeElement &element, bool across) {
    return across ? element.X : element.Y;
}

bool acrossOf(Alignment alignment) {
    return alignment == Alignment::Left || alignment == Alignment::Centre ||
           alignment == Alignment::Right;
}

// Sets one coordinate of each element; all are worked out before any is stored.
void place(model::Scheme &scheme, const std::vector<int> &elements, bool across,
           const std::vector<std::int32_t> &values) {
    // values[i] belongs to elements[i], so both lists must have the same order and length.
    model::Scheme next = scheme;
    for (std::size_t i = 0; i < elements.size(); ++i)
        coordinate(next.Elements[elements[i]], across) = values[i];
    scheme = next;
}

} // namespace

void moveElements(model::Scheme &scheme, const std::vector<int> &elements, model::Point by) {
    model::Scheme next = scheme;
    for (int index : elements) {
        model::TSchemeElement &element = next.Elements[index];
        // add raises on overflow, which is why the sums go into the copy.
        element.X = add(element.X, by.x);
        element.Y = add(element.Y, by.y);
    }
    scheme = next;
}

bool alignElements(model::Scheme &scheme, const Selection &selection, Alignment alignment) {
    std::vector<int> elements = selection.elements();
    if (elements.size() < 2)
        return false;
    bool across = acrossOf(alignment);
    // In 64 bits the distance between two 32-bit coordinates cannot overflow.
    std::int64_t low = INT64_MAX, high = INT64_MIN;
    for (int index : elements) {
        std::int64_t v = coordinate(scheme.Elements[index], across);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    // Left and Top keep the lowest centre. For Centre, 10 and 25 give 10 + 15 / 2 = 17 before
    // snapping.
    std::int64_t line = low;
    if (alignment == Alignment::Centre || alignment == Alignment::Middle)
        line = low + (high - low) / 2;
    else if (alignment == Alignment::Right || alignment == Alignment::Bottom)
        line = high;
    std::int32_t snapped = snapToGrid(static_cast<std::int32_t>(line));
    place(scheme, elements, across, std::vector<std::int32_t>(elements.size(), snapped));
    return true;
}

bool distributeElements(model::Scheme &scheme, const Selection &selection, Spread spread) {
    std::vector<int> elements = selection.elements();
    if (elements.size() < 3)
        return false;
    bool across = spread == Spread::Horizontally;
    // Sorting by position keeps elements from changing places; the stable sort leaves equal ones
    // in their listed order.
    std::stable_sort(elements.begin(), elements.end(), [&](int a, int b) {
        return coordinate(scheme.Elements[a], across) < coordinate(scheme.Elements[b], across);
    });
    std::int64_t first = coordinate(scheme.Elements[elements.front()], across);
    std::int64_t last = coordinate(scheme.Elements[elements.back()], across);
    std::int64_t gaps = static_cast<std::int64_t>(elements.size()) - 1;
    std::vector<std::int32_t> values;
    for (std::int64_t i = 0; i <= gaps; ++i) {
        // Multiplying before dividing keeps rounding from adding up: four elements from 0 to 100
        // get 0, 33, 66 and 100. The outermost two are snapped as well.
        std::int64_t share = first + (last - first) * i / gaps;
        values.push_back(snapToGrid(static_cast<std::int32_t>(share)));
    }
    place(scheme, elements, across, values);
    return true;
}

} // namespace edit
