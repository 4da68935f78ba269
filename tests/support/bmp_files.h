#pragma once

#include "platform/bitmap.h"

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

// A Windows bitmap file described field by field, so that the picture tests build files of
// every depth, header and compression without our own writer.
struct BmpFile {
    std::int32_t width = 0;
    std::int32_t height = 0; // negative: rows stored from the top down
    int bits = 24;
    int compression = 0; // 0 none, 1 8-bit runs, 2 4-bit runs, 3 bit fields
    int infoSize = 40;   // 12 (OS/2), 40, 108 (version 4) or 124 (version 5)
    std::vector<platform::Color> palette;
    std::uint32_t colorsUsed = 0;     // the header's count of colours; 0 for the whole palette
    std::vector<std::uint32_t> masks; // red, green, blue (and alpha) for bit fields
    std::string pixels;               // the stored rows or the run-length stream
};

// The bytes of the file.
std::string bmpBytes(const BmpFile &file);

// The colour of pixel (x, y) in the test pictures of each depth, and its palette index for
// the indexed depths: neighbouring pixels differ, so a row or a column out of place shows.
int testIndex(int x, int y, int bits);
std::vector<platform::Color> testPalette(int bits);
platform::Color testColor(int x, int y, int bits);

// The test picture of width x height at a depth of 1, 4, 8, 16, 24 or 32 bits, uncompressed,
// stored from the bottom up or, with topDown, from the top down.
BmpFile testPicture(int width, int height, int bits, bool topDown);
// What the test picture looks like.
platform::Bitmap testPictureLooks(int width, int height, int bits);

} // namespace testing_support
