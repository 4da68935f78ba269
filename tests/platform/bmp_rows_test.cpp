// Plain 24-bit bitmaps are decoded row by row; every file must give what the full decoder
// gives, the same pixels or the same failure.
#include "platform/bmp_rows.h"
#include "platform/picture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace bmp_rows_test {

namespace {

using platform::Bitmap;

struct Layout {
    const char *what;
    int width = 5;
    int height = 4; // negative: rows from the top down
    int bits = 24;
    std::uint32_t headerSize = 40;
    std::uint32_t compression = 0;
    int planes = 1;
    int gap = 0;                // bytes between the headers and the rows
    std::uint32_t dataAt = 0;   // the offset written; 0: where the rows really start
    int cut = 0;                // bytes taken off the end
    std::uint32_t fileSize = 0; // the size written; 0: the real size
    std::uint32_t coloursUsed = 0;
    // The full decoder shows the file with the missing rows undefined; ours refuses it.
    bool cutShort = false;
};

void put(std::string &bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

QByteArray bmpBytes(const Layout &l) {
    int rowBytes = (l.width * l.bits / 8 + 3) / 4 * 4;
    int rows = l.height < 0 ? -l.height : l.height;
    std::uint32_t start = 14 + l.headerSize + static_cast<std::uint32_t>(l.gap);
    std::string bytes = "BM";
    put(bytes, l.fileSize ? l.fileSize : start + static_cast<std::uint32_t>(rowBytes * rows), 4);
    put(bytes, 0, 4);
    put(bytes, l.dataAt ? l.dataAt : start, 4);
    put(bytes, l.headerSize, 4);
    put(bytes, static_cast<std::uint32_t>(l.width), 4);
    put(bytes, static_cast<std::uint32_t>(l.height), 4);
    put(bytes, static_cast<std::uint32_t>(l.planes), 2);
    put(bytes, static_cast<std::uint32_t>(l.bits), 2);
    put(bytes, l.compression, 4);
    put(bytes, 0, 4);    // image size, often left 0
    put(bytes, 2835, 4); // resolution
    put(bytes, 2835, 4);
    put(bytes, l.coloursUsed, 4);
    put(bytes, 0, 4);
    bytes.resize(start, '\x5A'); // the rest of a longer header, then the gap
    for (int r = 0; r < rows; ++r) {
        std::string row;
        for (int x = 0; x < l.width * l.bits / 8; ++x)
            row.push_back(static_cast<char>(r * 37 + x * 11 + 1));
        row.resize(static_cast<std::size_t>(rowBytes), '\x77'); // padding that must not show
        bytes += row;
    }
    bytes.resize(bytes.size() - static_cast<std::size_t>(l.cut));
    return QByteArray::fromStdString(bytes);
}

// What the full decoder makes of the bytes: its picture, or nothing for a file it refuses.
std::optional<Bitmap> fullDecoder(const QByteArray &bytes) {
    QImage image = QImage::fromData(bytes, "BMP");
    if (image.isNull())
        return std::nullopt;
    return Bitmap::fromImage(image);
}

std::optional<Bitmap> ours(const QByteArray &bytes) {
    try {
        return platform::decodeBmp(bytes);
    } catch (const platform::RunError &) {
        return std::nullopt;
    }
}

TEST(PlainBmp, EveryLayoutDecodesAsTheFullDecoderDoes) {
    const Layout layouts[] = {
        {"one pixel", 1, 1},
        {"three bytes of padding", 1, 3},
        {"two bytes of padding", 2, 3},
        {"one byte of padding", 3, 3},
        {"no padding", 4, 3},
        {"a library picture", 32, 32},
        {"rows from the top down", 5, -4},
        {"a gap before the rows", 5, 4, 24, 40, 0, 1, 10},
        {"a larger header", 5, 4, 24, 108},
        {"rows said to start inside the header", 5, 4, 24, 40, 0, 1, 0, 20},
        {"the last row cut short", 5, 4, 24, 40, 0, 1, 0, 0, 1, 0, 0, true},
        {"only the headers", 5, 4, 24, 40, 0, 1, 0, 0, 64, 0, 0, true},
        {"32 bits cut short", 5, 4, 32, 40, 0, 1, 0, 0, 9, 0, 0, true},
        {"rows said to start past the end", 5, 4, 24, 40, 0, 1, 0, 4000, 0, 0, 0, true},
        {"a wrong file size", 5, 4, 24, 40, 0, 1, 0, 0, 0, 7},
        {"colours said to be used", 5, 4, 24, 40, 0, 1, 0, 0, 0, 0, 3},
        {"32 bits", 5, 4, 32},
        {"8 bits without colours", 5, 4, 8},
        {"run-length compressed", 5, 4, 24, 40, 1},
        {"no planes", 5, 4, 24, 40, 0, 0},
        {"no width", 0, 4},
        {"no height", 5, 0},
    };
    for (const Layout &layout : layouts) {
        QByteArray bytes = bmpBytes(layout);
        std::optional<Bitmap> expected = fullDecoder(bytes), got = ours(bytes);
        if (layout.cutShort) {
            EXPECT_FALSE(got) << layout.what;
            continue;
        }
        ASSERT_EQ(got.has_value(), expected.has_value()) << layout.what;
        if (expected) {
            EXPECT_EQ(*got, *expected) << layout.what;
        }
    }
}

TEST(PlainBmp, TakesOnlyTheFilesItDecodesWhole) {
    EXPECT_TRUE(platform::decodePlainBmp(bmpBytes({"plain"})));
    EXPECT_TRUE(platform::decodePlainBmp(bmpBytes({"top down", 5, -4})));
    EXPECT_FALSE(platform::decodePlainBmp(bmpBytes({"cut", 5, 4, 24, 40, 0, 1, 0, 0, 1})));
    EXPECT_FALSE(platform::decodePlainBmp(bmpBytes({"32 bits", 5, 4, 32})));
    EXPECT_FALSE(platform::decodePlainBmp(bmpBytes({"larger header", 5, 4, 24, 108})));
    EXPECT_FALSE(platform::decodePlainBmp(QByteArray("BM")));
}

TEST(PlainBmp, TheBundledPicturesDecodeAsTheFullDecoderDoes) {
    QDir examples(QStringLiteral(SCHEME_SOURCE_DIR "/examples"));
    QStringList names = examples.entryList({QStringLiteral("*.bmp")}, QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    for (const QString &name : names) {
        QFile file(examples.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        ASSERT_TRUE(platform::decodePlainBmp(bytes)) << name.toStdString();
        EXPECT_EQ(*platform::decodePlainBmp(bytes), *fullDecoder(bytes)) << name.toStdString();
    }
}

// The pixel count read from the header alone, which refuses a picture over the limit before it
// is read, is the one the image reader gives, on every header it reads.
TEST(PlainBmp, TheHeadersPixelCountIsTheImageReadersSize) {
    const Layout layouts[] = {
        {"a library picture", 32, 32},
        {"rows from the top down", 5, -4},
        {"just over the limit", 1025, 1024},
        {"over the limit from the top down", 1100, -1000},
        {"a gap before the rows", 5, 4, 24, 40, 0, 1, 10},
        {"only the headers", 5, 4, 24, 40, 0, 1, 0, 0, 64},
        {"a larger header", 5, 4, 24, 108},
        {"32 bits", 5, 4, 32},
        {"run-length compressed", 5, 4, 24, 40, 1},
        {"no width", 0, 4},
        {"no height", 5, 0},
    };
    for (const Layout &layout : layouts) {
        SCOPED_TRACE(layout.what);
        QByteArray start = bmpBytes(layout).left(4096);
        std::optional<std::int64_t> pixels = platform::plainBmpPixels(start);
        bool plain = layout.headerSize == 40 && layout.bits == 24 && layout.compression == 0 &&
                     layout.width > 0 && layout.height != 0;
        ASSERT_EQ(pixels.has_value(), plain);
        if (!pixels)
            continue;
        QBuffer buffer(&start);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "bmp");
        // The reader gives a picture stored from the top down a negative height.
        QSize size = reader.size();
        EXPECT_EQ(*pixels, std::int64_t{size.width()} * std::abs(size.height()));
    }
    EXPECT_FALSE(platform::plainBmpPixels(QByteArray("BM")));
}

} // namespace

} // namespace bmp_rows_test
