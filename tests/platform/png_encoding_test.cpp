#include "platform/png_encoding.h"

#include <QImage>

#include <gtest/gtest.h>
#include <zlib.h>

#include <thread>
#include <vector>

namespace png_encoding_test {

namespace {

using platform::Bitmap;
using platform::Color;

// A distinct colour for each number below 65536.
Color colourNumber(int number) {
    return static_cast<Color>((number & 0xFF) << 16 | (number >> 8) << 8 | ((number * 37) & 0xFF));
}

// A bitmap of exactly the given number of colours: a first row of one colour, then pairs of
// pixels counting through the colours, so that runs both long and short reach the encoder.
Bitmap colouredBitmap(int colours, int width = 37, int height = 20) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.setPixel(x, y, colourNumber(y == 0 ? 0 : (x + y * width) / 2 % colours));
    return bitmap;
}

QImage decoded(const QByteArray &bytes) {
    QImage image = QImage::fromData(bytes, "PNG");
    return image.convertToFormat(QImage::Format_RGB32);
}

// Bit depth and colour type from the header chunk, which follows the signature.
std::pair<int, int> depthAndType(const QByteArray &bytes) {
    return {static_cast<unsigned char>(bytes[24]), static_cast<unsigned char>(bytes[25])};
}

struct EncodingCase {
    int colours;
    int scale;
    int depth;      // bits of a pixel's index, or of a channel in colour
    int colourType; // 3 palette, 2 colour
};

class PngEncoding : public testing::TestWithParam<EncodingCase> {};

// The bitmap with each row given twice, as a drawing's flat areas repeat rows.
Bitmap rowsTwice(const Bitmap &bitmap) {
    Bitmap doubled(bitmap.width(), bitmap.height() * 2);
    for (int y = 0; y < doubled.height(); ++y)
        for (int x = 0; x < doubled.width(); ++x)
            doubled.setPixel(x, y, bitmap.pixel(x, y / 2));
    return doubled;
}

TEST_P(PngEncoding, DecodesToTheBitmapsPixelsInTheFewestBits) {
    const EncodingCase &c = GetParam();
    for (const Bitmap &bitmap : {colouredBitmap(c.colours), rowsTwice(colouredBitmap(c.colours))}) {
        QByteArray bytes = platform::encodePng(bitmap, c.scale);
        QImage image = decoded(bytes);
        ASSERT_EQ(image.size(), QSize(bitmap.width() * c.scale, bitmap.height() * c.scale));
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ASSERT_EQ(image.pixel(x, y) & 0xFFFFFF, bitmap.pixel(x / c.scale, y / c.scale))
                    << x << ", " << y << " of " << bitmap.height() << " rows";
        EXPECT_EQ(depthAndType(bytes), std::make_pair(c.depth, c.colourType));
    }
}

INSTANTIATE_TEST_SUITE_P(Colours, PngEncoding,
                         testing::Values(EncodingCase{1, 1, 1, 3}, EncodingCase{2, 1, 1, 3},
                                         EncodingCase{3, 1, 2, 3}, EncodingCase{4, 3, 2, 3},
                                         EncodingCase{5, 1, 4, 3}, EncodingCase{16, 2, 4, 3},
                                         EncodingCase{17, 1, 8, 3}, EncodingCase{256, 1, 8, 3},
                                         EncodingCase{256, 4, 8, 3}, EncodingCase{257, 1, 8, 2},
                                         EncodingCase{300, 3, 8, 2}));

// A canvas-sized drawing of a few colours, and one with more than a palette holds.
TEST(PngEncodingWhole, TheSameBitmapGivesTheSameBytes) {
    for (int colours : {4, 1000}) {
        Bitmap bitmap = colouredBitmap(colours, 457, 481);
        QByteArray first = platform::encodePng(bitmap);
        EXPECT_EQ(platform::encodePng(Bitmap(bitmap)), first) << colours;
        EXPECT_EQ(decoded(first), bitmap.toImage().convertToFormat(QImage::Format_RGB32))
            << colours;
    }
}

// The palette lists the colours in the order they first appear, so that a drawing with the
// same pixels always gets the same palette.
TEST(PngEncodingWhole, ThePaletteFollowsTheFirstAppearances) {
    Bitmap bitmap(4, 1, platform::Red);
    bitmap.setPixel(1, 0, platform::White);
    bitmap.setPixel(3, 0, platform::Black);
    QByteArray bytes = platform::encodePng(bitmap);
    int at = bytes.indexOf("PLTE");
    ASSERT_GT(at, 0);
    EXPECT_EQ(bytes.mid(at + 4, 9), QByteArray("\xFF\0\0\xFF\xFF\xFF\0\0\0", 9));
}

// The bytes of a bitmap encoded on a thread that has encoded nothing before.
QByteArray encodedAlone(const Bitmap &bitmap, int scale = 1) {
    QByteArray bytes;
    std::thread([&] { bytes = platform::encodePng(bitmap, scale); }).join();
    return bytes;
}

// Bitmaps of every kind the encoder tells apart, in an order where each differs from the one
// before in size, colours or scale: larger and smaller, palette and colour, repeated rows.
struct Encoded {
    Bitmap bitmap;
    int scale;
};
std::vector<Encoded> mixedBitmaps() {
    return {{colouredBitmap(300, 60, 30), 1},
            {colouredBitmap(3, 11, 7), 2},
            {rowsTwice(colouredBitmap(200, 457, 40)), 1},
            {colouredBitmap(17, 457, 481), 1},
            {colouredBitmap(1000, 8, 3), 3},
            {colouredBitmap(2, 5, 90), 1}};
}

// What one image leaves behind (its palette, indices, rows, the compressor's state) never
// changes the next one's bytes, on one thread or on several at once.
TEST(PngEncodingWhole, EachImagesBytesDependOnItAlone) {
    const std::vector<Encoded> bitmaps = mixedBitmaps();
    std::vector<QByteArray> alone;
    for (const Encoded &e : bitmaps)
        alone.push_back(encodedAlone(e.bitmap, e.scale));
    for (int round = 0; round < 2; ++round)
        for (std::size_t i = 0; i < bitmaps.size(); ++i)
            EXPECT_EQ(platform::encodePng(bitmaps[i].bitmap, bitmaps[i].scale), alone[i]) << i;
    std::vector<std::vector<std::size_t>> wrong(4);
    std::vector<std::jthread> threads;
    for (std::size_t t = 0; t < wrong.size(); ++t)
        threads.emplace_back([&, t] {
            for (std::size_t n = 0; n < 3 * bitmaps.size(); ++n) {
                std::size_t i = (n + t) % bitmaps.size();
                if (platform::encodePng(bitmaps[i].bitmap, bitmaps[i].scale) != alone[i])
                    wrong[t].push_back(i);
            }
        });
    threads.clear();
    for (const std::vector<std::size_t> &w : wrong)
        EXPECT_TRUE(w.empty()) << w.size() << " wrong, first of bitmap " << w.front();
}

// The data chunk's contents, with the lengths and types of the chunks before it skipped.
QByteArray imageData(const QByteArray &png) {
    for (qsizetype at = 8; at + 8 <= png.size();) {
        const auto *p = reinterpret_cast<const unsigned char *>(png.constData() + at);
        qsizetype length = qsizetype(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
        if (png.mid(at + 4, 4) == "IDAT")
            return png.mid(at + 8, length);
        at += 12 + length;
    }
    return {};
}

// The compressed rows are a whole zlib stream whose checksum matches them (zlib refuses the
// stream otherwise), and unpack to a filter byte and the packed pixels of every row.
TEST(PngEncodingWhole, TheRowsAreAZlibStreamWithItsChecksum) {
    for (const Encoded &e : mixedBitmaps()) {
        QByteArray png = platform::encodePng(e.bitmap, e.scale);
        QByteArray data = imageData(png);
        auto [depth, type] = depthAndType(png);
        const long long width = static_cast<long long>(e.bitmap.width()) * e.scale;
        const auto rowBytes = static_cast<uLongf>((width * depth * (type == 2 ? 3 : 1) + 7) / 8);
        const uLongf expected = (1 + rowBytes) * static_cast<uLongf>(e.bitmap.height() * e.scale);
        std::vector<Bytef> rows(expected + 1);
        uLongf size = rows.size();
        ASSERT_EQ(uncompress(rows.data(), &size, reinterpret_cast<const Bytef *>(data.constData()),
                             static_cast<uLong>(data.size())),
                  Z_OK)
            << e.bitmap.width() << "x" << e.bitmap.height();
        EXPECT_EQ(size, expected);
    }
}

} // namespace

} // namespace png_encoding_test
