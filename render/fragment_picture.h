#pragma once

#include "model/fragment.h"
#include "model/geometry.h"
#include "platform/bitmap.h"
#include "platform/picture.h"
#include "render/image_failures.h"

#include <QByteArray>

namespace render {

// The box of canvas pixels that the fragment's drawing covers: its links with their end dots,
// its frames and its pictures at their own size, each loaded into the image object. A fragment that
// cannot be drawn whole (an item past the integers, a link end outside it) raises its run-time
// error.
model::Rect fragmentBounds(const model::Fragment &fragment, platform::Picture &picture);

// The fragment drawn as DrawScheme draws it on the canvas, white behind it, without the grid,
// in a bitmap of just its box: its pixels are the canvas's pixels in that box when the canvas
// shows nothing else there.
platform::Bitmap fragmentBitmap(const model::Fragment &fragment, platform::Picture &picture,
                                ImageFailures &failures, Reports &reports);

// The same drawing as SVG, as the vector export draws it, of the box's size.
QByteArray fragmentSvg(const model::Fragment &fragment, platform::Picture &picture,
                       ImageFailures &failures, Reports &reports);

} // namespace render
