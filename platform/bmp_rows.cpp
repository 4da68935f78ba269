/*
 * Unpacks uncompressed 24-bit bitmaps straight into a Bitmap and judges bitmap files by their
 * headers and length. Each public function goes through hasHeaders before it reads a field, and
 * plainHeader narrows the choice to the one layout that convertRow can unpack. When decoding gives
 * nothing, no bitmap has been made.
 */
#include "platform/bmp_rows.h"

#include "platform/picture.h"

#include <cstdint>
#include <cstdlib>

namespace platform {

namespace {

constexpr std::int64_t FileHeaderSize = 14;
constexpr std::int64_t InfoHeaderSize = 40;

// The bytes are stored lowest first, so they are taken from the last one back: 36 04 gives 0x0436.
// The caller makes sure that they are all there.
std::uint32_t word(const QByteArray &bytes, int at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

std::int32_t signedWord(const QByteArray &bytes, int at) {
    return static_cast<std::int32_t>(word(bytes, at, 4));
}

std::uint32_t load(const std::uint8_t *bytes) {
    return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
           std::uint32_t{bytes[3]} << 24;
}

// One row of blue, green, red triples: four pixels from three words at a time, then the rest
// one by one, never reading past the row.
void convertRow(const std::uint8_t *from, Bitmap::Word *to, int width) {
    int x = 0;
    for (; x + 4 <= width; x += 4, from += 12) {
        std::uint32_t a = load(from), b = load(from + 4), c = load(from + 8);
        to[x] = Bitmap::Opaque | (a & 0xFFFFFFu);
        // From the lowest byte up, the words hold b0 g0 r0 b1, g1 r1 b2 g2 and r2 b3 g3 r3. So
        // pixel 1 takes its blue from the top of a and its green and red from the bottom of b.
        to[x + 1] = Bitmap::Opaque | a >> 24 | (b & 0xFFFFu) << 8;
        to[x + 2] = Bitmap::Opaque | b >> 16 | (c & 0xFFu) << 16;
        to[x + 3] = Bitmap::Opaque | c >> 8;
    }
    for (; x < width; ++x, from += 3)
        to[x] =
            Bitmap::Opaque | std::uint32_t{from[2]} << 16 | std::uint32_t{from[1]} << 8 | from[0];
}

// These 54 bytes cover each header field read here, the last being the four bytes at offset 30.
bool hasHeaders(const QByteArray &bytes) {
    return bytes.size() >= FileHeaderSize + InfoHeaderSize && bytes[0] == 'B' && bytes[1] == 'M' &&
           word(bytes, 14, 4) >= InfoHeaderSize;
}

// What the plain header, uncompressed 24-bit with the 40-byte info header, says of a picture
// with a width and a height.
struct PlainHeader {
    std::int64_t dataStart, width, height;
};

std::optional<PlainHeader> plainHeader(const QByteArray &bytes) {
    if (!hasHeaders(bytes))
        return std::nullopt;
    bool plain = word(bytes, 14, 4) == InfoHeaderSize && word(bytes, 26, 2) == 1 &&
                 word(bytes, 28, 2) == 24 && word(bytes, 30, 4) == 0;
    std::int64_t width = signedWord(bytes, 18), height = signedWord(bytes, 22);
    if (!plain || width <= 0 || height == 0)
        return std::nullopt;
    // The height keeps its sign, which tells the order of the rows.
    return PlainHeader{word(bytes, 10, 4), width, height};
}

} // namespace

bool rowsCutShort(const QByteArray &bytes) {
    if (!hasHeaders(bytes))
        return false;
    std::int64_t width = signedWord(bytes, 18), height = std::llabs(signedWord(bytes, 22));
    std::int64_t bits = word(bytes, 28, 2), compression = word(bytes, 30, 4);
    // Compression 3 adds colour masks but leaves the pixels uncompressed, so the length follows
    // from the size here too.
    bool uncompressed = compression == 0 || compression == 3;
    if (!uncompressed || width <= 0 || bits == 0)
        return false;
    // Rows are padded to whole 32-bit words: 5 pixels of 24 bits make 120 bits, so 4 words or 16
    // bytes.
    std::int64_t stride = (width * bits + 31) / 32 * 4;
    return static_cast<std::int64_t>(word(bytes, 10, 4)) + stride * height > bytes.size();
}

std::optional<std::int64_t> plainBmpPixels(const QByteArray &start) {
    std::optional<PlainHeader> header = plainHeader(start);
    if (!header)
        return std::nullopt;
    return header->width * std::llabs(header->height);
}

std::optional<Bitmap> decodePlainBmp(const QByteArray &bytes) {
    std::optional<PlainHeader> header = plainHeader(bytes);
    // The pixel limit is tested before the sizes are narrowed to int and memory is taken for the
    // pixels.
    if (!header || header->width * std::llabs(header->height) > MaxPicturePixels ||
        header->dataStart < FileHeaderSize + InfoHeaderSize)
        return std::nullopt;
    std::int64_t dataStart = header->dataStart, width = header->width, height = header->height;
    bool topDown = height < 0;
    int w = static_cast<int>(width), h = static_cast<int>(std::llabs(height));
    std::int64_t stride = (width * 3 + 3) / 4 * 4;
    if (dataStart + stride * h > bytes.size())
        return std::nullopt;
    Bitmap bitmap(w, h);
    const auto *data = reinterpret_cast<const std::uint8_t *>(bytes.constData()) + dataStart;
    // With a positive height the bottom row is stored first, so row 0 of the bitmap comes from the
    // last stored row.
    for (int y = 0; y < h; ++y)
        convertRow(data + stride * (topDown ? y : h - 1 - y), bitmap.row(y), w);
    return bitmap;
}

} // namespace platform
