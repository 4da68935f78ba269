#pragma once

#include "platform/bitmap.h"

#include <QByteArray>

#include <cstdint>
#include <optional>

namespace platform {

// The common Windows bitmap, uncompressed 24-bit with the plain 40-byte header and all its
// rows present, decoded row by row. Any other file gives nothing and is left to the full
// decoder, which also reports what is wrong with it.
std::optional<Bitmap> decodePlainBmp(const QByteArray &bytes);

// The number of pixels that the start of a file gives for its picture, when it has the plain
// header that decodePlainBmp reads and a width and height above 0; nothing otherwise.
std::optional<std::int64_t> plainBmpPixels(const QByteArray &start);

// Whether an uncompressed bitmap ends before its last row. The full decoder would show such a
// file with the missing pixels undefined; it is refused instead.
bool rowsCutShort(const QByteArray &bytes);

} // namespace platform
