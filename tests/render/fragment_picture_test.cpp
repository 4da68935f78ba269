/*
 * Checks that a fragment cut out of a scheme agrees with the full canvas drawing of that scheme.
 * For each drawing example the test paints the canvas, asks for the fragment's bitmap and bounds,
 * and compares the two pixel by pixel over the whole canvas. It then renders the same fragment as
 * SVG and checks that the document is valid and has the size of the box.
 */
#include "render/fragment_picture.h"

#include "render/scheme_painter.h"
#include "support/drawing_examples.h"
#include "support/pixels.h"

#include <QSvgRenderer>

#include <gtest/gtest.h>

namespace fragment_picture_test {

namespace {

using testing_support::TempFolder;

class FragmentPicture : public ::testing::TestWithParam<testing_support::DrawingExample> {
protected:
    void SetUp() override { testing_support::writeExamplePictures(folder); }
    TempFolder folder;
};

// The fragment alone on the canvas: its picture is the canvas in the fragment's box, and the
// canvas is white all around that box.
TEST_P(FragmentPicture, IsTheCanvasInItsBox) {
    testing_support::DrawingExample example = GetParam();
    // Grid dots would show on the canvas outside the fragment's box, where this test requires
    // white.
    example.grid = false;
    model::Scheme scheme = testing_support::exampleScheme(example, folder);
    platform::Bitmap canvasBitmap(model::CanvasWidth, model::CanvasHeight);
    platform::Canvas canvas(canvasBitmap);
    platform::Picture picture;
    render::ImageFailures failures;
    render::Reports reports;
    render::DrawScheme(canvas, scheme, {}, picture, failures, reports);

    platform::Bitmap fragment = render::fragmentBitmap(scheme, picture, failures, reports);
    model::Rect box = render::fragmentBounds(scheme, picture);
    // The size is the plain difference of the edges: a box from x 83 to 117 needs a bitmap 34
    // pixels wide, with columns 0 to 33.
    ASSERT_EQ(fragment.width(), box.x2 - box.x1);
    ASSERT_EQ(fragment.height(), box.y2 - box.y1);
    for (int y = 0; y < model::CanvasHeight; ++y)
        for (int x = 0; x < model::CanvasWidth; ++x) {
            platform::Color expected = platform::White;
            // Inside the box canvas coordinates shift by its corner, so the canvas pixel at (x1,
            // y1) is compared with fragment pixel (0, 0).
            if (box.contains({x, y}))
                expected = fragment.pixel(x - box.x1, y - box.y1);
            ASSERT_EQ(canvasBitmap.pixel(x, y), expected) << x << "," << y;
        }
    EXPECT_TRUE(reports.empty());

    QSvgRenderer svg(render::fragmentSvg(scheme, picture, failures, reports));
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.viewBox(), QRect(0, 0, box.x2 - box.x1, box.y2 - box.y1));
}

INSTANTIATE_TEST_SUITE_P(Examples, FragmentPicture,
                         ::testing::ValuesIn(testing_support::drawingExamples()),
                         [](const auto &info) {
                             // GoogleTest accepts only letters, digits and underscores here, so a
                             // name such as "two links" becomes "two_links".
                             std::string name = info.param.name;
                             for (char &c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

} // namespace

} // namespace fragment_picture_test
