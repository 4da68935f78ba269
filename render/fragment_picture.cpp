/*
 * Draws a fragment by itself, as a bitmap or as SVG, in an image just large enough for it. The
 * figures are made twice: first where the fragment lies, to measure the box they cover, then again
 * with the fragment moved to the origin and the box's size known. Both outputs share these steps
 * and differ only in what finally takes the figures. The caller's picture object is reused for
 * measuring and painting, so its earlier content is lost.
 */
#include "render/fragment_picture.h"

#include "platform/canvas.h"
#include "platform/checked.h"
#include "platform/run_error.h"
#include "render/scheme_export.h"
#include "render/scheme_figures.h"
#include "render/scheme_painter.h"

#include <algorithm>
#include <variant>

namespace render {

namespace {

using platform::sub;

// Refuses a drawing that would be incomplete: a figure error is raised first, then any overflow.
Figures drawable(const model::Fragment &fragment, int width, int height) {
    Figures figures = schemeFigures(fragment, {}, width, height);
    if (!figures.error.empty())
        throw platform::RunError(figures.error);
    if (!figures.overflows.empty())
        throw platform::RunError(platform::IntegerOverflow);
    return figures;
}

// The first box is taken whole, so the starting value of bounds never enters the union. After that
// {10,10,20,20} and {5,15,12,30} give {5,10,20,30}.
void cover(model::Rect &bounds, bool &any, model::Rect box) {
    if (!any) {
        bounds = box;
        any = true;
        return;
    }
    bounds = {std::min(bounds.x1, box.x1), std::min(bounds.y1, box.y1), std::max(bounds.x2, box.x2),
              std::max(bounds.y2, box.y2)};
}

// A picture is drawn at its own size, which may reach past its frame; one that cannot be
// loaded draws nothing.
void coverPicture(model::Rect &bounds, bool &any, const PictureAt &image,
                  platform::Picture &picture) {
    try {
        picture.LoadFromFile(image.fileName);
    } catch (const platform::RunError &) {
        return;
    }
    // This stands outside the try, so an error raised by the additions reaches the caller instead
    // of passing for a picture that cannot be loaded.
    model::Point corner = image.corner;
    cover(bounds, any,
          {corner.x, corner.y, platform::add(corner.x, picture.Width()),
           platform::add(corner.y, picture.Height())});
}

// The fragment moved so that its box starts at the origin: its links' middle segments with it,
// their ends being relative to the elements.
model::Fragment atOrigin(const model::Fragment &fragment, model::Rect bounds) {
    model::Fragment moved = fragment;
    for (int i = 1; i <= moved.ElementCount; ++i) {
        moved.Elements[i].X = sub(moved.Elements[i].X, bounds.x1);
        moved.Elements[i].Y = sub(moved.Elements[i].Y, bounds.y1);
    }
    for (int i = 1; i <= moved.LinkCount; ++i) {
        model::TSchemeLink &link = moved.Links[i];
        // MidCoord is an x for one kind and a y for the other, so each moves by its own edge: with
        // x1 at 30, a horizontal-first 100 becomes 70. Other kinds keep theirs.
        if (link.Kind == model::KindHorizontalFirst)
            link.MidCoord = sub(link.MidCoord, bounds.x1);
        else if (link.Kind == model::KindVerticalFirst)
            link.MidCoord = sub(link.MidCoord, bounds.y1);
    }
    return moved;
}

// The figures come back relative to the box, but bounds stays in the fragment's own coordinates,
// so callers use only its width and height.
Figures placedFigures(const model::Fragment &fragment, platform::Picture &picture,
                      model::Rect &bounds) {
    bounds = fragmentBounds(fragment, picture);
    return drawable(atOrigin(fragment, bounds), bounds.x2 - bounds.x1, bounds.y2 - bounds.y1);
}

} // namespace

model::Rect fragmentBounds(const model::Fragment &fragment, platform::Picture &picture) {
    // The size is not known yet, so zeros are passed for this measuring pass.
    Figures figures = drawable(fragment, 0, 0);
    model::Rect bounds;
    bool any = false;
    for (const Figure &figure : figures.list) {
        // The far edges are exclusive, so a corner at (5,7) covers {5,7,6,8}. Corners are enough,
        // as a straight segment stays within the box of its ends.
        if (const auto *line = std::get_if<LinkLine>(&figure))
            for (model::Point corner : line->corners)
                cover(bounds, any, {corner.x, corner.y, corner.x + 1, corner.y + 1});
        else if (const auto *dot = std::get_if<EndDot>(&figure))
            cover(bounds, any, dot->box);
        else if (const auto *frame = std::get_if<Frame>(&figure))
            cover(bounds, any, frame->box);
        else if (const auto *image = std::get_if<PictureAt>(&figure))
            coverPicture(bounds, any, *image, picture);
    }
    return bounds;
}

platform::Bitmap fragmentBitmap(const model::Fragment &fragment, platform::Picture &picture,
                                ImageFailures &failures, Reports &reports) {
    model::Rect bounds;
    Figures figures = placedFigures(fragment, picture, bounds);
    // At least one pixel each way, even when the box has no width or height.
    platform::Bitmap bitmap(std::max(1, bounds.x2 - bounds.x1), std::max(1, bounds.y2 - bounds.y1));
    platform::Canvas canvas(bitmap);
    paintFigures(canvas, figures.list, picture, failures, reports);
    return bitmap;
}

QByteArray fragmentSvg(const model::Fragment &fragment, platform::Picture &picture,
                       ImageFailures &failures, Reports &reports) {
    model::Rect bounds;
    Figures figures = placedFigures(fragment, picture, bounds);
    QSize size(std::max(1, bounds.x2 - bounds.x1), std::max(1, bounds.y2 - bounds.y1));
    return svgBytes(figures, size, QStringLiteral("scheme fragment"), picture, failures, reports);
}

} // namespace render
