/*
 * Paints a scheme onto a bitmap, crops it to what was drawn, scales it to a thumbnail and encodes
 * it as PNG. The steps are separate calls: the bitmap from drawAsFarAsItGoes goes to
 * thumbnailImage, whose image goes to imagePng. The caller turns an incomplete drawing into the
 * marked flag; nothing here connects the two.
 */
#include "render/scheme_thumbnail.h"

#include "platform/canvas.h"
#include "platform/png_encoding.h"
#include "render/scheme_figures.h"
#include "render/scheme_painter.h"

#include <algorithm>

namespace render {

namespace {

// Canvas pixels of white kept around the drawing, so a frame does not touch the edge.
constexpr int Margin = 4;
constexpr QRgb MarkColour = 0xFFE02020;

QImage fitted(const QImage &drawn, int size) {
    const int longer = std::max(drawn.width(), drawn.height());
    if (longer > size)
        return drawn.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Whole division: a 30 pixel drawing in a 100 pixel square grows by 3 to 90. The longer side
    // must be at least 1.
    const int factor = size / longer;
    if (factor == 1)
        return drawn;
    return drawn.scaled(drawn.width() * factor, drawn.height() * factor, Qt::IgnoreAspectRatio,
                        Qt::FastTransformation);
}

// A right triangle filling the top right corner, a sixth of the shorter side and at least
// three pixels.
void markCorner(QImage &image) {
    // 60 x 48 gives 8, 12 x 12 gives 3, and an image 2 pixels high gives 2, so no row or column
    // falls outside.
    const int side = std::min(std::max(3, std::min(image.width(), image.height()) / 6),
                              std::min(image.width(), image.height()));
    for (int y = 0; y < side; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = image.width() - side + y; x < image.width(); ++x)
            row[x] = MarkColour;
    }
}

} // namespace

PartialDrawing drawAsFarAsItGoes(const model::Scheme &scheme, platform::Picture &picture,
                                 ImageFailures &failures, Reports &reports) {
    Figures figures = schemeFigures(scheme, SchemeView{false});
    // Settled before painting, so a picture that fails to load does not make the drawing
    // incomplete.
    PartialDrawing drawing{platform::Bitmap(CanvasWidth, CanvasHeight),
                           figures.error.empty() && figures.overflows.empty()};
    platform::Canvas canvas(drawing.canvas);
    paintFigures(canvas, figures.list, picture, failures, reports);
    return drawing;
}

QRect drawnBox(const platform::Bitmap &canvas) {
    // Inverted bounds: the first pixel that is not white sets all four, and right stays -1 on a
    // blank canvas.
    int left = canvas.width(), right = -1, top = canvas.height(), bottom = -1;
    for (int y = 0; y < canvas.height(); ++y) {
        const platform::Bitmap::Word *row = canvas.row(y);
        for (int x = 0; x < canvas.width(); ++x)
            if ((row[x] & 0xFFFFFF) != platform::White) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    const QRect whole(0, 0, canvas.width(), canvas.height());
    if (right < 0)
        return whole;
    // Both corners are inclusive: columns 10 to 19 become 6 to 23.
    return QRect(QPoint(left, top), QPoint(right, bottom))
        .adjusted(-Margin, -Margin, Margin, Margin)
        .intersected(whole);
}

QImage thumbnailImage(const platform::Bitmap &canvas, int size, bool marked) {
    // Converted before marking, because markCorner writes 32-bit pixels.
    QImage image =
        fitted(canvas.view().copy(drawnBox(canvas)), size).convertToFormat(QImage::Format_RGB32);
    if (marked)
        markCorner(image);
    return image;
}

QByteArray imagePng(const QImage &image) {
    return platform::encodePng(platform::Bitmap::fromImage(image));
}

} // namespace render
