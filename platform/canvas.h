#pragma once

#include "platform/bitmap.h"
#include "platform/geometry.h"

#include <QRegion>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class PenMode { Copy, NotXor };

struct Pen {
    Color color = Black;
    PenMode mode = PenMode::Copy;
};

struct Font {
    std::string name = "MS Sans Serif";
    int points = 8;
    Color color = Black;
};

// A small painter over a bitmap. Boxes are half-open: the corners (x1, y1) and (x2, y2)
// cover the pixels x1..x2-1 and y1..y2-1. Lines stop short of their end point. In not-XOR
// mode each pixel of a figure is touched once, so drawing a figure twice restores it.
class Canvas {
public:
    explicit Canvas(Bitmap &bitmap);
    ~Canvas();
    Canvas(const Canvas &) = delete;
    Canvas &operator=(const Canvas &) = delete;

    Pen pen;
    Color brush = White;
    Font font;

    void MoveTo(Point at);
    // A line from the current point up to, not including, at, which becomes the current
    // point. A slanted line takes one pixel for each step along its longer axis (x when
    // both are as long): the pixel nearest the exact line, and of two as near, the one on the
    // side of the end point.
    void LineTo(Point at);
    void Rectangle(Rect box);
    // The ellipse inscribed in the box.
    void Ellipse(Rect box);
    void SetPixel(Point at, Color color) {
        if (!bitmap_.contains(at.x, at.y))
            return;
        bitmap_.setPixel(at.x, at.y, color);
        touched(at.x, at.y, at.x, at.y);
    }
    // Text of 8-bit characters on an opaque box of the brush colour, its top-left corner at
    // the point.
    void TextOut(Point at, std::string_view text);
    // An image at its own size with its top-left corner at the point.
    void Draw(Point at, const Bitmap &image);
    // The dotted focus rectangle; it inverts the pixels it covers.
    void DrawFocusRect(Rect box);

    // The current point, where the next LineTo starts.
    Point penPosition() const { return {penX_, penY_}; }
    Bitmap &bitmap() { return bitmap_; }

    // The pixels drawn on since the last call, as boxes in the bitmap's own pixels that cover
    // each figure (a figure's bounding box, not only the pixels it changed); empty when nothing
    // was drawn. A window shows the bitmap again just there.
    QRegion takeChanges();
    // Whether anything was drawn since the last take.
    bool changed() const { return !changes_.empty(); }

private:
    class TextPainter;

    void plot(long long x, long long y, Color color);
    void span(long long x1, long long x2, long long y, Color color);
    void column(long long x, long long y1, long long y2, Color color);
    void line(long long x0, long long y0, long long x1, long long y1);
    // A figure covered the pixels left..right, top..bottom, all four included, which may reach
    // past the bitmap.
    void touched(long long left, long long top, long long right, long long bottom);

    Bitmap &bitmap_;
    // The font, its metrics and a painter over the bitmap, set up at the first text.
    std::unique_ptr<TextPainter> text_;
    std::int32_t penX_ = 0;
    std::int32_t penY_ = 0;
    // The boxes drawn on since the last take, none inside another: made a region only when
    // taken, since joining them on every figure cost a drag more than its drawing.
    std::vector<QRect> changes_;
};

// The size a text takes in a font, in pixels.
struct TextSize {
    int width = 0;
    int height = 0;
};
TextSize textSize(const Font &font, std::string_view text);

} // namespace platform
