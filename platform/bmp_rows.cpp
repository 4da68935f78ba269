#include "platform/bmp_rows.h"

#include <cstdint>
#include <cstdlib>

namespace platform {

namespace {

constexpr std::int64_t FileHeaderSize = 14;
constexpr std::int64_t InfoHeaderSize = 40;
// Pictures are small; anything larger goes the long way, with its checks.
constexpr std::int64_t MaxSide = 4096;

std::uint32_t word(const QByteArray &bytes, int at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

std::int32_t signedWord(const QByteArray &bytes, int at) {
    return static_cast<std::int32_t>(word(bytes, at, 4));
}

bool hasHeaders(const QByteArray &bytes) {
    return bytes.size() >= FileHeaderSize + InfoHeaderSize && bytes[0] == 'B' && bytes[1] == 'M' &&
           word(bytes, 14, 4) >= InfoHeaderSize;
}

} // namespace

bool rowsCutShort(const QByteArray &bytes) {
    if (!hasHeaders(bytes))
        return false;
    std::int64_t width = signedWord(bytes, 18), height = std::llabs(signedWord(bytes, 22));
    std::int64_t bits = word(bytes, 28, 2), compression = word(bytes, 30, 4);
    bool uncompressed = compression == 0 || compression == 3;
    if (!uncompressed || width <= 0 || bits == 0)
        return false;
    std::int64_t stride = (width * bits + 31) / 32 * 4;
    return static_cast<std::int64_t>(word(bytes, 10, 4)) + stride * height > bytes.size();
}

std::optional<Bitmap> decodePlainBmp(const QByteArray &bytes) {
    if (!hasHeaders(bytes))
        return std::nullopt;
    std::int64_t dataStart = word(bytes, 10, 4);
    std::int64_t width = signedWord(bytes, 18), height = signedWord(bytes, 22);
    bool plain = word(bytes, 14, 4) == InfoHeaderSize && word(bytes, 26, 2) == 1 &&
                 word(bytes, 28, 2) == 24 && word(bytes, 30, 4) == 0;
    if (!plain || width <= 0 || width > MaxSide || height == 0 || std::llabs(height) > MaxSide ||
        dataStart < FileHeaderSize + InfoHeaderSize)
        return std::nullopt;
    bool topDown = height < 0;
    int w = static_cast<int>(width), h = static_cast<int>(std::llabs(height));
    std::int64_t stride = (width * 3 + 3) / 4 * 4;
    if (dataStart + stride * h > bytes.size())
        return std::nullopt;
    Bitmap bitmap(w, h);
    const auto *data = reinterpret_cast<const std::uint8_t *>(bytes.constData()) + dataStart;
    for (int y = 0; y < h; ++y) {
        const std::uint8_t *from = data + stride * (topDown ? y : h - 1 - y);
        Bitmap::Word *to = bitmap.row(y);
        for (int x = 0; x < w; ++x, from += 3)
            to[x] = Bitmap::Opaque | std::uint32_t{from[2]} << 16 | std::uint32_t{from[1]} << 8 |
                    from[0];
    }
    return bitmap;
}

} // namespace platform
