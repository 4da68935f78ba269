#include "edit/keyboard_editing.h"

#include "edit/link_drag.h"
#include "edit/linking.h"
#include "platform/checked.h"

#include <cstdlib>

namespace edit {

using model::ElementHalf;
using model::GridStep;

namespace {

// Two element squares, bounds included, share a pixel when their centres lie closer than two
// squares apart on both axes.
bool overlapsAnElement(const model::Scheme &scheme, model::Point centre) {
    for (int i = 1; i <= scheme.ElementCount; ++i) {
        const model::TSchemeElement &element = scheme.Elements[i];
        std::int64_t dx = std::int64_t{element.X} - centre.x;
        std::int64_t dy = std::int64_t{element.Y} - centre.y;
        if (std::llabs(dx) <= 2 * ElementHalf && std::llabs(dy) <= 2 * ElementHalf)
            return true;
    }
    return false;
}

// The first multiple of the grid step at or above v.
std::int32_t gridAtOrAbove(std::int32_t v) {
    std::int32_t down = v - ((v % GridStep) + GridStep) % GridStep;
    return down == v ? v : down + GridStep;
}

} // namespace

std::optional<model::Point> freeGridPoint(const model::Scheme &scheme, model::Rect visible) {
    // The square's pixels run from centre - 16 to centre + 16, both included, so the centre
    // stays 16 inside the half-open visible box on the left and top and 17 on the right and
    // bottom.
    std::int32_t firstX = gridAtOrAbove(visible.x1 + ElementHalf);
    std::int32_t firstY = gridAtOrAbove(visible.y1 + ElementHalf);
    for (std::int32_t y = firstY; y + ElementHalf < visible.y2; y += GridStep)
        for (std::int32_t x = firstX; x + ElementHalf < visible.x2; x += GridStep)
            if (!overlapsAnElement(scheme, {x, y}))
                return model::Point{x, y};
    return std::nullopt;
}

int nextLinkTarget(const model::Scheme &scheme, int source, int current, bool forward) {
    int count = scheme.ElementCount;
    if (count == 0)
        return 0;
    // Positions 1..count in the target order: source + 1, ..., count, 1, ..., source.
    auto position = [&](int element) { return (element - source + count - 1) % count + 1; };
    auto element = [&](int pos) { return (source + pos - 1) % count + 1; };
    if (current == 0)
        return element(forward ? 1 : count);
    int pos = position(current);
    int next = forward ? pos % count + 1 : (pos + count - 2) % count + 1;
    return element(next);
}

model::TSchemeLink linkBetweenCentres(const model::Scheme &scheme, int from, int to) {
    const model::TSchemeElement &source = scheme.Elements[from];
    const model::TSchemeElement &target = scheme.Elements[to];
    return newLink(scheme, from, to, {source.X, source.Y}, {target.X, target.Y});
}

bool shiftMiddleSegment(model::Scheme &scheme, int index, std::int32_t dx, std::int32_t dy) {
    model::TSchemeLink &link = scheme.Links[index];
    if (link.Kind != model::KindHorizontalFirst && link.Kind != model::KindVerticalFirst)
        return false;
    bool vertical = link.Kind == model::KindHorizontalFirst;
    std::int32_t across = vertical ? dx : dy;
    if (across == 0)
        return false;
    std::int32_t moved = platform::add(static_cast<std::int32_t>(link.MidCoord), across);
    model::Point at = vertical ? model::Point{moved, 0} : model::Point{0, moved};
    LinkSegment segment = LinkSegment::Middle;
    rerouteLink(link, segment, scheme.Elements[link.FromElement], scheme.Elements[link.ToElement],
                at);
    return true;
}

} // namespace edit
