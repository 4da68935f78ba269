#include "edit/hit_test.h"

#include "platform/checked.h"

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

// The three tests of a link, written for kind 1. A kind-2 link runs them with the axes
// exchanged: its centres, and the point, are passed as (y, x).
std::uint8_t hitSegment(std::int32_t fx, std::int32_t fy, std::int32_t tx, std::int32_t ty,
                        const model::TSchemeLink &link, std::int32_t X, std::int32_t Y) {
    // The first and last segments are measured from the element's centre to the middle
    // segment, with the centre always as the lower bound.
    std::int32_t startY = add(fy, link.StartOffset);
    if (near(startY, Y) && Between(fx, link.MidCoord, X))
        return 1;
    std::int32_t endY = add(ty, link.EndOffset);
    if (near(link.MidCoord, X) && Between(startY, endY, Y))
        return 2;
    if (near(endY, Y) && Between(tx, link.MidCoord, X))
        return 3;
    return 0;
}

} // namespace

bool Between(std::int32_t lo, std::int32_t hi, std::int32_t v) {
    return lo < v && v < hi;
}

bool inElementSquare(const model::TSchemeElement &element, std::int32_t X, std::int32_t Y) {
    return sub(element.X, ElementHalf) <= X && X <= add(element.X, ElementHalf) &&
           sub(element.Y, ElementHalf) <= Y && Y <= add(element.Y, ElementHalf);
}

bool HitLink(EditorState &state, const model::Scheme &scheme, std::int32_t X, std::int32_t Y,
             std::uint8_t j) {
    state.SegmentHit = 0;
    const model::TSchemeLink &link = scheme.Links[j];
    const model::TSchemeElement &from = scheme.Elements[link.FromElement];
    const model::TSchemeElement &to = scheme.Elements[link.ToElement];
    if (link.Kind == model::KindHorizontalFirst)
        state.SegmentHit = hitSegment(from.X, from.Y, to.X, to.Y, link, X, Y);
    else if (link.Kind == model::KindVerticalFirst)
        state.SegmentHit = hitSegment(from.Y, from.X, to.Y, to.X, link, Y, X);
    return state.SegmentHit != 0;
}

} // namespace edit
