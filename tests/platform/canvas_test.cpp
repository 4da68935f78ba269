/*
 * Pins the canvas's drawing rules to exact pixels, taken from hand-made tables or from a simple
 * formula for each position. Each test makes a small bitmap, lets a Canvas paint straight into it,
 * and reads the pixels back from the bitmap. Many tests lean on the defaults: a new bitmap is
 * white, and a new canvas has a black pen in copy mode. The not-XOR tests also use the fact that a
 * second identical drawing undoes the first.
 */
#include "platform/canvas.h"

#include "support/pixels.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <utility>

namespace canvas_test {

namespace {

using platform::Bitmap;
using platform::Black;
using platform::Canvas;
using platform::PenMode;
using platform::Red;
using platform::White;
using testing_support::pixelsOf;

// A background where every pixel differs, so an inverted or doubled pixel shows.
Bitmap patterned(int width, int height) {
    Bitmap bitmap(width, height);
    // The unsigned factors make large products wrap instead of overflowing a signed int, and the
    // mask keeps the result within 24 bits.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.setPixel(
                x, y, static_cast<platform::Color>((x * 2654435761u) ^ (y * 40503u)) & 0xFFFFFF);
    return bitmap;
}

TEST(CanvasRectangle, OutlinesTheHalfOpenBoxAndFillsItsInside) {
    // A red ground keeps the three outcomes apart: black outline, white inside and untouched
    // pixels around the box.
    Bitmap bitmap(20, 20, Red);
    Canvas canvas(bitmap);
    canvas.brush = White;
    canvas.Rectangle({2, 3, 8, 7}); // pixels 2..7 x 3..6
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            bool inBox = x >= 2 && x <= 7 && y >= 3 && y <= 6;
            bool outline = inBox && (x == 2 || x == 7 || y == 3 || y == 6);
            platform::Color expected = outline ? Black : inBox ? White : Red;
            ASSERT_EQ(bitmap.pixel(x, y), expected) << x << "," << y;
        }
}

// The first line paints (2, 5) to (5, 5) and leaves out (6, 5). The second starts there and paints
// rows 5, 4 and 3, leaving out (6, 2). The corner is thus painted once, which matters in not-XOR,
// where a second touch would undo it.
TEST(CanvasLine, StopsShortOfItsEndPointWhichBecomesTheCurrentPoint) {
    Bitmap bitmap(20, 20);
    Canvas canvas(bitmap);
    canvas.MoveTo({2, 5});
    canvas.LineTo({6, 5});
    canvas.LineTo({6, 2});
    EXPECT_EQ(canvas.penPosition().x, 6);
    EXPECT_EQ(canvas.penPosition().y, 2);
    auto black = pixelsOf(bitmap, Black);
    std::vector<std::pair<int, int>> got;
    for (auto p : black)
        got.emplace_back(p.x, p.y);
    std::vector<std::pair<int, int>> expected = {{6, 3}, {6, 4}, {2, 5}, {3, 5},
                                                 {4, 5}, {5, 5}, {6, 5}};
    // Both lists are put in order of row, then column, so the comparison does not depend on the
    // order in which pixelsOf finds the pixels.
    std::sort(got.begin(), got.end(), [](auto a, auto b) {
        return std::tie(a.second, a.first) < std::tie(b.second, b.first);
    });
    std::sort(expected.begin(), expected.end(), [](auto a, auto b) {
        return std::tie(a.second, a.first) < std::tie(b.second, b.first);
    });
    EXPECT_EQ(got, expected);
}

// Slanted lines pinned pixel by pixel from the drawing rule: one pixel for each step along the
// longer axis, the one nearest the exact line, halves towards the end point; never the end
// point itself.
TEST(CanvasLine, ASlantedLineTakesTheNearestPixelOfEachStep) {
    using Pixels = std::set<std::pair<int, int>>;
    // In the first case x takes 5 steps while y climbs 2, so y is 3, 3.4, 3.8, 4.2 and 4.6, which
    // rounds to 3, 3, 4, 4, 5. A half goes towards the end point, so direction matters: from (0,
    // 0) to (4, 2) column 1 takes row 1, but drawn back it takes row 0. A slanted not-XOR line
    // must therefore be erased in the direction it was drawn.
    const struct {
        const char *what;
        int x0, y0, x1, y1;
        Pixels pixels;
    } cases[] = {
        {"shallow, down to the right", 2, 3, 7, 5, {{2, 3}, {3, 3}, {4, 4}, {5, 4}, {6, 5}}},
        {"steep, down to the left",
         10,
         1,
         7,
         8,
         {{10, 1}, {10, 2}, {9, 3}, {9, 4}, {8, 5}, {8, 6}, {7, 7}}},
        {"halves towards the end", 0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},
        {"halves towards the end, drawn back", 4, 2, 0, 0, {{4, 2}, {3, 1}, {2, 1}, {1, 0}}},
        {"diagonal, up to the right", 1, 5, 4, 2, {{1, 5}, {2, 4}, {3, 3}}},
        {"a half on the first step", 6, 6, 7, 8, {{6, 6}, {7, 7}}},
        {"the last pixel of a line to the right",
         3,
         4,
         9,
         4,
         {{3, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 4}, {8, 4}}},
        {"the last pixel of a line to the left", 9, 6, 5, 6, {{9, 6}, {8, 6}, {7, 6}, {6, 6}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Bitmap bitmap(12, 12);
        Canvas canvas(bitmap);
        canvas.MoveTo({c.x0, c.y0});
        canvas.LineTo({c.x1, c.y1});
        // A set ignores both order and repeats, so this compares which pixels are black, not how
        // they were reached.
        Pixels drawn;
        for (auto p : pixelsOf(bitmap, Black))
            drawn.emplace(p.x, p.y);
        EXPECT_EQ(drawn, c.pixels);
    }
}

// The box spans 2..7 each way. Its top and bottom rows hold just columns 3..6, and its left and
// right columns just rows 3..6, so only the four corner pixels stay unpainted.
TEST(CanvasEllipse, TheEndDotFillsItsSixBySixBoxAsARoundedSquare) {
    Bitmap bitmap(10, 10);
    Canvas canvas(bitmap);
    canvas.brush = Red;
    canvas.Ellipse({2, 2, 8, 8});
    // One string for each row, read as expected[y][x]: # is the pen's outline, R the brush's fill
    // and a dot the white ground.
    const char *expected[] = {
        "..........", "..........", "...####...", "..#RRRR#..", "..#RRRR#..",
        "..#RRRR#..", "..#RRRR#..", "...####...", "..........", "..........",
    };
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            char c = expected[y][x];
            platform::Color colour = c == '#' ? Black : c == 'R' ? Red : White;
            EXPECT_EQ(bitmap.pixel(x, y), colour) << x << "," << y;
        }
}

// Not-XOR stores the inverse of ground XOR colour. On white, 0xFFFFFF, the XOR already inverts the
// colour and the second inversion brings it back, so any colour shows as itself.
TEST(CanvasNotXor, BlackAndRedShowAsThemselvesOnWhite) {
    Bitmap bitmap(10, 10);
    Canvas canvas(bitmap);
    canvas.pen.mode = PenMode::NotXor;
    canvas.brush = Red;
    canvas.Ellipse({2, 2, 8, 8});
    EXPECT_EQ(bitmap.pixel(2, 4), Black);
    EXPECT_EQ(bitmap.pixel(4, 4), Red);
}

// Applying one colour twice gives back the ground: the two XORs cancel, and so do the two
// inversions. The order of the strokes does not matter, so a pixel that one figure touches more
// than once is restored too. How often a figure touches a pixel is the subject of the next test.
TEST(CanvasNotXor, DrawingAFigureTwiceRestoresEveryPixel) {
    struct Case {
        const char *figure;
        std::function<void(Canvas &)> draw;
    } cases[] = {
        {"rectangle",
         [](Canvas &c) {
             c.Rectangle({3, 4, 30, 25});
         }},
        {"thin rectangle",
         [](Canvas &c) {
             // Only column 3 lies in this box, so its left and right sides are the same pixels and
             // there is no inside to fill.
             c.Rectangle({3, 4, 4, 25});
         }},
        {"ellipse",
         [](Canvas &c) {
             c.Ellipse({5, 5, 11, 11});
         }},
        {"clipped ellipse",
         [](Canvas &c) {
             // The box reaches from -3 to 2, so about a quarter of the ellipse is on the bitmap.
             // The hidden part must not disturb the pixels near the corner.
             c.Ellipse({-3, -3, 3, 3});
         }},
        {"polyline",
         [](Canvas &c) {
             c.MoveTo({1, 1});
             c.LineTo({20, 1});
             c.LineTo({20, 30});
             c.LineTo({5, 30});
         }},
        {"slanted line",
         [](Canvas &c) {
             c.MoveTo({1, 2});
             c.LineTo({37, 19});
         }},
        {"focus rectangle",
         [](Canvas &c) {
             c.DrawFocusRect({4, 4, 36, 36});
         }},
    };
    for (const Case &c : cases) {
        Bitmap bitmap = patterned(40, 40);
        const Bitmap before = bitmap;
        Canvas canvas(bitmap);
        canvas.pen.mode = PenMode::NotXor;
        canvas.brush = Red;
        c.draw(canvas);
        // Makes sure the first drawing changed something. A figure that painted nothing would pass
        // the check after the second drawing.
        EXPECT_NE(bitmap, before) << c.figure;
        c.draw(canvas);
        EXPECT_EQ(bitmap, before) << c.figure;
    }
}

TEST(CanvasNotXor, FillAndOutlineNeverTouchTheSamePixel) {
    // On white, a pixel touched once by black shows black; touched twice it would show white.
    Bitmap bitmap(40, 40);
    Canvas canvas(bitmap);
    canvas.pen.mode = PenMode::NotXor;
    canvas.brush = White; // not-XOR with white leaves pixels as they are
    canvas.Rectangle({3, 3, 20, 20});
    canvas.Ellipse({22, 22, 38, 38});
    // The same figures in copy mode serve as the reference: black outlines, and white everywhere
    // else. A pixel struck twice by the black not-XOR pen would be white here and black there.
    Bitmap copyMode(40, 40);
    Canvas reference(copyMode);
    reference.brush = White;
    reference.Rectangle({3, 3, 20, 20});
    reference.Ellipse({22, 22, 38, 38});
    EXPECT_EQ(bitmap, copyMode);
}

// A pixel is inverted when its distance across plus its distance down from the top-left corner is
// even. At (35, 35) that is 31 + 31 = 62, so it turns black, while (5, 4) with a sum of 1 stays
// white.
TEST(CanvasFocusRect, InvertsEveryOtherPixelOfTheOutlineOnly) {
    Bitmap bitmap(40, 40);
    Canvas canvas(bitmap);
    canvas.DrawFocusRect({4, 4, 36, 36}); // outline on 4 and 35
    EXPECT_EQ(bitmap.pixel(4, 4), Black);
    EXPECT_EQ(bitmap.pixel(5, 4), White);
    EXPECT_EQ(bitmap.pixel(6, 4), Black);
    EXPECT_EQ(bitmap.pixel(4, 5), White);
    EXPECT_EQ(bitmap.pixel(4, 6), Black);
    EXPECT_EQ(bitmap.pixel(35, 35), Black);
    EXPECT_EQ(bitmap.pixel(20, 20), White);
    // The range 5 to 35 is half-open and covers the whole inside, columns and rows 5..34, without
    // the outline.
    EXPECT_TRUE(pixelsOf(bitmap, Black, 5, 5, 35, 35).empty());
    // The outline is 32 pixels on a side, 4 * 32 - 4 = 124 in all, since each corner belongs to
    // two sides.
    EXPECT_EQ(pixelsOf(bitmap, Black).size(), 62u); // half of the 124 outline pixels
}

// Cut by the bitmap's edges, at any size, the pattern stays counted from the rectangle's own
// corner, off the bitmap as on it: a square dragged past an edge erases exactly what it drew.
TEST(CanvasFocusRect, ThePatternCountsFromTheCornerAlsoWhereTheBitmapCutsIt) {
    // Among these are a box one pixel wide, one that is a single row high, and one that surrounds
    // the bitmap so that none of its outline shows.
    const platform::Rect boxes[] = {{-3, -5, 8, 9}, {-4, 2, 7, 5},      {5, -2, 12, 13},
                                    {7, 7, 25, 30}, {-10, -10, 30, 30}, {3, 4, 4, 12},
                                    {2, 6, 11, 7},  {19, 0, 21, 20},    {-1, 19, 21, 22}};
    for (const platform::Rect &box : boxes) {
        SCOPED_TRACE(testing::Message()
                     << box.x1 << "," << box.y1 << " " << box.x2 << "," << box.y2);
        Bitmap bitmap(20, 20);
        Canvas canvas(bitmap);
        canvas.DrawFocusRect(box);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                bool onOutline = x >= box.x1 && x < box.x2 && y >= box.y1 && y < box.y2 &&
                                 (x == box.x1 || x == box.x2 - 1 || y == box.y1 || y == box.y2 - 1);
                // For the box from (-3, -5) to (8, 9), pixel (7, 1) has distances 10 and 6, an
                // even sum, and is inverted; (7, 0) with 10 and 5 is not. Counting from the
                // bitmap's edge would swap the two. On the outline both distances are 0 or more,
                // so the remainder is never negative.
                bool inverted = onOutline && (x - box.x1 + y - box.y1) % 2 == 0;
                EXPECT_EQ(bitmap.pixel(x, y), inverted ? Black : White) << x << "," << y;
            }
        canvas.DrawFocusRect(box);
        EXPECT_EQ(bitmap, Bitmap(20, 20)) << "drawn twice, erased";
    }
}

// The distance between INT_MIN and INT_MAX does not fit in an int, so widths and steps need wider
// arithmetic. The figures must also be cut before they are walked: each line is about four billion
// steps long, of which 20 are on the bitmap.
TEST(CanvasClipping, FiguresFarOutsideTheBitmapAreCutQuickly) {
    Bitmap bitmap(20, 20);
    Canvas canvas(bitmap);
    canvas.MoveTo({INT_MIN, 5});
    canvas.LineTo({INT_MAX, 5});
    canvas.MoveTo({7, INT_MAX});
    canvas.LineTo({7, INT_MIN});
    canvas.Rectangle({INT_MIN, INT_MIN, INT_MAX, 3});
    // All four sides of this rectangle are off the bitmap, so it must invert nothing, and the
    // checks below still see the earlier figures.
    canvas.DrawFocusRect({INT_MIN, INT_MIN, INT_MAX, INT_MAX});
    EXPECT_EQ(bitmap.pixel(19, 5), Black);
    EXPECT_EQ(bitmap.pixel(7, 19), Black);
    // The rectangle's bottom side is exclusive at 3, which puts its black outline on row 2. Its
    // top and left sides are out of sight.
    EXPECT_EQ(bitmap.pixel(0, 2), Black);
}

TEST(CanvasDraw, CopiesAnImageAtItsOwnSizeClippedToTheBitmap) {
    Bitmap bitmap(10, 10);
    Canvas canvas(bitmap);
    canvas.Draw({-2, 7}, Bitmap(4, 4, Red));
    EXPECT_EQ(pixelsOf(bitmap, Red).size(), 6u); // columns 0..1, rows 7..9
    EXPECT_EQ(bitmap.pixel(1, 9), Red);
    // Image columns 2 and 3 land on bitmap columns 0 and 1, so column 2 lies just past the image
    // and keeps the ground colour.
    EXPECT_EQ(bitmap.pixel(2, 9), White);
}

TEST(CanvasText, DrawsOnAnOpaqueBoxOfTheBrushColourAtItsTopLeftCorner) {
    // Red is neither the text's colour nor the brush's, so any pixel that is still red was not
    // reached by the caption's box.
    Bitmap bitmap(120, 40, Red);
    Canvas canvas(bitmap);
    canvas.font = {"Sans Serif", 6, Black};
    canvas.brush = White;
    // The bytes are the word in Windows-1251, one byte for each letter; the same bytes must be
    // measured below.
    canvas.TextOut({10, 12}, "\xD0\xE5\xE7\xE8\xF1\xF2\xEE\xF0"); // "Резистор"
    platform::TextSize size = platform::textSize(canvas.font, "\xD0\xE5\xE7\xE8\xF1\xF2\xEE\xF0");
    // Guards the checks that follow: with an empty or tiny text box they would look at pixels that
    // say nothing about the text.
    ASSERT_GT(size.width, 10);
    ASSERT_GT(size.height, 5);
    EXPECT_EQ(bitmap.pixel(9, 12), Red);
    EXPECT_EQ(bitmap.pixel(10, 11), Red);
    // The corner pixels inside the box are compared with red rather than white, because a letter
    // may reach into a corner. The pixels just outside the box must be exactly the ground colour.
    EXPECT_NE(bitmap.pixel(10, 12), Red);
    EXPECT_NE(bitmap.pixel(10 + size.width - 1, 12 + size.height - 1), Red);
    EXPECT_EQ(bitmap.pixel(10 + size.width, 12), Red);
    EXPECT_EQ(bitmap.pixel(10, 12 + size.height), Red);
    EXPECT_FALSE(pixelsOf(bitmap, Black, 10, 12, 10 + size.width, 12 + size.height).empty());
}

} // namespace

} // namespace canvas_test
