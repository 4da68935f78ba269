// Sixteen palette cells of the largest picture the editor accepts repaint within bounds on
// time and memory, measured in a child process; one pixel more and each is refused at once.
#include "render/palette_painter.h"

#include "support/bounded_child.h"
#include "support/library_folder.h"
#include "support/pixels.h"

#include <gtest/gtest.h>

#include <iostream>

namespace large_pictures_test {

namespace {

struct PaletteCase {
    const char *name;
    int width;
    int height;
    std::size_t reports; // one for each failing file
    testing_support::Bounds bounds;
};

const PaletteCase PaletteCases[] = {
    {"LargestAccepted", 1024, 1024, 0, {10, 60}},
    {"OnePixelTooMany", 1025, 1024, 16, {5, 20}},
};

class LargePalettePictures : public testing::TestWithParam<PaletteCase> {};

TEST_P(LargePalettePictures, RepaintSixteenCellsWithinBounds) {
    const PaletteCase &c = GetParam();
    testing_support::LibraryFolder folder;
    model::Library library;
    for (int i = 0; i < render::PaletteCells; ++i) {
        std::string name = "big" + std::to_string(i) + ".bmp";
        testing_support::writeBlankBmp(folder.file(name), c.width, c.height);
        library.LibraryTable[i].FileName = name;
        library.LibraryTable[i].Caption = "Big";
    }
    library.LibraryCount = render::PaletteCells;
    testing_support::BoundedRun run = testing_support::runBounded(
        [&] {
            platform::Bitmap bitmap(193, 481);
            platform::Canvas canvas(bitmap);
            platform::Picture picture;
            render::ImageFailures failures;
            render::Reports reports;
            render::DrawPalette(canvas, library, 0, picture, failures, reports);
            EXPECT_EQ(reports.size(), c.reports);
            if (c.reports == 0) { // the top-left of each picture in its frame
                EXPECT_EQ(
                    bitmap.pixel(render::cellPlaces(15).pictureX, render::cellPlaces(15).pictureY),
                    platform::Black);
            }
        },
        c.bounds);
    std::cout << "bomb palette of 16 " << c.width << " x " << c.height
              << " pictures: " << run.seconds << " s, " << run.peakMegabytes << " MB\n";
    EXPECT_FALSE(run.overTime);
    EXPECT_FALSE(run.overMemory);
    EXPECT_EQ(run.ended, 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LargePalettePictures, testing::ValuesIn(PaletteCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace

} // namespace large_pictures_test
