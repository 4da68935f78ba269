#pragma once

#include "platform/bitmap.h"

#include <QByteArray>

namespace platform {

// A bitmap as the bytes of a PNG file, each pixel scaled up to a square of scale by scale.
// A bitmap of at most 256 colours is written with a palette of them, in the fewest bits a
// pixel that holds them (1, 2, 4 or 8), any other in 24-bit colour; either decodes to exactly
// the bitmap's pixels. The same bitmap always gives the same bytes: the palette lists the
// colours in the order they first appear, and nothing else (no time, no name) is written.
QByteArray encodePng(const Bitmap &bitmap, int scale = 1);

} // namespace platform
