/*
 * Gives tests pictures to draw from and ways to check what was drawn: it finds pixels by colour,
 * lists the points a polyline should cover, and writes 24-bit bitmap files byte by byte. The files
 * come either with real pixels or as a header alone, which writeBlankBmp extends to full size.
 * Temporary folders for such files are made and removed here too.
 */
#include "support/pixels.h"

#include "support/record_bytes.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace testing_support {

std::vector<Point> pixelsOf(const platform::Bitmap &bitmap, platform::Color color, int x1, int y1,
                            int x2, int y2) {
    // A negative end means the bitmap's own edge. A box reaching outside the bitmap is allowed, as
    // contains skips those points.
    if (x2 < 0)
        x2 = bitmap.width();
    if (y2 < 0)
        y2 = bitmap.height();
    std::vector<Point> result;
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x)
            if (bitmap.contains(x, y) && bitmap.pixel(x, y) == color)
                result.push_back({x, y});
    return result;
}

std::vector<Point> polylinePixels(const std::vector<Point> &corners) {
    std::vector<Point> result;
    for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
        Point a = corners[i], b = corners[i + 1];
        // Each step is -1, 0 or 1 per axis, so a segment must be horizontal, vertical or exactly
        // diagonal; otherwise the loop steps past b and never meets it. From (0,0) to (3,0) it
        // yields x = 0, 1, 2; equal corners yield nothing.
        int dx = (b.x > a.x) - (b.x < a.x), dy = (b.y > a.y) - (b.y < a.y);
        for (Point p = a; p.x != b.x || p.y != b.y; p.x += dx, p.y += dy)
            result.push_back(p);
    }
    return result;
}

namespace {

void put16(std::ofstream &out, std::uint16_t v) {
    out.put(static_cast<char>(v & 0xFF)).put(static_cast<char>(v >> 8));
}

void put32(std::ofstream &out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}

} // namespace

void writeBmp(const std::string &path, const platform::Bitmap &image) {
    // Rows are padded to a multiple of 4 bytes: width 3 needs 9 bytes and takes 12.
    int rowBytes = (image.width() * 3 + 3) / 4 * 4;
    std::uint32_t dataSize = static_cast<std::uint32_t>(rowBytes * image.height());
    std::ofstream out(path, std::ios::binary);
    out.write("BM", 2);
    // The pixels start at byte 54, after a 14-byte file header and a 40-byte info header.
    put32(out, 54 + dataSize);
    put32(out, 0);
    put32(out, 54);
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(image.width()));
    put32(out, static_cast<std::uint32_t>(image.height()));
    put16(out, 1);
    put16(out, 24);
    put32(out, 0);
    put32(out, dataSize);
    put32(out, 2835);
    put32(out, 2835);
    put32(out, 0);
    put32(out, 0);
    // A positive height in the header means the bottom row is stored first.
    for (int y = image.height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.width(); ++x) {
            platform::Color c = image.pixel(x, y);
            // The format stores blue, green, red, so the lowest byte goes out first.
            out.put(static_cast<char>(c & 0xFF));
            out.put(static_cast<char>((c >> 8) & 0xFF));
            out.put(static_cast<char>((c >> 16) & 0xFF));
        }
        for (int pad = image.width() * 3; pad < rowBytes; ++pad)
            out.put(0);
    }
}

void writeBmp(const std::string &path, int width, int height, platform::Color color) {
    writeBmp(path, platform::Bitmap(width, height, color));
}

std::string bmpHeader(std::int32_t width, std::int32_t height) {
    // Computed in 64 bits because a large width times height can pass the 32-bit range.
    std::int64_t rowBytes = (std::int64_t(width) * 3 + 3) / 4 * 4;
    std::int64_t dataSize = rowBytes * height;
    return RecordBytes()
        .byte('B')
        .byte('M')
        .int32(static_cast<std::int32_t>(54 + dataSize))
        .int32(0)
        .int32(54)
        .int32(40)
        .int32(width)
        .int32(height)
        .byte(1) // one plane
        .byte(0)
        .byte(24) // bits a pixel
        .byte(0)
        .int32(0)
        .int32(static_cast<std::int32_t>(dataSize))
        .int32(2835)
        .int32(2835)
        .int32(0)
        .int32(0);
}

void writeBlankBmp(const std::string &path, std::int32_t width, std::int32_t height) {
    std::string header = bmpHeader(width, height);
    writeFileBytes(path, header);
    std::int64_t rowBytes = (std::int64_t(width) * 3 + 3) / 4 * 4;
    // The bytes added by growing the file read as zeros, which is black. A 3 by 2 picture ends up
    // with 54 + 2 * 12 = 78 bytes.
    std::filesystem::resize_file(path,
                                 header.size() + static_cast<std::uintmax_t>(rowBytes * height));
}

TempFolder::TempFolder() : TempFolder(std::filesystem::temp_directory_path().string()) {}

TempFolder::TempFolder(const std::string &base) {
    // mkdtemp replaces the X's in place, so it needs a writable string; path_ stays empty when it
    // fails.
    std::string pattern = (std::filesystem::path(base) / "scheme-editor-test-XXXXXX").string();
    path_ = mkdtemp(pattern.data()) ? pattern : std::string();
}

TempFolder::~TempFolder() {
    // With an error code remove_all reports a failure there instead of throwing out of the
    // destructor.
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

platform::Bitmap scrambledBitmap(int width, int height) {
    platform::Bitmap bitmap(width, height);
    // The unsigned factors make the products wrap without overflow, and the mask keeps 24 bits of
    // colour.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.setPixel(x, y, ((x * 2654435761u) ^ (y * 40503u)) & 0xFFFFFF);
    return bitmap;
}

} // namespace testing_support
