// A suite of Windows bitmaps of every depth, header and compression, built byte by byte: each
// is shown or refused as the table says, and a shown picture gives the same pixels whatever
// the memory held before it was decoded.
#include "platform/picture.h"

#include "support/bmp_files.h"

#include <QImage>

#include <gtest/gtest.h>

#include <iostream>
#include <malloc.h>
#include <optional>

namespace bmp_suite_test {

namespace {

using testing_support::bmpBytes;
using testing_support::BmpFile;
using testing_support::testPalette;
using testing_support::testPicture;
using testing_support::testPictureLooks;

QByteArray bytesOf(const BmpFile &file) {
    return QByteArray::fromStdString(bmpBytes(file));
}

std::optional<platform::Bitmap> decoded(const QByteArray &bytes) {
    try {
        return platform::decodeBmp(bytes);
    } catch (const platform::RunError &error) {
        // A refusal must carry this one message whatever is wrong with the file. Other kinds of
        // exception pass through and fail the test.
        EXPECT_STREQ(error.what(), platform::BitmapNotValid);
        return std::nullopt;
    }
}

// Decoded while fresh memory is filled with the given byte, as MALLOC_PERTURB_ fills it.
std::optional<platform::Bitmap> decodedOverMemoryOf(const QByteArray &bytes, int fill) {
    // glibc fills newly allocated blocks with the complement of this byte, except those from
    // calloc. The callers pass 0x55 and 0xAA, which differ in every bit, so a pixel left unwritten
    // in such a block comes out different in the two runs.
    mallopt(M_PERTURB, fill);
    std::optional<platform::Bitmap> bitmap = decoded(bytes);
    // The setting holds for the whole process, so it is switched off again. A refused picture gets
    // here too, because decoded turns the RunError into an empty result.
    mallopt(M_PERTURB, 0);
    return bitmap;
}

// Rows of palette indices, top row first, as the picture should look.
platform::Bitmap indexedLooks(const std::vector<std::vector<int>> &rows, int bits) {
    std::vector<platform::Color> palette = testPalette(bits);
    // The first row sets the width, so there must be at least one row and none may be shorter than
    // the first.
    platform::Bitmap bitmap(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            bitmap.setPixel(x, y, palette[rows[y][x]]);
    return bitmap;
}

// A 4 x 2 run-length picture of 8 or 4 bits from its stream.
BmpFile runLengthPicture(int bits, std::string stream) {
    BmpFile file;
    file.width = 4;
    file.height = 2;
    file.bits = bits;
    // In the bitmap format 1 means run lengths of 8-bit indices and 2 run lengths of 4-bit ones.
    file.compression = bits == 8 ? 1 : 2;
    file.palette = testPalette(bits);
    // A stream holds pairs of count and value and fills the picture from the bottom row up. In
    // RunLength8, 2 5 2 6 gives the bottom row 5 5 6 6, 0 0 ends the row, 4 7 fills the top row
    // with 7, and 0 1 ends the picture. With 4 bits a value holds two indices used in turn: 4 0x57
    // gives 5 7 5 7.
    file.pixels = std::move(stream);
    return file;
}

// Takes the file by value, so the shared plain pictures stay as they are for the other cases.
BmpFile changed(BmpFile file, const std::function<void(BmpFile &)> &change) {
    change(file);
    return file;
}

// Builds the string byte by byte because the streams contain zeros, at which a plain C string
// would end.
std::string bytes(std::initializer_list<int> values) {
    std::string text;
    for (int v : values)
        text.push_back(static_cast<char>(v));
    return text;
}

// The 8-bit test picture with a palette of two colours: the indices past them show black.
platform::Bitmap looksPastTwoColours() {
    platform::Bitmap looks = testPictureLooks(5, 3, 8);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            if (testing_support::testIndex(x, y, 8) >= 2)
                looks.setPixel(x, y, platform::Black);
    return looks;
}

struct SuiteCase {
    // Left empty for the cases made in a loop, which caseName then names by depth and direction.
    // It must not be null.
    const char *name;
    BmpFile file;
    std::optional<platform::Bitmap> looks; // nothing: refused
};

const BmpFile Plain8 = testPicture(5, 3, 8, false);
const BmpFile Plain24 = testPicture(5, 3, 24, false);
const BmpFile Plain32 = testPicture(5, 3, 32, false);

std::vector<SuiteCase> suite() {
    // In a run-length stream, 0 2 moves the position: in RunLength8Delta, 1 5 writes one pixel, 0
    // 2 2 1 goes two right and one up to the last column, and 1 6 writes there. Pixels passed
    // over, or never reached because the stream ends early, show index 0. Uncompressed rows cut
    // short are refused instead. LowestHeight tests a height whose negation does not fit in 32
    // bits.
    std::vector<SuiteCase> cases = {
        {"Os2Header24Bits", changed(Plain24, [](BmpFile &f) { f.infoSize = 12; }),
         testPictureLooks(5, 3, 24)},
        {"Version4Header32Bits", changed(Plain32, [](BmpFile &f) { f.infoSize = 108; }),
         testPictureLooks(5, 3, 32)},
        {"Version5Header24Bits", changed(Plain24, [](BmpFile &f) { f.infoSize = 124; }),
         testPictureLooks(5, 3, 24)},
        {"BitFields32",
         changed(Plain32,
                 [](BmpFile &f) {
                     // Compression 3 means that the masks say where red, green and blue lie. These
                     // masks name the usual places, so the picture must look just like the plain
                     // one.
                     f.compression = 3;
                     f.masks = {0xFF0000, 0x00FF00, 0x0000FF};
                 }),
         testPictureLooks(5, 3, 32)},
        {"BitFields32TopDown",
         changed(testPicture(5, 3, 32, true),
                 [](BmpFile &f) {
                     f.compression = 3;
                     f.masks = {0xFF0000, 0x00FF00, 0x0000FF};
                 }),
         testPictureLooks(5, 3, 32)},
        {"IndexPastThePalette",
         changed(Plain8,
                 [](BmpFile &f) {
                     // The palette and the count in the header shrink together, while the pixels
                     // keep their old indices, some of them now past the end.
                     f.palette.resize(2);
                     f.colorsUsed = 2;
                 }),
         looksPastTwoColours()},
        {"RunLength8", runLengthPicture(8, bytes({2, 5, 2, 6, 0, 0, 4, 7, 0, 0, 0, 1})),
         indexedLooks({{7, 7, 7, 7}, {5, 5, 6, 6}}, 8)},
        {"RunLength4", runLengthPicture(4, bytes({4, 0x57, 0, 0, 4, 0x21, 0, 1})),
         indexedLooks({{2, 1, 2, 1}, {5, 7, 5, 7}}, 4)},
        {"RunLength8Delta", runLengthPicture(8, bytes({1, 5, 0, 2, 2, 1, 1, 6, 0, 1})),
         indexedLooks({{0, 0, 0, 6}, {5, 0, 0, 0}}, 8)},
        {"RunLength4Delta", runLengthPicture(4, bytes({1, 0x50, 0, 2, 2, 1, 1, 0x60, 0, 1})),
         indexedLooks({{0, 0, 0, 6}, {5, 0, 0, 0}}, 4)},
        {"RunLength8CutShort", runLengthPicture(8, bytes({3, 5})),
         indexedLooks({{0, 0, 0, 0}, {5, 5, 5, 0}}, 8)},
        {"RunLength4CutShort", runLengthPicture(4, bytes({3, 0x57})),
         indexedLooks({{0, 0, 0, 0}, {5, 7, 5, 0}}, 4)},
        {"RunLength8EndsEarly", runLengthPicture(8, bytes({2, 5, 0, 1})),
         indexedLooks({{0, 0, 0, 0}, {5, 5, 0, 0}}, 8)},
        {"RunLengthTopDown",
         changed(runLengthPicture(8, bytes({2, 5, 0, 1})), [](BmpFile &f) { f.height = -2; }),
         indexedLooks({{5, 5, 0, 0}, {0, 0, 0, 0}}, 8)},
        {"InfoHeaderOf7Bytes", changed(Plain24, [](BmpFile &f) { f.infoSize = 7; }), std::nullopt},
        {"RowsCutShort24",
         changed(Plain24, [](BmpFile &f) { f.pixels.resize(f.pixels.size() - 1); }), std::nullopt},
        {"RowsCutShort8", changed(Plain8, [](BmpFile &f) { f.pixels.resize(4); }), std::nullopt},
        {"WidthZero", changed(Plain24, [](BmpFile &f) { f.width = 0; }), std::nullopt},
        {"HeightZero", changed(Plain24, [](BmpFile &f) { f.height = 0; }), std::nullopt},
        {"NegativeWidth", changed(Plain24, [](BmpFile &f) { f.width = -5; }), std::nullopt},
        {"SevenBits", changed(Plain8, [](BmpFile &f) { f.bits = 7; }), std::nullopt},
        {"RunLength8At24Bits", changed(Plain24, [](BmpFile &f) { f.compression = 1; }),
         std::nullopt},
        {"ThreeHundredColours", changed(Plain8, [](BmpFile &f) { f.colorsUsed = 300; }),
         std::nullopt},
        {"TwoThousandByOneThousand",
         changed(Plain24,
                 [](BmpFile &f) {
                     // Only the stated size grows; the pixel bytes remain those of the 5 x 3
                     // picture.
                     f.width = 2000;
                     f.height = 1000;
                 }),
         std::nullopt},
        {"LowestHeight", changed(Plain24, [](BmpFile &f) { f.height = INT32_MIN; }), std::nullopt},
    };
    // Six depths, each stored both ways up, give twelve cases. A width of 7 leaves the last byte
    // of a row partly used at 1 and 4 bits. The expected look takes no direction, as both ways
    // must show the same picture.
    for (int bits : {1, 4, 8, 16, 24, 32})
        for (bool topDown : {false, true})
            cases.push_back({"", testPicture(7, 5, bits, topDown), testPictureLooks(7, 5, bits)});
    return cases;
}

// Declared ahead because PrintTo below calls it.
std::string caseName(const SuiteCase &c);

// GoogleTest finds this by its name and argument type and uses it to print a case, instead of
// dumping the bytes of the struct.
void PrintTo(const SuiteCase &c, std::ostream *out) {
    *out << caseName(c);
}

std::string caseName(const SuiteCase &c) {
    if (*c.name)
        return c.name;
    // A negative height means rows from the top down, so an unnamed 8-bit case becomes
    // 8BitsTopDown or 8BitsBottomUp. Test names within a suite must differ.
    return std::to_string(c.file.bits) + "Bits" + (c.file.height < 0 ? "TopDown" : "BottomUp");
}

class BmpSuite : public testing::TestWithParam<SuiteCase> {};

TEST_P(BmpSuite, IsShownOrRefusedAndAlwaysTheSame) {
    const SuiteCase &c = GetParam();
    QByteArray file = bytesOf(c.file);
    std::optional<platform::Bitmap> first = decodedOverMemoryOf(file, 0x55);
    std::optional<platform::Bitmap> second = decodedOverMemoryOf(file, 0xAA);
    // Two refusals count as the same. The pixels are compared only once both results are known to
    // hold a picture.
    bool same = first.has_value() == second.has_value() && (!first || *first == *second);
    std::cout << "picture " << caseName(c) << ": " << (first ? "shown" : "refused")
              << (first && same ? ", deterministic" : "") << (same ? "" : ", NOT deterministic")
              << "\n";
    EXPECT_TRUE(same);
    // Stops the test on a mismatch, so that c.looks is not read below when it is empty.
    ASSERT_EQ(first.has_value(), c.looks.has_value());
    if (first) {
        EXPECT_EQ(*first, *c.looks);
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, BmpSuite, testing::ValuesIn(suite()),
                         [](const auto &info) { return caseName(info.param); });

// Where Qt's reader shows a picture, ours shows the same pixels: the uncompressed depths,
// stored either way up.
class QtsOwnDecoding : public testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(QtsOwnDecoding, GivesTheSamePixels) {
    auto [bits, topDown] = GetParam();
    QByteArray file = bytesOf(testPicture(6, 4, bits, topDown));
    QImage image = QImage::fromData(file, "BMP");
    // Without a picture from Qt there is nothing to compare with, so the test stops here.
    ASSERT_FALSE(image.isNull());
    std::optional<platform::Bitmap> ours = decoded(file);
    ASSERT_TRUE(ours);
    EXPECT_EQ(*ours, platform::Bitmap::fromImage(image));
}

INSTANTIATE_TEST_SUITE_P(Depths, QtsOwnDecoding,
                         testing::Combine(testing::Values(1, 4, 8, 16, 24, 32), testing::Bool()),
                         [](const auto &info) {
                             // The parameter is a plain tuple here, so the name is put together
                             // from its two parts, giving for example 24BitsTopDown.
                             return std::to_string(std::get<0>(info.param)) + "Bits" +
                                    (std::get<1>(info.param) ? "TopDown" : "BottomUp");
                         });

} // namespace

} // namespace bmp_suite_test
