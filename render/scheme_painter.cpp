#include "render/scheme_painter.h"

#include "platform/checked.h"

namespace render {

using model::DotRadius;
using model::FrameHalf;
using model::GridStep;
using model::Point;
using model::squareAround;
using platform::add;
using platform::sub;

namespace {

// The distances from an element's centre to where a link starts and where it arrives.
constexpr std::int32_t StartGap = 18;
constexpr std::int32_t ArrivalGap = 21;

// The end dot: a 6 x 6 red circle around the arrival point.
void drawDot(platform::Canvas &canvas, std::int32_t x, std::int32_t y) {
    canvas.brush = platform::Red;
    model::Rect box = squareAround({x, y}, DotRadius);
    canvas.Ellipse(box.left, box.top, box.right, box.bottom);
}

// Kind 1 runs across (x), along the source's side (y), across again; kind 2 is the same with
// the axes exchanged. `a` is the coordinate the middle segment fixes, `b` the other one.
void drawPath(platform::Canvas &canvas, bool exchanged, std::int32_t sourceA, std::int32_t sourceB,
              std::int32_t targetA, std::int32_t targetB, std::int32_t mid, std::int32_t start,
              std::int32_t end) {
    auto moveTo = [&](std::int32_t a, std::int32_t b) {
        exchanged ? canvas.MoveTo(b, a) : canvas.MoveTo(a, b);
    };
    auto lineTo = [&](std::int32_t a, std::int32_t b) {
        exchanged ? canvas.LineTo(b, a) : canvas.LineTo(a, b);
    };
    std::int32_t leaveB = add(sourceB, start), arriveB = add(targetB, end);
    // The start faces the middle segment, a tie on the low side; the arrival likewise, a tie
    // on the high side.
    std::int32_t startA = sourceA < mid ? add(sourceA, StartGap) : sub(sourceA, StartGap);
    moveTo(startA, leaveB);
    lineTo(mid, leaveB);
    lineTo(mid, arriveB);
    std::int32_t arrivalA = mid < targetA ? sub(targetA, ArrivalGap) : add(targetA, ArrivalGap);
    lineTo(arrivalA, arriveB);
    exchanged ? drawDot(canvas, arriveB, arrivalA) : drawDot(canvas, arrivalA, arriveB);
}

void drawBackground(platform::Canvas &canvas, bool grid) {
    platform::Bitmap &bitmap = canvas.bitmap();
    canvas.brush = platform::White;
    // The outline falls outside the canvas, so the whole canvas is cleared white.
    canvas.Rectangle(-1, -1, bitmap.width() + 1, bitmap.height() + 1);
    if (!grid)
        return;
    for (int a = 0; a <= bitmap.width() / GridStep; ++a)
        for (int b = 0; b <= bitmap.height() / GridStep; ++b)
            canvas.SetPixel(GridStep * a, GridStep * b, platform::Black);
}

void drawElement(platform::Canvas &canvas, const model::TSchemeElement &element,
                 platform::Picture &picture, ImageFailures &failures, Reports &reports) {
    bool loaded = loadPicture(picture, element.FileName.view(), failures, reports);
    model::Rect frame = squareAround(model::centreOf(element), FrameHalf);
    canvas.Rectangle(frame.left, frame.top, frame.right, frame.bottom);
    if (loaded) {
        model::Rect inside = squareAround(model::centreOf(element), model::ElementHalf);
        canvas.Draw(inside.left, inside.top, picture.bitmap());
    }
}

} // namespace

void DrawLink(platform::Canvas &canvas, std::uint8_t Kind, Point Source, Point Target,
              std::int32_t MidCoord, std::int32_t StartOffset, std::int32_t EndOffset) {
    if (Kind == model::KindHorizontalFirst)
        drawPath(canvas, false, Source.x, Source.y, Target.x, Target.y, MidCoord, StartOffset,
                 EndOffset);
    else if (Kind == model::KindVerticalFirst)
        drawPath(canvas, true, Source.y, Source.x, Target.y, Target.x, MidCoord, StartOffset,
                 EndOffset);
}

void DrawSchemeLink(platform::Canvas &canvas, const model::Scheme &scheme,
                    const model::TSchemeLink &link) {
    const model::TSchemeElement &source = scheme.Elements[link.FromElement];
    const model::TSchemeElement &target = scheme.Elements[link.ToElement];
    DrawLink(canvas, link.Kind, model::centreOf(source), model::centreOf(target), link.MidCoord,
             link.StartOffset, link.EndOffset);
}

void DrawScheme(platform::Canvas &canvas, const model::Scheme &scheme, SchemeView view,
                platform::Picture &picture, ImageFailures &failures, Reports &reports) {
    drawBackground(canvas, view.grid);
    for (int i = 1; i <= scheme.LinkCount; ++i)
        DrawSchemeLink(canvas, scheme, scheme.Links[i]);
    canvas.brush = platform::White;
    for (int i = 1; i <= scheme.ElementCount; ++i) {
        canvas.brush = platform::White;
        drawElement(canvas, scheme.Elements[i], picture, failures, reports);
    }
}

} // namespace render
