#include "edit/linking.h"

#include "edit/hit_test.h"
#include "platform/checked.h"

namespace edit {

using platform::abs;
using platform::add;
using platform::div;
using platform::sub;

namespace {

void drawBand(EditContext &context) {
    const EditorState &state = context.state;
    const model::TSchemeElement &source = context.scheme.Elements[state.CurElement];
    DrawRubberBand(context.canvas, source.X, source.Y, state.LastX, state.LastY);
}

} // namespace

void DrawRubberBand(platform::Canvas &canvas, std::int32_t SourceX, std::int32_t SourceY,
                    std::int32_t X, std::int32_t Y) {
    if (canvas.pen.mode != platform::PenMode::NotXor)
        return;
    canvas.MoveTo(SourceX, SourceY);
    canvas.LineTo(X, Y);
}

int findTarget(const model::Scheme &scheme, std::int32_t X, std::int32_t Y) {
    for (int j = 1; j <= scheme.ElementCount; ++j)
        if (inElementSquare(scheme.Elements[j], X, Y))
            return j;
    return 0;
}

model::TSchemeLink newLink(const model::Scheme &scheme, int from, int to, std::int32_t pressX,
                           std::int32_t pressY, std::int32_t releaseX, std::int32_t releaseY) {
    const model::TSchemeElement &source = scheme.Elements[from];
    const model::TSchemeElement &target = scheme.Elements[to];
    model::TSchemeLink link;
    link.FromElement = from;
    link.ToElement = to;
    std::int32_t dx = abs(sub(target.X, source.X));
    std::int32_t dy = abs(sub(target.Y, source.Y));
    if (dx > dy) {
        link.Kind = model::KindHorizontalFirst;
        link.MidCoord = div(add(source.X, target.X), 2);
        link.StartOffset = sub(pressY, source.Y);
        link.EndOffset = sub(releaseY, target.Y);
    } else {
        link.Kind = model::KindVerticalFirst;
        link.MidCoord = div(add(source.Y, target.Y), 2);
        link.StartOffset = sub(pressX, source.X);
        link.EndOffset = sub(releaseX, target.X);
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
    scheme.LinkCount = scheme.LinkCount + 1;
}

void startLinking(EditContext &context, std::int32_t X, std::int32_t Y) {
    EditorState &state = context.state;
    context.canvas.pen.mode = platform::PenMode::NotXor;
    context.canvas.pen.color = platform::Black;
    state.LastX = X;
    state.LastY = Y;
    state.PressX = X;
    state.PressY = Y;
    drawBand(context);
}

void moveLinking(EditContext &context, std::int32_t X, std::int32_t Y) {
    drawBand(context);
    context.state.LastX = X;
    context.state.LastY = Y;
    drawBand(context);
}

void releaseLinking(EditContext &context, std::int32_t X, std::int32_t Y) {
    EditorState &state = context.state;
    drawBand(context);
    context.canvas.pen.mode = platform::PenMode::Copy;
    // The gesture ends here, also when the new link is refused below.
    state.Tracking = false;
    int target = findTarget(context.scheme, X, Y);
    if (target == 0)
        return;
    // The whole record is worked out before it is counted, so an overflow adds nothing.
    model::TSchemeLink link =
        newLink(context.scheme, state.CurElement, target, state.PressX, state.PressY, X, Y);
    appendLink(context.scheme, link);
}

} // namespace edit
