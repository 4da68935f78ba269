#include "edit/hit_test.h"

#include "platform/checked.h"

#include <algorithm>

namespace edit {

using model::ElementHalf;
using model::LinkTolerance;
using platform::abs;
using platform::add;
using platform::sub;

namespace {

bool near(std::int32_t line, std::int32_t v) {
    return abs(sub(line, v)) <= LinkTolerance;
}

// A segment runs either way between its two ends, so either may be the lower bound.
bool along(std::int32_t end1, std::int32_t end2, std::int32_t v) {
    return Between(std::min(end1, end2), std::max(end1, end2), v);
}

// The three tests of a link, written for kind 1. A kind-2 link runs them with the axes
// exchanged: its centres, and the point, are passed as (y, x).
LinkSegment hitSegment(std::int32_t fx, std::int32_t fy, std::int32_t tx, std::int32_t ty,
                       const model::TSchemeLink &link, std::int32_t X, std::int32_t Y) {
    // The first and last segments are measured from the element's centre to the middle
    // segment, the ends themselves excluded.
    std::int32_t startY = add(fy, link.StartOffset);
    if (near(startY, Y) && along(fx, link.MidCoord, X))
        return LinkSegment::First;
    std::int32_t endY = add(ty, link.EndOffset);
    if (near(link.MidCoord, X) && along(startY, endY, Y))
        return LinkSegment::Middle;
    if (near(endY, Y) && along(tx, link.MidCoord, X))
        return LinkSegment::Last;
    return LinkSegment::None;
}

} // namespace

bool Between(std::int32_t lo, std::int32_t hi, std::int32_t v) {
    return lo < v && v < hi;
}

bool inElementSquare(const model::TSchemeElement &element, model::Point at) {
    // Each bound is worked out only when the one before it holds.
    return sub(element.X, ElementHalf) <= at.x && at.x <= add(element.X, ElementHalf) &&
           sub(element.Y, ElementHalf) <= at.y && at.y <= add(element.Y, ElementHalf);
}

LinkSegment HitLink(const model::Scheme &scheme, model::Point at, std::uint8_t j) {
    const model::TSchemeLink &link = scheme.Links[j];
    const model::TSchemeElement &from = scheme.Elements[link.FromElement];
    const model::TSchemeElement &to = scheme.Elements[link.ToElement];
    if (link.Kind == model::KindHorizontalFirst)
        return hitSegment(from.X, from.Y, to.X, to.Y, link, at.x, at.y);
    if (link.Kind == model::KindVerticalFirst)
        return hitSegment(from.Y, from.X, to.Y, to.X, link, at.y, at.x);
    return LinkSegment::None;
}

} // namespace edit
