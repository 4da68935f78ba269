/*
 * Turns a drag between two elements into a link record. LinkCreation draws the band on the press,
 * erases and redraws it on each move, and erases it on the release or cancel. Each erasing call
 * must therefore use the same end point as the drawing call before it, which LastX and LastY keep.
 * The release then finds the target, works out the record with newLink, appends it and selects it.
 */
#include "edit/linking.h"

#include "edit/hit_test.h"
#include "platform/checked.h"

namespace edit {

using platform::abs;
using platform::add;
using platform::div;
using platform::sub;

void DrawRubberBand(platform::Canvas &canvas, model::Point Source, model::Point at) {
    if (canvas.pen.mode != platform::PenMode::NotXor)
        return;
    canvas.MoveTo({Source.x, Source.y});
    canvas.LineTo({at.x, at.y});
}

int findTarget(const model::Scheme &scheme, model::Point at) {
    for (int j = 1; j <= scheme.ElementCount; ++j)
        if (inElementSquare(scheme.Elements[j], at))
            return j;
    return 0;
}

model::TSchemeLink newLink(const model::Scheme &scheme, int from, int to, model::Point press,
                           model::Point release) {
    const model::TSchemeElement &source = scheme.Elements[from];
    const model::TSchemeElement &target = scheme.Elements[to];
    model::TSchemeLink link;
    link.FromElement = from;
    link.ToElement = to;
    std::int32_t dx = abs(sub(target.X, source.X));
    std::int32_t dy = abs(sub(target.Y, source.Y));
    // Equal distances take the vertical branch, as does a link from an element to itself, where
    // both are 0. Centres (100, 100) and (200, 160) give 100 > 60, so horizontal first with
    // MidCoord 150; a press at y 110 gives StartOffset 10.
    if (dx > dy) {
        link.Kind = model::KindHorizontalFirst;
        link.MidCoord = div(add(source.X, target.X), 2);
        link.StartOffset = sub(press.y, source.Y);
        link.EndOffset = sub(release.y, target.Y);
    } else {
        link.Kind = model::KindVerticalFirst;
        link.MidCoord = div(add(source.Y, target.Y), 2);
        link.StartOffset = sub(press.x, source.X);
        link.EndOffset = sub(release.x, target.X);
    }
    return link;
}

void appendLink(model::Scheme &scheme, const model::TSchemeLink &link) {
    // Index 21 is outside the table and raises before anything is written.
    model::TSchemeLink &slot = scheme.Links[scheme.LinkCount + 1];
    slot.FromElement = link.FromElement;
    slot.ToElement = link.ToElement;
    slot.Kind = link.Kind;
    slot.MidCoord = link.MidCoord;
    slot.StartOffset = link.StartOffset;
    slot.EndOffset = link.EndOffset;
    // Counted last, so the new slot is filled before it is in use.
    scheme.LinkCount = scheme.LinkCount + 1;
}

LinkCreation::LinkCreation(const EditContext &context, model::Point at)
    : Gesture(context, StepKind::Link), LastX(at.x), LastY(at.y), PressX(at.x), PressY(at.y) {
    // The mode must be set before drawBand, because DrawRubberBand draws nothing in any other
    // mode.
    context_.canvas.pen.mode = platform::PenMode::NotXor;
    context_.canvas.pen.color = platform::Black;
    drawBand();
}

void LinkCreation::drawBand() {
    const model::TSchemeElement &source = context_.scheme.Elements[context_.state.CurElement];
    DrawRubberBand(context_.canvas, model::centreOf(source), {LastX, LastY});
}

void LinkCreation::move(model::Point at) {
    // Erases the old line, so it must run before LastX and LastY change.
    drawBand();
    LastX = at.x;
    LastY = at.y;
    drawBand();
}

void LinkCreation::release(model::Point at) {
    // Must come before the pen returns to copy mode; afterwards the call would draw nothing and
    // the line would stay on the canvas.
    drawBand();
    context_.canvas.pen.mode = platform::PenMode::Copy;
    if (int target = findTarget(context_.scheme, at); target != 0) {
        // The whole record is worked out before it is counted, so an overflow adds nothing.
        model::TSchemeLink link =
            newLink(context_.scheme, context_.state.CurElement, target, pressedAt(), at);
        appendLink(context_.scheme, link);
        context_.state.selection.clear();
        // appendLink has just raised LinkCount, so it is the index of the new link.
        context_.state.selection.setLink(context_.scheme.LinkCount, true);
    }
    finish();
}

void LinkCreation::cancel() {
    drawBand();
    context_.canvas.pen.mode = platform::PenMode::Copy;
    step_.rollback();
}

} // namespace edit
