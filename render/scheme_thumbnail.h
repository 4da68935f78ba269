#pragma once

#include "model/scheme.h"
#include "platform/bitmap.h"
#include "platform/picture.h"
#include "render/image_failures.h"

#include <QByteArray>
#include <QImage>
#include <QRect>

namespace render {

inline constexpr int MaxThumbnailSize = 4096;

// The canvas of a scheme as the editor paints it, without the grid, drawn as far as it goes:
// a link or element that cannot be placed is left out and the drawing is not complete.
struct PartialDrawing {
    platform::Bitmap canvas;
    bool complete = true;
};

PartialDrawing drawAsFarAsItGoes(const model::Scheme &scheme, platform::Picture &picture,
                                 ImageFailures &failures, Reports &reports);

// The part of the canvas that is drawn on, with a margin; the whole canvas when it is blank.
QRect drawnBox(const platform::Bitmap &canvas);

// The drawn part of a canvas fitted into a square of size x size: enlarged by the largest
// whole factor that fits, each pixel a square; reduced smoothly when it is larger than the
// square. When marked, a red corner at the top right says the drawing is not the whole pair.
QImage thumbnailImage(const platform::Bitmap &canvas, int size, bool marked);

// An image as PNG bytes, by the project's one PNG writer.
QByteArray imagePng(const QImage &image);

} // namespace render
