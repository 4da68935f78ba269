/*
 * Builds Windows bitmap files in memory, along with the picture a reader should get from them.
 * testPicture fills a BmpFile with a palette and stored rows, and bmpBytes turns that description
 * into the file's bytes: file header, info header, palette, pixels. testPictureLooks paints the
 * same picture straight into a Bitmap. Both sides take their colours from testColor and testIndex,
 * so they agree only if a reader undoes row order, packing and padding correctly.
 */
#include "support/bmp_files.h"

#include "support/record_bytes.h"

namespace testing_support {

namespace {

constexpr int FileHeaderSize = 14;

std::string infoHeader(const BmpFile &file, std::uint32_t colours) {
    RecordBytes bytes;
    bytes.int32(file.infoSize);
    // The 12-byte header has 16-bit sizes, low byte first, and ends after the bit depth: it has no
    // compression or colour count.
    if (file.infoSize == 12) {
        bytes.byte(file.width & 0xFF).byte(file.width >> 8 & 0xFF);
        bytes.byte(file.height & 0xFF).byte(file.height >> 8 & 0xFF);
        return bytes.byte(1).byte(0).byte(static_cast<std::uint8_t>(file.bits)).byte(0);
    }
    bytes.int32(file.width).int32(file.height).byte(1).byte(0);
    bytes.byte(static_cast<std::uint8_t>(file.bits)).byte(0).int32(file.compression);
    bytes.int32(static_cast<std::int32_t>(file.pixels.size())).int32(2835).int32(2835);
    bytes.int32(static_cast<std::int32_t>(colours)).int32(0);
    std::string header = bytes;
    // The longer headers hold four masks within themselves, absent ones as 0. A 40-byte header has
    // no room, so with bit fields the masks follow it; being part of the returned string, they
    // still count towards the pixel offset.
    if (file.infoSize > 40) {
        for (int i = 0; i < 4; ++i)
            header += RecordBytes().int32(
                static_cast<std::int32_t>(i < int(file.masks.size()) ? file.masks[i] : 0));
        header.resize(file.infoSize, '\0'); // colour space, end points and gamma: none
    } else if (file.compression == 3) {
        for (std::uint32_t mask : file.masks)
            header += RecordBytes().int32(static_cast<std::int32_t>(mask));
    }
    return header;
}

std::string paletteBytes(const BmpFile &file) {
    std::string bytes;
    for (platform::Color c : file.palette) {
        // Entries are stored blue, green, red, and have a fourth, zero byte except with the
        // 12-byte header.
        bytes.push_back(static_cast<char>(c & 0xFF));
        bytes.push_back(static_cast<char>(c >> 8 & 0xFF));
        bytes.push_back(static_cast<char>(c >> 16 & 0xFF));
        if (file.infoSize != 12)
            bytes.push_back('\0');
    }
    return bytes;
}

// One stored row of the test picture.
std::string storedRow(int width, int y, int bits) {
    std::string row;
    // Several pixels share a byte, the leftmost in the highest bits, and missing ones at the row's
    // end are 0. Three 4-bit pixels 0, 1, 2 become the bytes 01 20.
    if (bits < 8) {
        int perByte = 8 / bits;
        for (int x = 0; x < width; x += perByte) {
            int byte = 0;
            for (int i = 0; i < perByte; ++i)
                byte = byte << bits | (x + i < width ? testIndex(x + i, y, bits) : 0);
            row.push_back(static_cast<char>(byte));
        }
    }
    for (int x = 0; bits >= 8 && x < width; ++x) {
        platform::Color c = testColor(x, y, bits);
        std::uint32_t r = c >> 16 & 0xFF, g = c >> 8 & 0xFF, b = c & 0xFF;
        // At 16 bits the channels are packed as five bits each, red highest, and stored low byte
        // first: red 8, green 16, blue 0 give 0x0440, stored as 40 04.
        if (bits == 8)
            row.push_back(static_cast<char>(testIndex(x, y, bits)));
        else if (bits == 16)
            row += RecordBytes().byte((g >> 3 << 5 | b >> 3) & 0xFF).byte(r >> 3 << 2 | g >> 6);
        else
            row += RecordBytes().byte(b).byte(g).byte(r);
        if (bits == 32)
            row.push_back('\0');
    }
    // Rows are filled up to a multiple of four bytes: three 24-bit pixels take 9 bytes and are
    // stored as 12.
    row.resize((row.size() + 3) / 4 * 4, '\0');
    return row;
}

} // namespace

std::string bmpBytes(const BmpFile &file) {
    std::uint32_t colours = file.colorsUsed;
    std::string info = infoHeader(file, colours);
    std::string palette = paletteBytes(file);
    // An 8-bit test picture with a 40-byte header and 256 colours has its pixels at 14 + 40 + 1024
    // = 1078.
    std::int32_t offset = FileHeaderSize + static_cast<std::int32_t>(info.size() + palette.size());
    std::string head = RecordBytes()
                           .byte('B')
                           .byte('M')
                           .int32(offset + static_cast<std::int32_t>(file.pixels.size()))
                           .int32(0)
                           .int32(offset);
    return head + info + palette + file.pixels;
}

int testIndex(int x, int y, int bits) {
    // The index moves by 1 along a row and by 3 down a column, wrapping at the palette's size.
    return (x + 3 * y) % (1 << std::min(bits, 8));
}

std::vector<platform::Color> testPalette(int bits) {
    std::vector<platform::Color> palette;
    // Odd entries have their low byte inverted: entry 0 is 0x102030, entry 1 is 0x204060 turned
    // into 0x20409F. The mask drops what grows past 24 bits.
    for (int i = 0; i < 1 << bits; ++i)
        palette.push_back(static_cast<platform::Color>(0x102030u * (i + 1) ^ 0x0000FFu * (i & 1)) &
                          0xFFFFFFu);
    return palette;
}

platform::Color testColor(int x, int y, int bits) {
    if (bits <= 8)
        return testPalette(bits)[testIndex(x, y, bits)];
    // Five bits a channel at 16 bits, as the picture stores them.
    std::uint32_t r = (40 * x + 8) & 0xF8, g = (24 * y + 16) & 0xF8, b = (8 * (x ^ y)) & 0xF8;
    return r << 16 | g << 8 | b;
}

BmpFile testPicture(int width, int height, int bits, bool topDown) {
    BmpFile file;
    file.width = width;
    file.height = topDown ? -height : height;
    file.bits = bits;
    if (bits <= 8)
        file.palette = testPalette(bits);
    // The sign of the height only announces the order, so the rows must be written to match:
    // bottom up, a height of 3 stores rows 2, 1, 0.
    for (int i = 0; i < height; ++i)
        file.pixels += storedRow(width, topDown ? i : height - 1 - i, bits);
    return file;
}

platform::Bitmap testPictureLooks(int width, int height, int bits) {
    platform::Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.setPixel(x, y, testColor(x, y, bits));
    return bitmap;
}

} // namespace testing_support
