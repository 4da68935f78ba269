#include "platform/png_encoding.h"

#include <QImage>

#include <gtest/gtest.h>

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

} // namespace

} // namespace png_encoding_test
