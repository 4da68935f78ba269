/*
 * Paints figure lists on a pixel canvas, for a whole scheme or a single link. The coordinates are
 * worked out beforehand by schemeFigures or linkFigures; paintFigures then sends each figure to
 * the matching overload of RasterPainter. Errors found while building the list are raised only
 * after the figures that came before them are painted.
 */
#include "render/scheme_painter.h"

#include "platform/run_error.h"

namespace render {

namespace {

// Draws the figures of one kind with the canvas's exact pixel conventions.
struct RasterPainter {
    // All four are references to the caller's objects, so brush changes, recorded failures and
    // messages outlast the painter.
    platform::Canvas &canvas;
    platform::Picture &picture;
    ImageFailures &failures;
    Reports &reports;

    void operator()(const Background &figure) {
        canvas.brush = platform::White;
        canvas.Rectangle({figure.box.x1, figure.box.y1, figure.box.x2, figure.box.y2});
    }
    void operator()(const GridDots &figure) {
        // The counts from schemeFigures include both edges: with a step of 10 and a width of 100
        // there are 11 columns, the last at x = 100, one past the last pixel.
        for (int a = 0; a < figure.columns; ++a)
            for (int b = 0; b < figure.rows; ++b)
                canvas.SetPixel({figure.step * a, figure.step * b}, platform::Black);
    }
    void operator()(const LinkLine &figure) {
        if (figure.corners.empty())
            return;
        // A complete link has four corners and so three segments; one whose arrival sum overflowed
        // has three corners and gets two.
        canvas.MoveTo({figure.corners.front().x, figure.corners.front().y});
        for (std::size_t i = 1; i < figure.corners.size(); ++i)
            canvas.LineTo({figure.corners[i].x, figure.corners[i].y});
    }
    void operator()(const EndDot &figure) {
        canvas.brush = platform::Red;
        canvas.Ellipse({figure.box.x1, figure.box.y1, figure.box.x2, figure.box.y2});
    }
    void operator()(const Frame &figure) {
        canvas.brush = platform::White;
        canvas.Rectangle({figure.box.x1, figure.box.y1, figure.box.x2, figure.box.y2});
    }
    void operator()(const PictureAt &figure) {
        // The image object is shared by all pictures, so its bitmap is drawn at once, before
        // another load can replace it.
        if (loadPicture(picture, figure.fileName, failures, reports))
            canvas.Draw({figure.corner.x, figure.corner.y}, picture.bitmap());
    }
};

// Links draw no picture, so they need no image object.
void paintLink(platform::Canvas &canvas, const Figures &figures) {
    platform::Picture none;
    ImageFailures failures;
    Reports reports;
    paintFigures(canvas, figures.list, none, failures, reports);
    // Raised after painting, so a link whose sums overflow is still drawn up to that point.
    if (!figures.error.empty())
        throw platform::RunError(figures.error);
}

} // namespace

void paintFigures(platform::Canvas &canvas, const std::vector<Figure> &figures,
                  platform::Picture &picture, ImageFailures &failures, Reports &reports) {
    RasterPainter painter{canvas, picture, failures, reports};
    // List order is the stacking order: links come before elements, so frames and pictures cover
    // the lines beneath them.
    for (const Figure &figure : figures)
        std::visit(painter, figure);
}

void DrawLink(platform::Canvas &canvas, std::uint8_t Kind, model::Point Source, model::Point Target,
              std::int32_t MidCoord, std::int32_t StartOffset, std::int32_t EndOffset) {
    paintLink(canvas, linkFigures(Kind, Source, Target, MidCoord, StartOffset, EndOffset));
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
    platform::Bitmap &bitmap = canvas.bitmap();
    // Sized by the bitmap, not by the canvas constants, so that background and grid cover whatever
    // bitmap is given.
    Figures figures = schemeFigures(scheme, view, bitmap.width(), bitmap.height());
    paintFigures(canvas, figures.list, picture, failures, reports);
    // Each item that overflows is reported once, as a failing picture is.
    for (const std::string &item : figures.overflows)
        if (failures.failed(item, platform::IntegerOverflow))
            reports.push_back(platform::IntegerOverflow);
    // Comes last so that the partial drawing and the overflow reports are in place. Unlike an
    // export, a repaint is not refused for an overflowing item.
    if (!figures.error.empty())
        throw platform::RunError(figures.error);
    // An end dot leaves the brush red, which would otherwise remain when no frame follows it.
    canvas.brush = platform::White;
}

} // namespace render
