#include "render/scheme_painter.h"

#include "platform/checked.h"

#include <string>
#include <string_view>

namespace render {

using platform::add;
using platform::sub;

namespace {

// The distances from an element's centre to where a link starts and where it arrives.
constexpr std::int32_t StartGap = 18;
constexpr std::int32_t ArrivalGap = 21;
constexpr std::int32_t DotRadius = 3;
constexpr std::int32_t FrameHalf = 17;
constexpr std::int32_t PictureHalf = 16;

// The end dot: a 6 x 6 red circle around the arrival point.
void drawDot(platform::Canvas &canvas, std::int32_t x, std::int32_t y) {
    canvas.brush = platform::Red;
    canvas.Ellipse(sub(x, DotRadius), sub(y, DotRadius), add(x, DotRadius), add(y, DotRadius));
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

// An element's frame and picture; when its frame's corners overflow, nothing of it is drawn
// and its picture is not loaded.
void drawElement(platform::Canvas &canvas, const model::TSchemeElement &element,
                 platform::Picture &picture, ImageFailures &failures, Reports &reports) {
    std::int32_t left = sub(element.X, FrameHalf), top = sub(element.Y, FrameHalf);
    std::int32_t right = add(element.X, FrameHalf), bottom = add(element.Y, FrameHalf);
    bool loaded = loadPicture(picture, element.FileName.view(), failures, reports);
    canvas.Rectangle(left, top, right, bottom);
    if (loaded)
        canvas.Draw(sub(element.X, PictureHalf), sub(element.Y, PictureHalf), picture.bitmap());
}

// Draws one item of the scheme. Coordinates whose sums overflow stop that item where its
// arithmetic fails; the overflow is reported once for the item, as a failing picture is, and
// the later items are drawn.
template <typename Draw>
void drawOrReport(const std::string &item, ImageFailures &failures, Reports &reports, Draw draw) {
    try {
        draw();
    } catch (const platform::RunError &error) {
        if (std::string_view(error.what()) != platform::IntegerOverflow)
            throw;
        if (failures.failed(item))
            reports.push_back(error.what());
    }
}

std::string elementItem(const model::TSchemeElement &element) {
    return "element at " + std::to_string(element.X) + "," + std::to_string(element.Y);
}

std::string linkItem(const model::TSchemeLink &link) {
    return "link " + std::to_string(link.FromElement) + "-" + std::to_string(link.ToElement) +
           " at " + std::to_string(link.MidCoord) + "," + std::to_string(link.StartOffset) + "," +
           std::to_string(link.EndOffset);
}

} // namespace

void DrawLink(platform::Canvas &canvas, std::uint8_t Kind, std::int32_t SourceX,
              std::int32_t SourceY, std::int32_t TargetX, std::int32_t TargetY,
              std::int32_t MidCoord, std::int32_t StartOffset, std::int32_t EndOffset) {
    if (Kind == model::KindHorizontalFirst)
        drawPath(canvas, false, SourceX, SourceY, TargetX, TargetY, MidCoord, StartOffset,
                 EndOffset);
    else if (Kind == model::KindVerticalFirst)
        drawPath(canvas, true, SourceY, SourceX, TargetY, TargetX, MidCoord, StartOffset,
                 EndOffset);
}

void DrawSchemeLink(platform::Canvas &canvas, const model::Scheme &scheme,
                    const model::TSchemeLink &link) {
    const model::TSchemeElement &source = scheme.Elements[link.FromElement];
    const model::TSchemeElement &target = scheme.Elements[link.ToElement];
    DrawLink(canvas, link.Kind, source.X, source.Y, target.X, target.Y, link.MidCoord,
             link.StartOffset, link.EndOffset);
}

void DrawScheme(platform::Canvas &canvas, const model::Scheme &scheme, SchemeView view,
                platform::Picture &picture, ImageFailures &failures, Reports &reports) {
    drawBackground(canvas, view.grid);
    for (int i = 1; i <= scheme.LinkCount; ++i) {
        const model::TSchemeLink &link = scheme.Links[i];
        drawOrReport(linkItem(link), failures, reports,
                     [&] { DrawSchemeLink(canvas, scheme, link); });
    }
    canvas.brush = platform::White;
    for (int i = 1; i <= scheme.ElementCount; ++i) {
        canvas.brush = platform::White;
        const model::TSchemeElement &element = scheme.Elements[i];
        drawOrReport(elementItem(element), failures, reports,
                     [&] { drawElement(canvas, element, picture, failures, reports); });
    }
}

} // namespace render
