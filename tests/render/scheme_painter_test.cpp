/*
 * Checks, pixel by pixel, how links, elements and the grid are drawn on a canvas. DrawLink gets
 * plain points, and its result is compared with a picture that expectedLink builds from the
 * corners. The fixture's tests fill a scheme with addElement and addLink, call paint, and then
 * read the bitmap behind the canvas. The fixture keeps its picture and failures from one paint to
 * the next, so a repaint knows what has been reported already. The tests also pin the drawing
 * order: links first, then elements by rising index.
 */
#include "render/scheme_painter.h"

#include "support/pixels.h"
#include "support/scheme_building.h"

#include <gtest/gtest.h>

#include <climits>

namespace scheme_painter_test {

namespace {

using platform::Bitmap;
using platform::Black;
using platform::Canvas;
using platform::Red;
using platform::White;
using testing_support::Point;
using testing_support::TempFolder;

// The 6 x 6 end dot, row by row: '#' the black outline, 'R' the red inside.
const char *DotShape[] = {".####.", "#RRRR#", "#RRRR#", "#RRRR#", "#RRRR#", ".####."};

// What a link must look like, drawn independently of the painter: the polyline in black,
// then the dot around the arrival point (the last corner).
Bitmap expectedLink(const std::vector<Point> &corners) {
    Bitmap bitmap(model::CanvasWidth, model::CanvasHeight);
    for (Point p : testing_support::polylinePixels(corners))
        if (bitmap.contains(p.x, p.y))
            bitmap.setPixel(p.x, p.y, Black);
    // The dot comes after the polyline because it covers the line's end: the arrival point itself
    // lies in the red inside.
    Point arrival = corners.back();
    for (int j = 0; j < 6; ++j)
        for (int i = 0; i < 6; ++i) {
            // The dot spans arrival - 3 to arrival + 2. With a target at x = 300 the arrival is
            // 279 and the dot fills columns 276 to 281, just short of the frame's left side at
            // 283.
            int x = arrival.x - 3 + i, y = arrival.y - 3 + j;
            char c = DotShape[j][i];
            // The '.' corners keep what lies beneath them, and pixels beyond the canvas are
            // dropped.
            if (c != '.' && bitmap.contains(x, y))
                bitmap.setPixel(x, y, c == '#' ? Black : Red);
        }
    return bitmap;
}

struct LinkCase {
    const char *name;
    // The source and target are element centres. The start and end offsets shift the outer
    // segments sideways: y for kind 1, x for kind 2.
    int kind, sx, sy, tx, ty, mid, start, end;
    std::vector<Point> corners; // start point, bends, arrival point
};

TEST(DrawLink, DrawsTheThreeSegmentsAndTheEndDotOfTheWorkedExamples) {
    // A link leaves 18 pixels from the source's centre and arrives 21 pixels from the target's, on
    // the side where the middle lies. With kind 1, source x 100 and middle 200 it starts at 118;
    // target x 300 then gives 279, but 321 once the middle is 350. A middle level with a centre
    // counts as not beyond it, so it starts at 82 and arrives at 321. Kind 2 applies the same sums
    // to y.
    LinkCase cases[] = {
        {"kind 1",
         1,
         100,
         100,
         300,
         200,
         200,
         0,
         0,
         {{118, 100}, {200, 100}, {200, 200}, {279, 200}}},
        {"kind 1, middle beyond the target",
         1,
         100,
         100,
         300,
         200,
         350,
         0,
         0,
         {{118, 100}, {350, 100}, {350, 200}, {321, 200}}},
        {"kind 1, self-link hook",
         1,
         100,
         100,
         100,
         100,
         150,
         -5,
         5,
         {{118, 95}, {150, 95}, {150, 105}, {121, 105}}},
        {"kind 1, middle at the source's x starts left",
         1,
         100,
         100,
         300,
         200,
         100,
         0,
         0,
         {{82, 100}, {100, 100}, {100, 200}, {279, 200}}},
        {"kind 1, middle at the target's x arrives right",
         1,
         100,
         100,
         300,
         200,
         300,
         0,
         0,
         {{118, 100}, {300, 100}, {300, 200}, {321, 200}}},
        {"kind 2",
         2,
         100,
         100,
         200,
         300,
         200,
         4,
         -6,
         {{104, 118}, {104, 200}, {194, 200}, {194, 279}}},
        {"kind 2, middle at the source's y starts above",
         2,
         100,
         100,
         200,
         300,
         100,
         0,
         0,
         {{100, 82}, {100, 100}, {200, 100}, {200, 279}}},
        {"kind 2, middle at the target's y arrives below",
         2,
         100,
         100,
         200,
         300,
         300,
         0,
         0,
         {{100, 118}, {100, 300}, {200, 300}, {200, 321}}},
    };
    for (const LinkCase &c : cases) {
        Bitmap bitmap(model::CanvasWidth, model::CanvasHeight);
        Canvas canvas(bitmap);
        render::DrawLink(canvas, static_cast<std::uint8_t>(c.kind), {c.sx, c.sy}, {c.tx, c.ty},
                         c.mid, c.start, c.end);
        EXPECT_EQ(bitmap, expectedLink(c.corners)) << c.name;
        // DrawLink changes the canvas's brush for the dot and does not put the old one back.
        EXPECT_EQ(canvas.brush, Red) << c.name;
    }
}

TEST(DrawLink, OtherKindsDrawNothingAndLeaveTheBrush) {
    for (int kind : {0, 3, 255}) {
        Bitmap bitmap(model::CanvasWidth, model::CanvasHeight);
        Canvas canvas(bitmap);
        // White differs from the red that a drawn link leaves behind, so a changed brush would
        // show.
        canvas.brush = White;
        render::DrawLink(canvas, static_cast<std::uint8_t>(kind), {100, 100}, {300, 200}, 200, 0,
                         0);
        EXPECT_EQ(bitmap, Bitmap(model::CanvasWidth, model::CanvasHeight)) << kind;
        EXPECT_EQ(canvas.brush, White);
    }
}

// Holds a scheme together with the state that has to outlive a single paint. Each test gets a
// fresh fixture with its own folder.
class SchemePainterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // red.bmp exactly fills the 32 x 32 inside of a frame; big.bmp is 8 pixels too large both
        // ways and spills over it.
        testing_support::writeBmp(folder.file("red.bmp"), 32, 32, Red);
        testing_support::writeBmp(folder.file("big.bmp"), 40, 40, Red);
    }
    // Takes the name of a file in the test's folder; a name that SetUp did not write gives an
    // element whose picture is missing.
    void addElement(int x, int y, const std::string &file) {
        // The tables count from 1, so the raised count is itself the index of the new entry.
        scheme.ElementCount = scheme.ElementCount + 1;
        auto &element = scheme.Elements[scheme.ElementCount];
        element.X = x;
        element.Y = y;
        element.FileName = folder.file(file);
    }
    // The ends are element indexes and are stored unchecked, which lets a test add a link to an
    // element that does not exist.
    void addLink(int from, int to, int kind, int mid, int start = 0, int end = 0) {
        scheme.LinkCount = scheme.LinkCount + 1;
        scheme.Links[scheme.LinkCount] =
            testing_support::makeLink({from, to, kind, mid, start, end});
    }
    render::Reports paint(bool grid = false) {
        // The reports are new for each paint while failures is kept, so the result holds only what
        // this paint had to say.
        render::Reports reports;
        render::DrawScheme(canvas, scheme, {grid}, picture, failures, reports);
        return reports;
    }

    TempFolder folder;
    model::Scheme scheme;
    // Starts out red so that a pixel the repaint fails to clear shows up.
    Bitmap bitmap{model::CanvasWidth, model::CanvasHeight, Red};
    // Must be declared after bitmap: members are initialised in order of declaration, and the
    // canvas draws on that bitmap.
    Canvas canvas{bitmap};
    platform::Picture picture;
    render::ImageFailures failures;
};

TEST_F(SchemePainterTest, AnEmptySchemeClearsTheWholeCanvasWhite) {
    EXPECT_TRUE(paint().empty());
    EXPECT_EQ(bitmap, Bitmap(model::CanvasWidth, model::CanvasHeight));
    EXPECT_EQ(canvas.brush, White);
}

TEST_F(SchemePainterTest, TheGridPutsADotEveryEightPixelsUpToTheLastRowAndColumn) {
    paint(true);
    // The exact count together with the check on multiples of 8 proves that every grid point is
    // set: x runs from 0 to 456 in 58 steps, y from 0 to 480 in 61.
    auto dots = testing_support::pixelsOf(bitmap, Black);
    EXPECT_EQ(dots.size(), 58u * 61u);
    for (Point p : dots)
        ASSERT_TRUE(p.x % 8 == 0 && p.y % 8 == 0) << p.x << "," << p.y;
    EXPECT_EQ(bitmap.pixel(456, 480), Black);
    EXPECT_EQ(bitmap.pixel(0, 0), Black);
}

TEST_F(SchemePainterTest, AnElementIsAFrameWithItsPictureInside) {
    addElement(100, 100, "red.bmp");
    paint();
    // The outline runs from centre - 17 to centre + 16, here 83 to 116, which leaves 84 to 115 for
    // the picture.
    for (int i = 83; i <= 116; ++i) {
        EXPECT_EQ(bitmap.pixel(i, 83), Black);
        EXPECT_EQ(bitmap.pixel(i, 116), Black);
        EXPECT_EQ(bitmap.pixel(83, i), Black);
        EXPECT_EQ(bitmap.pixel(116, i), Black);
    }
    // An exact count also shows that nothing is left of the red the bitmap began with.
    EXPECT_EQ(testing_support::pixelsOf(bitmap, Red).size(), 32u * 32u);
    EXPECT_EQ(bitmap.pixel(84, 84), Red);
    EXPECT_EQ(bitmap.pixel(115, 115), Red);
    EXPECT_EQ(bitmap.pixel(82, 100), White);
    EXPECT_EQ(bitmap.pixel(117, 100), White);
}

TEST_F(SchemePainterTest, ALargerPictureCoversTheRightAndBottomOutline) {
    addElement(100, 100, "big.bmp");
    paint();
    // The picture starts at 84 whatever its size, so the left and top outline survive while 40
    // pixels reach to 123, past the outline at 116.
    EXPECT_EQ(bitmap.pixel(83, 100), Black);
    EXPECT_EQ(bitmap.pixel(100, 83), Black);
    EXPECT_EQ(bitmap.pixel(116, 100), Red);
    EXPECT_EQ(bitmap.pixel(100, 116), Red);
    EXPECT_EQ(bitmap.pixel(123, 123), Red);
    EXPECT_EQ(bitmap.pixel(124, 123), White);
}

TEST_F(SchemePainterTest, ElementsCoverLinksAndLaterElementsCoverEarlierOnes) {
    addElement(100, 100, "red.bmp");
    addElement(300, 200, "red.bmp");
    // Its picture covers 94 to 133 both ways, so it hides element 1's right outline and the
    // beginning of the link; the pixels read for the link lie clear of it.
    addElement(110, 110, "big.bmp");
    addLink(1, 2, 1, 200);
    paint();
    EXPECT_EQ(bitmap.pixel(150, 100), Black); // the first segment
    EXPECT_EQ(bitmap.pixel(200, 150), Black); // the middle segment
    EXPECT_EQ(bitmap.pixel(278, 200), Red);   // inside the end dot
    EXPECT_EQ(bitmap.pixel(116, 100), Red);   // element 1's outline under element 3's picture
}

TEST_F(SchemePainterTest, AMissingPictureLeavesAnEmptyFrameAndTheLaterElementsDrawn) {
    addElement(100, 100, "missing.bmp");
    addElement(200, 200, "red.bmp");
    render::Reports reports = paint();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0],
              "Cannot open file \"" + folder.file("missing.bmp") + "\". No such file or directory");
    EXPECT_EQ(bitmap.pixel(83, 100), Black);
    EXPECT_EQ(bitmap.pixel(100, 100), White);
    EXPECT_EQ(bitmap.pixel(200, 200), Red);
    EXPECT_TRUE(paint().empty()) << "a file that keeps failing is reported once";
    // The picture is tried again although its failure is on record, so it appears as soon as the
    // file exists. Loading it ends the record, and the next failure counts as new.
    testing_support::writeBmp(folder.file("missing.bmp"), 32, 32, Red);
    EXPECT_TRUE(paint().empty());
    EXPECT_EQ(bitmap.pixel(100, 100), Red);
    std::remove(folder.file("missing.bmp").c_str());
    EXPECT_EQ(paint().size(), 1u) << "reported again after it had loaded";
}

TEST_F(SchemePainterTest, ALinkEndOutsideTheTableStopsTheRepaintAtThatLink) {
    addElement(100, 100, "red.bmp");
    addElement(300, 200, "red.bmp");
    addLink(1, 2, 1, 200);
    // Element 21 lies outside the table. Unlike a missing picture, this is raised as an error out
    // of paint, so no reports come back.
    addLink(1, 21, 1, 250);
    try {
        paint();
        FAIL() << "no error";
    } catch (const platform::RunError &error) {
        EXPECT_STREQ(error.what(), "Range check error");
    }
    EXPECT_EQ(bitmap.pixel(200, 150), Black); // link 1 drawn
    // Links are drawn before elements, so stopping at link 2 leaves even valid elements out.
    EXPECT_EQ(bitmap.pixel(100, 100), White); // no element drawn
}

// A link or element whose sums leave the 32-bit range is reported once, "Integer overflow",
// and every later link and element is still drawn; drawing that link alone still raises it.
TEST_F(SchemePainterTest, CoordinatesBeyondThe32BitRangeAreReportedOnceAndTheRestDrawn) {
    const struct {
        const char *name;
        std::int32_t x;     // of the first element
        std::int32_t start; // the first link's start offset
    } cases[] = {
        {"ElementAtTheLargestX", INT_MAX, 0},
        {"ElementJustInsideTheRange", INT_MAX - 10, 0},
        {"ElementAtTheSmallestX", INT_MIN, 0},
        {"LinkStartOffsetAtTheLargest", 100, INT_MAX},
        {"LinkStartOffsetNearTheLargest", 100, INT_MAX - 50},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        scheme = model::Scheme();
        // Without new failures the message from the previous row would count as reported, and this
        // row's first paint would return nothing.
        failures = render::ImageFailures();
        addElement(c.x, 100, "red.bmp");
        addElement(100, 300, "red.bmp");
        addElement(300, 200, "red.bmp");
        // In the offset rows the link's own sum overflows: its start is at y = 100 + INT_MAX - 50,
        // which is 50 past the largest value.
        addLink(1, 3, 1, 200, c.start);
        addLink(2, 3, 1, 200);
        EXPECT_EQ(paint(), render::Reports{"Integer overflow"});
        // Link 2 runs down x = 200 between y = 300 and 200, whereas link 1 would stay between 100
        // and 200 there, so this pixel belongs to link 2 alone.
        EXPECT_EQ(bitmap.pixel(200, 250), Black); // the later link's middle segment
        EXPECT_EQ(bitmap.pixel(100, 300), Red);   // the later elements
        EXPECT_EQ(bitmap.pixel(300, 200), Red);
        EXPECT_TRUE(paint().empty()) << "reported once";
        // Only these rows have a link that is sure to overflow by itself; in the others it is the
        // element's position that is extreme.
        if (c.start != 0) {
            EXPECT_THROW(render::DrawSchemeLink(canvas, scheme, scheme.Links[1]),
                         platform::RunError);
        }
    }
}

TEST_F(SchemePainterTest, ALinkDrawnTwiceInNotXorRestoresThePaintedScheme) {
    addElement(100, 100, "red.bmp");
    addElement(300, 200, "red.bmp");
    addLink(1, 2, 1, 200);
    addLink(2, 1, 2, 150, 5, -3);
    // The grid gives the links something other than plain white to cross and restore.
    paint(true);
    // A copy, since the canvas goes on drawing into bitmap.
    const Bitmap painted = bitmap;
    // Set only after the scheme is painted. NotXor is its own inverse for a given colour, so a
    // second identical pass brings back each pixel, the dot's inside included.
    canvas.pen.mode = platform::PenMode::NotXor;
    for (int i = 1; i <= 2; ++i) {
        const model::TSchemeLink &link = scheme.Links[i];
        for (int pass = 0; pass < 2; ++pass)
            render::DrawSchemeLink(canvas, scheme, link);
        EXPECT_EQ(bitmap, painted) << "link " << i;
    }
}

} // namespace

} // namespace scheme_painter_test
