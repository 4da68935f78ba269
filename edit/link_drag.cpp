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
void reroute(model::TSchemeLink &link, LinkSegment &SegmentHit, std::int32_t fromCentre,
             std::int32_t toCentre, std::int32_t acrossMiddle, std::int32_t acrossEnds,
             std::uint8_t otherKind) {
    if (SegmentHit == LinkSegment::Middle) {
        link.MidCoord = acrossMiddle;
        return;
    }
    bool first = SegmentHit == LinkSegment::First;
    std::int32_t centre = first ? fromCentre : toCentre;
    if (Between(sub(centre, BandHalf), add(centre, BandHalf), acrossEnds)) {
        std::int32_t offset = sub(acrossEnds, centre);
        (first ? link.StartOffset : link.EndOffset) = offset;
        return;
    }
    // Out of the band: the middle segment of the other kind runs at the pointer, and both
    // ends meet the elements at their centres.
    link.MidCoord = acrossEnds;
    link.StartOffset = 0;
    link.EndOffset = 0;
    link.Kind = otherKind;
    SegmentHit = LinkSegment::Middle;
}

} // namespace

void rerouteLink(model::TSchemeLink &link, LinkSegment &SegmentHit,
                 const model::TSchemeElement &from, const model::TSchemeElement &to,
                 model::Point at) {
    model::TSchemeLink next = link;
    LinkSegment segment = SegmentHit;
    if (link.Kind == model::KindHorizontalFirst)
        reroute(next, segment, from.Y, to.Y, at.x, at.y, model::KindVerticalFirst);
    else
        reroute(next, segment, from.X, to.X, at.y, at.x, model::KindHorizontalFirst);
    link = next;
    SegmentHit = segment;
}

LinkReroute::LinkReroute(const EditContext &context)
    : Gesture(context, StepKind::Reroute), pressedSegment_(context.state.SegmentHit) {
    context_.canvas.pen.mode = platform::PenMode::NotXor;
    context_.canvas.pen.color = platform::Black;
}

model::TSchemeLink &LinkReroute::link() {
    return context_.scheme.Links[context_.state.CurLink];
}

void LinkReroute::drawLink() {
    render::DrawSchemeLink(context_.canvas, context_.scheme, link());
}

void LinkReroute::move(model::Point at) {
    model::Scheme &scheme = context_.scheme;
    model::TSchemeLink &dragged = link();
    drawLink();
    rerouteLink(dragged, context_.state.SegmentHit, scheme.Elements[dragged.FromElement],
                scheme.Elements[dragged.ToElement], at);
    drawLink();
}

void LinkReroute::release(model::Point) {
    drawLink();
    context_.canvas.pen.mode = platform::PenMode::Copy;
    finish();
}

// Drawing the link as shown and then as pressed, both in not-XOR mode, leaves the canvas as
// the press found it.
void LinkReroute::cancel() {
    drawLink();
    step_.rollback();
    context_.state.SegmentHit = pressedSegment_;
    drawLink();
    context_.canvas.pen.mode = platform::PenMode::Copy;
}

} // namespace edit
