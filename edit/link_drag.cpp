#include "edit/link_drag.h"

#include "edit/hit_test.h"
#include "platform/checked.h"
#include "render/scheme_painter.h"

namespace edit {

using model::BandHalf;
using platform::add;
using platform::sub;

namespace {

// The rows of the re-routing table, written for kind 1; a kind-2 link runs them with the
// axes exchanged: acrossMiddle is the pointer's coordinate across the middle segment,
// acrossEnds the one across the first and last segments.
void reroute(model::TSchemeLink &link, UInt8 &SegmentHit, std::int32_t fromCentre,
             std::int32_t toCentre, std::int32_t acrossMiddle, std::int32_t acrossEnds,
             std::uint8_t otherKind) {
    if (SegmentHit == 2) {
        link.MidCoord = acrossMiddle;
        return;
    }
    std::int32_t centre = SegmentHit == 1 ? fromCentre : toCentre;
    if (Between(sub(centre, BandHalf), add(centre, BandHalf), acrossEnds)) {
        std::int32_t offset = sub(acrossEnds, centre);
        (SegmentHit == 1 ? link.StartOffset : link.EndOffset) = offset;
        return;
    }
    // Out of the band: the middle segment of the other kind runs at the pointer, and both
    // ends meet the elements at their centres.
    link.MidCoord = acrossEnds;
    link.StartOffset = 0;
    link.EndOffset = 0;
    link.Kind = otherKind;
    SegmentHit = 2;
}

} // namespace

void rerouteLink(model::TSchemeLink &link, UInt8 &SegmentHit, const model::TSchemeElement &from,
                 const model::TSchemeElement &to, std::int32_t X, std::int32_t Y) {
    model::TSchemeLink next = link;
    UInt8 segment = SegmentHit;
    if (link.Kind == model::KindHorizontalFirst)
        reroute(next, segment, from.Y, to.Y, X, Y, model::KindVerticalFirst);
    else
        reroute(next, segment, from.X, to.X, Y, X, model::KindHorizontalFirst);
    link = next;
    SegmentHit = segment;
}

void startLinkDrag(platform::Canvas &canvas) {
    canvas.pen.mode = platform::PenMode::NotXor;
    canvas.pen.color = platform::Black;
}

void moveLinkDrag(EditContext &context, std::int32_t X, std::int32_t Y) {
    model::Scheme &scheme = context.scheme;
    model::TSchemeLink &link = scheme.Links[context.state.CurLink];
    render::DrawSchemeLink(context.canvas, scheme, link);
    rerouteLink(link, context.state.SegmentHit, scheme.Elements[link.FromElement],
                scheme.Elements[link.ToElement], X, Y);
    render::DrawSchemeLink(context.canvas, scheme, link);
}

void releaseLinkDrag(EditContext &context) {
    model::Scheme &scheme = context.scheme;
    render::DrawSchemeLink(context.canvas, scheme, scheme.Links[context.state.CurLink]);
    context.canvas.pen.mode = platform::PenMode::Copy;
}

} // namespace edit
