#include "render/scheme_painter.h"

#include "platform/checked.h"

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

void drawHorizontalFirst(platform::Canvas &canvas, std::int32_t sx, std::int32_t sy,
                         std::int32_t tx, std::int32_t ty, std::int32_t mid, std::int32_t start,
                         std::int32_t end) {
    std::int32_t ys = add(sy, start), ye = add(ty, end);
    std::int32_t startX = sx < mid ? add(sx, StartGap) : sub(sx, StartGap);
    canvas.MoveTo(startX, ys);
    canvas.LineTo(mid, ys);
    canvas.LineTo(mid, ye);
    std::int32_t arrivalX = mid < tx ? sub(tx, ArrivalGap) : add(tx, ArrivalGap);
    canvas.LineTo(arrivalX, ye);
    drawDot(canvas, arrivalX, ye);
}

void drawVerticalFirst(platform::Canvas &canvas, std::int32_t sx, std::int32_t sy, std::int32_t tx,
                       std::int32_t ty, std::int32_t mid, std::int32_t start, std::int32_t end) {
    std::int32_t xs = add(sx, start), xe = add(tx, end);
    std::int32_t startY = sy < mid ? add(sy, StartGap) : sub(sy, StartGap);
    canvas.MoveTo(xs, startY);
    canvas.LineTo(xs, mid);
    canvas.LineTo(xe, mid);
    std::int32_t arrivalY = mid < ty ? sub(ty, ArrivalGap) : add(ty, ArrivalGap);
    canvas.LineTo(xe, arrivalY);
    drawDot(canvas, xe, arrivalY);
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
    canvas.Rectangle(sub(element.X, FrameHalf), sub(element.Y, FrameHalf),
                     add(element.X, FrameHalf), add(element.Y, FrameHalf));
    if (loaded)
        canvas.Draw(sub(element.X, PictureHalf), sub(element.Y, PictureHalf), picture.bitmap());
}

} // namespace

void DrawLink(platform::Canvas &canvas, std::uint8_t Kind, std::int32_t SourceX,
              std::int32_t SourceY, std::int32_t TargetX, std::int32_t TargetY,
              std::int32_t MidCoord, std::int32_t StartOffset, std::int32_t EndOffset) {
    if (Kind == model::KindHorizontalFirst)
        drawHorizontalFirst(canvas, SourceX, SourceY, TargetX, TargetY, MidCoord, StartOffset,
                            EndOffset);
    else if (Kind == model::KindVerticalFirst)
        drawVerticalFirst(canvas, SourceX, SourceY, TargetX, TargetY, MidCoord, StartOffset,
                          EndOffset);
}

void DrawSchemeLink(platform::Canvas &canvas, const model::Scheme &scheme,
                    const model::TSchemeLink &link) {
    const model::TSchemeElement &source = scheme.Elements[link.FromElement];
    const model::TSchemeElement &target = scheme.Elements[link.ToElement];
    DrawLink(canvas, link.Kind, source.X, source.Y, target.X, target.Y, link.MidCoord,
             link.StartOffset, link.EndOffset);
}

bool loadPicture(platform::Picture &picture, std::string_view fileName, ImageFailures &failures,
                 Reports &reports) {
    try {
        picture.LoadFromFile(fileName);
    } catch (const platform::RunError &error) {
        if (failures.failed(fileName))
            reports.push_back(error.what());
        return false;
    }
    failures.loaded(fileName);
    return true;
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
