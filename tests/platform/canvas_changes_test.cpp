// The canvas tells which part of its bitmap each figure drew on, so that a window shows just
// that part again: every changed pixel lies in it, and it reaches no further than the figure's
// box cut by the bitmap's edges.
#include "platform/canvas.h"

#include "support/pixels.h"

#include <gtest/gtest.h>

#include <functional>

namespace canvas_changes_test {

namespace {

using platform::Bitmap;
using platform::Canvas;
using platform::PenMode;

// The expected boxes in the table depend on this size. A 5 by 4 image placed at (28, 20), for
// instance, keeps 31 - 28 = 3 columns and 23 - 20 = 3 rows.
constexpr int Width = 31;
constexpr int Height = 23;

Bitmap patterned() {
    return testing_support::scrambledBitmap(Width, Height);
}

// Joins a one-pixel box for each position where the two bitmaps differ. Both must be Width by
// Height, because the loops use the constants. A pixel painted in the colour it already had is not
// found, so the result can be smaller than the area drawn on.
QRegion changedPixels(const Bitmap &before, const Bitmap &after) {
    QRegion changed;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                changed += QRect(x, y, 1, 1);
    return changed;
}

TEST(CanvasChanges, EachFigureReportsItsBoxCutByTheBitmap) {
    const Bitmap image(5, 4, 0x123456);
    const struct Case {
        const char *what;
        PenMode mode;
        std::function<void(Canvas &)> draw;
        QRect box; // empty: nothing drawn
    } cases[] = {
        {"rectangle",
         PenMode::Copy,
         [](Canvas &c) {
             // The right and bottom sides are exclusive: columns 2..9 and rows 3..7 give a box 8
             // wide and 5 high.
             c.Rectangle({2, 3, 10, 8});
         },
         {2, 3, 8, 5}},
        {"rectangle over every edge",
         PenMode::Copy,
         [](Canvas &c) {
             c.Rectangle({-5, -5, 40, 40});
         },
         {0, 0, Width, Height}},
        {"rectangle off the bitmap",
         PenMode::Copy,
         [](Canvas &c) {
             c.Rectangle({40, 2, 50, 9});
         },
         {}},
        {"rectangle of no width",
         PenMode::Copy,
         [](Canvas &c) {
             c.Rectangle({5, 5, 5, 9});
         },
         {}},
        {"not-XOR rectangle",
         PenMode::NotXor,
         [](Canvas &c) {
             c.Rectangle({20, 1, 29, 6});
         },
         {20, 1, 9, 5}},
        {"ellipse",
         PenMode::Copy,
         [](Canvas &c) {
             c.Ellipse({3, 4, 12, 10});
         },
         {3, 4, 9, 6}},
        {"ellipse past the corner",
         PenMode::Copy,
         [](Canvas &c) {
             // The ellipse's box is 12 by 11, but only columns 25..30 and rows 18..22 lie on the
             // bitmap, which leaves 6 by 5.
             c.Ellipse({25, 18, 37, 29});
         },
         {25, 18, 6, 5}},
        {"slanted line",
         PenMode::NotXor,
         [](Canvas &c) {
             c.MoveTo({1, 1});
             // The reported box runs from 1 to 9 across and 1 to 5 down, so it includes the end
             // point although a line stops short of painting it. The report may therefore cover
             // more than the changed pixels.
             c.LineTo({9, 5});
         },
         {1, 1, 9, 5}},
        {"line drawn leftwards",
         PenMode::Copy,
         [](Canvas &c) {
             c.MoveTo({20, 2});
             // Drawn from right to left, the line must still give a box with its left side first:
             // columns 10..20, 11 wide, the unpainted end at 10 included.
             c.LineTo({10, 2});
         },
         {10, 2, 11, 1}},
        {"line leaving the bitmap",
         PenMode::Copy,
         [](Canvas &c) {
             c.MoveTo({15, 10});
             c.LineTo({15, 90});
         },
         {15, 10, 1, Height - 10}},
        {"a move alone",
         PenMode::Copy,
         [](Canvas &c) {
             // Moving sets the current point and paints nothing, so it must leave no change
             // behind.
             c.MoveTo({4, 4});
         },
         {}},
        {"image cut at the corner",
         PenMode::Copy,
         [&](Canvas &c) {
             c.Draw({28, 20}, image);
         },
         {28, 20, 3, 3}},
        {"image off the bitmap",
         PenMode::Copy,
         [&](Canvas &c) {
             // The image is 5 wide, so it covers columns -9..-5 and misses the bitmap altogether.
             c.Draw({-9, 3}, image);
         },
         {}},
        {"focus rectangle",
         PenMode::Copy,
         [](Canvas &c) {
             c.DrawFocusRect({4, 4, 12, 12});
         },
         {4, 4, 8, 8}},
        {"pixel",
         PenMode::Copy,
         [](Canvas &c) {
             c.SetPixel({3, 7}, 0x00FF00);
         },
         {3, 7, 1, 1}},
        {"pixel off the bitmap",
         PenMode::Copy,
         [](Canvas &c) {
             c.SetPixel({-1, 7}, 0x00FF00);
         },
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Bitmap bitmap = patterned();
        // The copy has to be taken before drawing, since the canvas paints straight into the
        // bitmap it was given.
        const Bitmap before = bitmap;
        Canvas canvas(bitmap);
        canvas.pen = {0x204060, c.mode};
        canvas.brush = 0xA0B0C0;
        c.draw(canvas);
        QRegion changes = canvas.takeChanges();
        // An empty QRect makes an empty QRegion, so cases that draw nothing pass through the same
        // comparison as the others.
        EXPECT_EQ(changes, QRegion(c.box));
        // Containment is checked rather than equality, because a box also holds pixels the figure
        // leaves alone, such as the corners around an ellipse.
        EXPECT_TRUE(changedPixels(before, bitmap).subtracted(changes).isEmpty());
        EXPECT_TRUE(canvas.takeChanges().isEmpty()) << "taken once";
    }
}

TEST(CanvasChanges, TheFiguresSinceTheLastTakeAddUp) {
    Bitmap bitmap = patterned();
    Canvas canvas(bitmap);
    canvas.DrawFocusRect({1, 1, 5, 5});
    // Drawing the same focus rectangle again brings back the old pixels, yet its box must stay in
    // the report: changes are joined, not cancelled against each other.
    canvas.DrawFocusRect({1, 1, 5, 5});
    canvas.DrawFocusRect({10, 12, 14, 16});
    EXPECT_EQ(canvas.takeChanges(), QRegion(1, 1, 4, 4) + QRegion(10, 12, 4, 4));
    canvas.Rectangle({0, 0, Width, Height});
    // The rectangle before it already covers the whole bitmap, so the caption can add nothing to
    // the region, whatever size its font gives it.
    canvas.TextOut({3, 3}, "Ab");
    EXPECT_EQ(canvas.takeChanges(), QRegion(0, 0, Width, Height));
}

TEST(CanvasChanges, ACaptionReportsTheBoxItIsDrawnOn) {
    Bitmap bitmap(200, 40);
    Canvas canvas(bitmap);
    canvas.TextOut({7, 5}, "Resistor");
    // The size of a caption depends on the fonts of the machine, so it is measured with the
    // canvas's own font instead of being written down. The bitmap has to be large enough to hold
    // the whole caption, or the reported box would be cut and differ from the measured one.
    platform::TextSize size = platform::textSize(canvas.font, "Resistor");
    ASSERT_GT(size.width, 0);
    EXPECT_EQ(canvas.takeChanges(), QRegion(7, 5, size.width, size.height));
}

} // namespace

} // namespace canvas_changes_test
