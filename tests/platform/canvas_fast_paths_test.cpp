// The canvas paints whole rows at a time; each figure must still give exactly the pixels of
// drawing it pixel by pixel, wherever it is cut by the bitmap's edges.
#include "platform/canvas.h"

#include "platform/reference_canvas.h"
#include "support/pixels.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace canvas_fast_paths_test {

namespace {

using platform::Bitmap;
using platform::Canvas;
using platform::PenMode;
using testing_support::ReferenceCanvas;

// The coordinates in Boxes are chosen against this size. With other dimensions, boxes given in
// plain numbers may no longer be cut by the edge they are named for.
constexpr int Width = 31;
constexpr int Height = 23;

// Must give the same pixels on every call: the tests compare bitmaps that were built by separate
// calls.
Bitmap patterned() {
    return testing_support::scrambledBitmap(Width, Height);
}

// Stores the column in the third byte and the row in the second, so pixel (2, 3) is 0x020307. As
// long as both stay below 256 no two pixels are alike, and an image copied one row or column off
// shows up.
Bitmap picture(int width, int height) {
    Bitmap image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, static_cast<platform::Color>(0x10000 * x + 0x100 * y + 7));
    return image;
}

// The random test casts numbers from 0 to 3 to this type, so a figure added here also needs a
// wider range there, besides its cases in figureName and paint.
enum class Figure { Rectangle, Ellipse, Line, Draw };

// Two corners, with x2 and y2 exclusive for the boxed figures. For a line they are points the path
// passes through, so an empty or inverted box still draws something.
struct Box {
    const char *where;
    int x1, y1, x2, y2;
};

// Boxes cut by each edge and corner, wholly outside, empty, inverted and one pixel thin.
const Box Boxes[] = {
    {"inside", 4, 3, 20, 15},
    {"cut by the left edge", -6, 4, 9, 17},
    {"cut by the right edge", 24, 2, 40, 12},
    {"cut by the top edge", 5, -7, 18, 6},
    {"cut by the bottom edge", 7, 15, 22, 30},
    {"cut by the top-left corner", -5, -4, 6, 7},
    {"cut by the bottom-right corner", 25, 18, 36, 29},
    {"larger than the bitmap", -3, -2, Width + 4, Height + 3},
    {"the bitmap exactly", 0, 0, Width, Height},
    {"the outline just outside", -1, -1, Width + 1, Height + 1},
    {"left of the bitmap", -12, 3, -1, 10},
    {"below the bitmap", 3, Height, 12, Height + 9},
    {"empty across", 5, 5, 5, 12},
    {"empty down", 5, 5, 14, 5},
    {"inverted", 14, 12, 4, 3},
    {"one pixel wide", 8, 2, 9, 18},
    {"one pixel high", 2, 8, 27, 9},
    {"one pixel", 9, 9, 10, 10},
    {"two by two", 9, 9, 11, 11},
};

const char *figureName(Figure figure) {
    switch (figure) {
    case Figure::Rectangle:
        return "rectangle";
    case Figure::Ellipse:
        return "ellipse";
    case Figure::Line:
        return "line";
    case Figure::Draw:
        return "image";
    }
    // Not reached for the four enumerators; it gives the function a result for a value outside
    // them.
    return "";
}

// Being a template, it sends the identical sequence of calls to Canvas and to ReferenceCanvas,
// with no need for a common base class. A difference between the bitmaps then comes from the
// painting and not from the calls.
template <typename Painter> void paint(Painter &painter, Figure figure, const Box &box) {
    switch (figure) {
    case Figure::Rectangle:
        painter.Rectangle({box.x1, box.y1, box.x2, box.y2});
        break;
    case Figure::Ellipse:
        painter.Ellipse({box.x1, box.y1, box.x2, box.y2});
        break;
    case Figure::Line:
        // Draws a closed triangle: a slant to the second corner, back along the bottom and up the
        // left side. For the box "inside" this is (4, 3), (20, 15), (4, 15) and back to (4, 3).
        // Each line leaves out its end point and the next one starts there, so all three
        // directions are exercised as one path.
        painter.MoveTo({box.x1, box.y1});
        painter.LineTo({box.x2, box.y2});
        painter.LineTo({box.x1, box.y2});
        painter.LineTo({box.x1, box.y1});
        break;
    case Figure::Draw:
        // An inverted box would ask for a negative size. The lower limit of 0 turns "inverted" (14
        // to 4 across, 12 to 3 down) into a 0 by 0 image, which must draw nothing.
        painter.Draw({box.x1, box.y1},
                     picture(std::max(0, box.x2 - box.x1), std::max(0, box.y2 - box.y1)));
        break;
    }
}

// The same figure on two equal backgrounds: fast from Canvas, plain from ReferenceCanvas.
struct Drawn {
    Bitmap fast;
    Bitmap plain;
};

// A pen and a brush colour: white and black as well as colours of four unlike bytes.
struct Colours {
    platform::Color pen = 0x3366CC;
    platform::Color brush = 0xF0A050;
};

Drawn drawBoth(Figure figure, const Box &box, PenMode mode, Colours colours = {}) {
    // Both bitmaps are created before the canvases, which paint into them in place, so returning
    // drawn hands back the finished pixels.
    Drawn drawn{patterned(), patterned()};
    Canvas canvas(drawn.fast);
    ReferenceCanvas reference(drawn.plain);
    canvas.pen = reference.pen = {colours.pen, mode};
    canvas.brush = reference.brush = colours.brush;
    paint(canvas, figure, box);
    paint(reference, figure, box);
    return drawn;
}

std::string describe(Figure figure, const Box &box, PenMode mode) {
    return std::string(figureName(figure)) + " " + box.where +
           (mode == PenMode::NotXor ? ", not-XOR" : ", copy");
}

TEST(CanvasFastPaths, EveryFigureGivesThePixelsOfPlainDrawingWhereverItIsCut) {
    // Runs 4 figures, 19 boxes, 2 pen modes and 3 colourings, 456 drawings in all. Black and white
    // are worth their own rounds because in not-XOR black inverts a pixel and white leaves it as
    // it is.
    const Colours colourings[] = {{}, {platform::Black, platform::White}, {platform::White, 0}};
    for (Figure figure : {Figure::Rectangle, Figure::Ellipse, Figure::Line, Figure::Draw})
        for (const Box &box : Boxes)
            for (PenMode mode : {PenMode::Copy, PenMode::NotXor})
                for (Colours colours : colourings) {
                    Drawn drawn = drawBoth(figure, box, mode, colours);
                    EXPECT_EQ(drawn.fast, drawn.plain)
                        << describe(figure, box, mode) << ", pen " << colours.pen;
                }
}

TEST(CanvasFastPaths, NotXorTwiceRestoresWhereverTheFigureIsCut) {
    for (Figure figure : {Figure::Rectangle, Figure::Ellipse, Figure::Line})
        for (const Box &box : Boxes) {
            Bitmap bitmap = patterned();
            Canvas canvas(bitmap);
            canvas.pen = {0x3366CC, PenMode::NotXor};
            canvas.brush = 0xF0A050;
            paint(canvas, figure, box);
            paint(canvas, figure, box);
            // Compares with a freshly made background, so pixels outside the figure are checked
            // along with those it covered.
            EXPECT_EQ(bitmap, patterned()) << describe(figure, box, PenMode::NotXor);
        }
}

// Many figures of random places and sizes, slanted lines among them, drawn one over another.
TEST(CanvasFastPaths, RandomFiguresGiveThePixelsOfPlainDrawing) {
    std::mt19937 random(13);
    // Coordinates from -12 to 44 reach past every side of the 31 by 23 bitmap. The corners are not
    // put in order, so inverted and empty boxes turn up too.
    std::uniform_int_distribution<int> coordinate(-12, 44), kind(0, 3), mode(0, 1);
    Bitmap fast = patterned(), plain = patterned();
    Canvas canvas(fast);
    ReferenceCanvas reference(plain);
    for (int i = 0; i < 400; ++i) {
        Box box{"random", coordinate(random), coordinate(random), coordinate(random),
                coordinate(random)};
        Figure figure = static_cast<Figure>(kind(random));
        // The mask keeps colours to 24 bits. The chained assignment gives both painters the same
        // pen, and the brush below is shared in the same way.
        canvas.pen = reference.pen = {static_cast<platform::Color>(random() & 0xFFFFFF),
                                      mode(random) ? PenMode::NotXor : PenMode::Copy};
        canvas.brush = reference.brush = static_cast<platform::Color>(random() & 0xFFFFFF);
        paint(canvas, figure, box);
        paint(reference, figure, box);
        // Stops at the first difference. The figures pile up on the same two bitmaps, so a wrong
        // pixel could stay and make later figures look wrong as well.
        ASSERT_EQ(fast, plain) << "figure " << i << ": " << figureName(figure) << " " << box.x1
                               << "," << box.y1 << " " << box.x2 << "," << box.y2;
    }
}

TEST(CanvasFastPaths, LargeEllipsesMatchPlainDrawingRowByRow) {
    // The shapes run from 70 by 3 to 3 by 80, and four of the six extend far beyond the bitmap.
    // This tests the rows of an ellipse whose widest part or ends are cut away.
    const Box boxes[] = {{"wide", -40, 2, 70, 20},    {"tall", 3, -50, 27, 60},
                         {"odd sizes", 1, 1, 30, 21}, {"even sizes", 2, 2, 30, 22},
                         {"flat", -20, 10, 50, 13},   {"thin", 14, -30, 17, 50}};
    for (const Box &box : boxes)
        for (PenMode mode : {PenMode::Copy, PenMode::NotXor}) {
            Drawn drawn = drawBoth(Figure::Ellipse, box, mode);
            EXPECT_EQ(drawn.fast, drawn.plain) << describe(Figure::Ellipse, box, mode);
        }
}

// The text painter follows the bitmap it draws on: a bitmap given new pixels still gets the
// text, and a new font is used at once.
TEST(CanvasFastPaths, TextFollowsANewBitmapAndANewFont) {
    Bitmap bitmap(80, 30, platform::Red);
    Canvas canvas(bitmap);
    canvas.font = {"Sans Serif", 6, platform::Black};
    canvas.TextOut({2, 2}, "Ab");
    // The canvas keeps drawing on the same Bitmap object while its pixels and size are replaced.
    // Anything remembered about the old 80 by 30 pixels must not be used for the next caption.
    bitmap = Bitmap(120, 40, platform::Red);
    canvas.TextOut({2, 2}, "Ab");
    platform::TextSize small = platform::textSize(canvas.font, "Ab");
    // The brush is never set here, so the white box behind the text comes from the canvas's
    // default brush. The pixel just right of the box must still be the red ground.
    EXPECT_EQ(bitmap.pixel(2, 2), platform::White);
    EXPECT_EQ(bitmap.pixel(2 + small.width, 2), platform::Red);
    // Changes one member of the font in place, so the canvas gets no call that announces it. The
    // next TextOut has to notice the new size by itself.
    canvas.font.points = 14;
    canvas.TextOut({2, 2}, "Ab");
    platform::TextSize large = platform::textSize(canvas.font, "Ab");
    // If the larger font were no wider, the pixels checked below could already be white from the
    // earlier caption and would prove nothing.
    ASSERT_GT(large.width, small.width);
    EXPECT_EQ(bitmap.pixel(2 + large.width - 1, 2 + large.height - 1), platform::White);
    EXPECT_EQ(bitmap.pixel(2 + large.width, 2), platform::Red);
}

} // namespace

} // namespace canvas_fast_paths_test
