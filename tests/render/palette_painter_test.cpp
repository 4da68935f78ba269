/*
 * Checks the palette drawing pixel by pixel against an expected picture worked out from the cell
 * layout. The fixture fills a library with numbered entries, draws it on a 193 by 481 bitmap, and
 * compares frames, pictures and captions at their places. The tests vary the first entry shown,
 * the number of loaded entries, the picture files and the captions. Image failures are kept from
 * one draw to the next while reports are cleared, and that difference is what the test of failing
 * pictures relies on.
 */
#include "render/palette_painter.h"

#include "support/library_folder.h"
#include "support/pixels.h"

#include <gtest/gtest.h>

#include <QDir>

#include <fstream>
#include <string>

namespace palette_painter_test {

namespace {

using platform::Bitmap;
using platform::Black;
using platform::Color;
using platform::White;
using render::PaletteYellow;
using testing_support::pixelsOf;

// The bitmap starts in this colour, so pixels the drawing leaves untouched can be counted
// afterwards.
constexpr Color Blue = 0x0000FF;
using testing_support::libraryPicture;

// A caption as the canvas writes it on the yellow background at (x, y): the palette's
// caption must give exactly these pixels.
Bitmap captionAt(const platform::Font &font, int x, int y, const std::string &caption) {
    // Has the size of the palette bitmap, so both can be read at the same coordinates.
    Bitmap expected(193, 481, PaletteYellow);
    platform::Canvas canvas(expected);
    canvas.font = font;
    canvas.brush = PaletteYellow;
    canvas.TextOut({x, y}, caption);
    return expected;
}

class PalettePainter : public testing::Test {
protected:
    // A library of `count` entries p0.bmp, p1.bmp, ... with captions C0, C1, ...
    void fill(int count) {
        for (int i = 0; i < count; ++i) {
            library_.LibraryTable[i].FileName = "p" + std::to_string(i) + ".bmp";
            library_.LibraryTable[i].Caption = "C" + std::to_string(i);
        }
        library_.LibraryCount = count;
    }

    // Clears the reports but not failures_, so after a second draw the list holds just what that
    // draw reported.
    void draw(int top) {
        reports_.clear();
        render::DrawPalette(canvas_, library_, top, picture_, failures_, reports_);
    }

    // The cell's frame outline, its picture or white inside, the yellow ring around it and
    // its caption in the caption's box.
    void expectCell(int cell, int entry, bool withPicture) {
        SCOPED_TRACE("cell " + std::to_string(cell));
        // Cells are 64 pixels square in two columns, numbered across and then down: cell 5 is in
        // column 1 of row 2, so left is 64 and top is 128.
        int left = 64 * (cell % 2), top = 64 * (cell / 2);
        Bitmap image = libraryPicture(entry);
        // The last row starts at 448 and its frame would reach 491, so the height 481 cuts the
        // comparison short.
        for (int y = top + 8; y <= top + 43 && y < 481; ++y)
            for (int x = left + 8; x <= left + 43; ++x) {
                bool ring = x == left + 8 || x == left + 43 || y == top + 8 || y == top + 43;
                bool outline = x == left + 9 || x == left + 42 || y == top + 9 || y == top + 42;
                // From the outside in: a yellow ring at offsets 8 and 43, a black outline at 9 and
                // 42, then 32 by 32 pixels at offsets 10 to 41, which is why the picture is read
                // at minus 10.
                Color expected = ring          ? PaletteYellow
                                 : outline     ? Black
                                 : withPicture ? image.pixel(x - left - 10, y - top - 10)
                                               : White;
                ASSERT_EQ(bitmap_.pixel(x, y), expected) << "at " << x << "," << y;
            }
        if (top + 44 >= 481)
            return; // the captions of the last row lie below the palette
        // Uses the font the drawing left on the canvas, so draw must have run before this.
        Bitmap expected = captionAt(canvas_.font, left + 10, top + 44, "C" + std::to_string(entry));
        // Guards the comparison below: if the expected caption had no ink, a palette without
        // captions would match it too. Fewer than 64 x 20 = 1280 yellow pixels means that some
        // text is there.
        EXPECT_LT(pixelsOf(expected, PaletteYellow, left, top + 44, left + 64, top + 64).size(),
                  64u * 20u)
            << "no caption";
        // The rows run from the yellow ring under this frame to the yellow ring over the next one,
        // at 64 + 8 = 72. Row 73 would already hold the next cell's black outline, which the
        // expected bitmap lacks.
        for (int y = top + 43; y < top + 73 && y < 481; ++y)
            for (int x = left; x < left + 64; ++x)
                ASSERT_EQ(bitmap_.pixel(x, y), expected.pixel(x, y)) << "at " << x << "," << y;
    }

    void expectPlainBlock(int cell) {
        int left = 64 * (cell % 2), top = 64 * (cell / 2);
        // The last row is cut by the bitmap's edge: with top at 448 there are 481 - 448 = 33 rows,
        // so 64 x 33 = 2112 yellow pixels are expected.
        EXPECT_TRUE(pixelsOf(bitmap_, PaletteYellow, left, top, left + 64, top + 64).size() ==
                    static_cast<std::size_t>(64 * std::min(64, 481 - top)))
            << "cell " << cell << " is not plain background";
    }

    testing_support::LibraryFolder folder_;
    model::Library library_;
    // Declared before canvas_, which is built on it; members are initialised in the order of their
    // declaration.
    Bitmap bitmap_{193, 481, Blue};
    platform::Canvas canvas_{bitmap_};
    platform::Picture picture_;
    render::ImageFailures failures_;
    render::Reports reports_;
};

TEST_F(PalettePainter, SixteenCellsAtTheirPlaces) {
    fill(28);
    // An odd start moves entries to the other column: with 3, cell 0 shows entry 3 and cell 15
    // shows entry 18.
    for (int top : {0, 3}) {
        SCOPED_TRACE("PaletteTop " + std::to_string(top));
        draw(top);
        for (int cell = 0; cell < 16; ++cell)
            expectCell(cell, top + cell, true);
        EXPECT_TRUE(reports_.empty());
    }
}

TEST_F(PalettePainter, BackgroundClearedYellowEverywhere) {
    fill(16);
    draw(0);
    // Right of the cells only yellow shows; the corners show that the outline of the
    // background lies outside the palette.
    EXPECT_EQ(pixelsOf(bitmap_, PaletteYellow, 107, 0, 193, 481).size(), 86u * 481u);
    // No pixel keeps the starting colour, so the whole bitmap has been painted.
    EXPECT_EQ(pixelsOf(bitmap_, Blue).size(), 0u);
    for (auto [x, y] : {std::pair{0, 0}, {192, 0}, {0, 480}, {192, 480}})
        EXPECT_EQ(bitmap_.pixel(x, y), PaletteYellow);
    EXPECT_EQ(canvas_.font.name, "Sans Serif");
    EXPECT_EQ(canvas_.font.points, 6);
    EXPECT_EQ(canvas_.pen.color, Black);
    EXPECT_EQ(canvas_.pen.mode, platform::PenMode::Copy);
}

TEST_F(PalettePainter, CellsPastTheLoadedEntriesArePlainBackground) {
    // Entries past LibraryCount hold names of good pictures; they are still not shown.
    fill(31);
    library_.LibraryCount = 3;
    draw(0);
    for (int cell = 0; cell < 3; ++cell)
        expectCell(cell, cell, true);
    for (int cell = 3; cell < 16; ++cell)
        expectPlainBlock(cell);
    EXPECT_TRUE(reports_.empty());

    // With 31 entries at PaletteTop 16 the 16th cell has the index 31.
    library_.LibraryCount = 31;
    draw(16);
    for (int cell = 0; cell < 15; ++cell)
        expectCell(cell, 16 + cell, true);
    expectPlainBlock(15);
    EXPECT_TRUE(reports_.empty());

    // With nothing loaded the palette is still cleared, so the captions and frames of the draw
    // before must be gone.
    library_.LibraryCount = 0;
    draw(0);
    EXPECT_EQ(pixelsOf(bitmap_, PaletteYellow).size(), 193u * 481u);
}

TEST_F(PalettePainter, PicturesThatFailAreEmptyFramesReportedOnce) {
    fill(5);
    std::ofstream(folder_.file("text.bmp")) << "not a bitmap";
    library_.LibraryTable[1].FileName = "missing.bmp";
    library_.LibraryTable[2].FileName = "text.bmp";
    library_.LibraryTable[3].FileName = "";
    draw(0);
    expectCell(0, 0, true);
    expectCell(1, 1, false);
    expectCell(2, 2, false);
    expectCell(3, 3, false);
    expectCell(4, 4, true);
    // The message gives the file by its absolute path under the current directory, whereas the
    // empty name is expected back as empty.
    QString missing = QDir::current().absoluteFilePath("missing.bmp");
    EXPECT_EQ(reports_, (render::Reports{"Cannot open file \"" + missing.toStdString() +
                                             "\". No such file or directory",
                                         "text.bmp: Bitmap image is not valid",
                                         "Cannot open file \"\". No such file or directory"}));
    // failures_ still holds the failures of the first draw, so the frames stay empty and the
    // reports do too.
    draw(0);
    expectCell(1, 1, false);
    EXPECT_TRUE(reports_.empty()) << "reported again";
}

// A caption runs on past its cell; the right column's caption, drawn later on its opaque box,
// covers the part under it.
TEST_F(PalettePainter, CaptionsAreNotClipped) {
    fill(2);
    library_.LibraryTable[1].Caption = ".";
    // The first draw has an empty left caption. It records what the right caption looks like
    // alone, as the reference for the second draw.
    library_.LibraryTable[0].Caption = "";
    draw(0);
    Bitmap rightOnly = bitmap_;
    library_.LibraryTable[0].Caption = std::string(20, 'W');
    draw(0);
    int rightWidth = platform::textSize(canvas_.font, ".").width;
    int height = platform::textSize(canvas_.font, ".").height;
    // The right caption's box starts at 64 + 10 = 74. Inside it the long left caption must have
    // left no trace.
    for (int y = 44; y < 44 + height; ++y)
        for (int x = 74; x < 74 + rightWidth; ++x)
            ASSERT_EQ(bitmap_.pixel(x, y), rightOnly.pixel(x, y)) << x << "," << y;
    // Counts the pixels of the caption band between two columns that are not yellow: the area of
    // the band less its yellow pixels.
    auto ink = [&](const Bitmap &bitmap, int x1, int x2) {
        return static_cast<std::size_t>((x2 - x1) * height) -
               pixelsOf(bitmap, PaletteYellow, x1, 44, x2, 44 + height).size();
    };
    // Without the left caption this stretch is bare, so ink found from 64 to 74 in the second draw
    // belongs to the left caption.
    EXPECT_EQ(ink(rightOnly, 43, 74), 0u);
    EXPECT_GT(ink(bitmap_, 64, 74), 0u) << "the left caption stops at its cell";
    EXPECT_GT(ink(bitmap_, 74 + rightWidth, 193), 0u) << "the left caption stops at the right one";
}

} // namespace

} // namespace palette_painter_test
