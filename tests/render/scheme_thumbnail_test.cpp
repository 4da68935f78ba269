/*
 * Checks how a canvas becomes a small preview image. drawnBox finds the part that holds the
 * drawing, thumbnailImage scales that part to fit a square and can mark its corner, and
 * drawAsFarAsItGoes draws a scheme that may be faulty and tells whether all of it could be placed.
 * The first two are fed canvases from canvasWithSquare, whose known position and single red pixel
 * make the expected boxes and scaled blocks easy to work out.
 */
#include "render/scheme_thumbnail.h"

#include "model/geometry.h"
#include "platform/canvas.h"
#include "support/scheme_building.h"

#include <gtest/gtest.h>

namespace scheme_thumbnail_test {

namespace {

// The top byte is the alpha; it must be FF because QRgb values are compared whole.
constexpr QRgb WhitePixel = 0xFFFFFFFF;
constexpr QRgb BlackPixel = 0xFF000000;
constexpr QRgb MarkPixel = 0xFFE02020;

// A canvas with a black square of the given size at (x, y), its top left pixel red.
platform::Bitmap canvasWithSquare(int x, int y, int side) {
    platform::Bitmap canvas(model::CanvasWidth, model::CanvasHeight);
    for (int dy = 0; dy < side; ++dy)
        for (int dx = 0; dx < side; ++dx)
            canvas.setPixel(x + dx, y + dy, platform::Black);
    // The red pixel marks one canvas pixel whose enlarged block can be measured.
    canvas.setPixel(x, y, platform::Red);
    return canvas;
}

TEST(DrawnBox, IsTheDrawingWithAMarginInsideTheCanvas) {
    struct Case {
        const char *what;
        platform::Bitmap canvas;
        // The margin is 4 pixels, cut off at the canvas's edges. The square at (450, 475) ends at
        // (455, 480), so its box stops at column 456 and row 480 and measures 11 x 10. A blank
        // canvas gives the whole canvas.
        QRect box;
    } cases[] = {
        {"blank", platform::Bitmap(model::CanvasWidth, model::CanvasHeight),
         QRect(0, 0, model::CanvasWidth, model::CanvasHeight)},
        {"in the middle", canvasWithSquare(100, 50, 10), QRect(96, 46, 18, 18)},
        {"at the top left", canvasWithSquare(0, 1, 10), QRect(0, 0, 14, 15)},
        {"at the bottom right", canvasWithSquare(450, 475, 6), QRect(446, 471, 11, 10)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(render::drawnBox(c.canvas), c.box) << c.what;
}

TEST(ThumbnailImage, FitsTheSquareWholeFactorsCrispSmallerSmoothly) {
    // The drawn box is 18 x 18: the square plus a margin of 4.
    platform::Bitmap canvas = canvasWithSquare(100, 50, 10);
    struct Case {
        // Enlarging uses the largest whole factor that fits: 128 / 18 gives 7, so the image is 126
        // wide, and 20 stays at 18.
        int size;
        QSize expected;
        bool crisp; // each canvas pixel an exact square
    } cases[] = {
        {18, {18, 18}, true},    {20, {18, 18}, true}, {36, {36, 36}, true},
        {128, {126, 126}, true}, {9, {9, 9}, false},
    };
    for (const Case &c : cases) {
        QImage image = render::thumbnailImage(canvas, c.size, false);
        EXPECT_EQ(image.size(), c.expected) << c.size;
        if (!c.crisp)
            continue;
        // The red pixel sits 4 pixels into the box. At factor 7 its block covers 28 to 34, with
        // white at 27 and black from 35.
        const int factor = c.expected.width() / 18;
        EXPECT_EQ(image.pixel(4 * factor, 4 * factor), 0xFFFF0000u) << c.size;
        EXPECT_EQ(image.pixel(5 * factor - 1, 5 * factor - 1), 0xFFFF0000u) << c.size;
        EXPECT_EQ(image.pixel(5 * factor, 5 * factor), BlackPixel) << c.size;
        EXPECT_EQ(image.pixel(4 * factor - 1, 4 * factor), WhitePixel) << c.size;
    }
    // Reduced, the square still shows as dark in the middle on white.
    QImage small = render::thumbnailImage(canvas, 9, false);
    // At half size the square covers about 2 to 6, so (5, 5) is well inside it.
    EXPECT_LT(qGray(small.pixel(5, 5)), 64);
    EXPECT_EQ(small.pixel(0, 0), WhitePixel);
}

TEST(ThumbnailImage, AMarkedDrawingHasARedTopRightCorner) {
    platform::Bitmap canvas = canvasWithSquare(100, 50, 10);
    for (bool marked : {false, true}) {
        QImage image = render::thumbnailImage(canvas, 128, marked);
        EXPECT_EQ(image.pixel(image.width() - 1, 0), marked ? MarkPixel : WhitePixel);
        EXPECT_EQ(image.pixel(image.width() - 1, image.height() - 1), WhitePixel);
        EXPECT_EQ(image.pixel(0, 0), WhitePixel);
    }
}

TEST(DrawAsFarAsItGoes, LeavesOutWhatCannotBePlacedAndSaysSo) {
    model::Scheme good = testing_support::makeScheme({{100, 100}, {200, 200}},
                                                     {{.from = 1, .to = 2, .kind = 1, .mid = 150}});
    model::Scheme badEnd = good;
    // DrawScheme raises an error for such a link; here the call must return with complete false
    // and a canvas of full width.
    badEnd.Links[1].ToElement = 0; // outside the table
    for (const auto &[scheme, complete] : {std::pair{good, true}, std::pair{badEnd, false}}) {
        platform::Picture picture;
        render::ImageFailures failures;
        render::Reports reports;
        render::PartialDrawing drawing =
            render::drawAsFarAsItGoes(scheme, picture, failures, reports);
        EXPECT_EQ(drawing.complete, complete);
        EXPECT_EQ(drawing.canvas.width(), model::CanvasWidth);
    }
}

} // namespace

} // namespace scheme_thumbnail_test
