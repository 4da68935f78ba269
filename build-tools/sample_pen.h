#pragma once

#include "platform/bitmap.h"
#include "platform/canvas.h"

namespace samples {

inline constexpr int Size = 32;
inline constexpr platform::Color Black = platform::Black;
inline constexpr platform::Color White = platform::White;
inline constexpr platform::Color Red = 0xDC1E1E;
inline constexpr platform::Color Yellow = 0xFFE128;
inline constexpr platform::Color Blue = 0x1E50C8;
inline constexpr platform::Color Grey = 0x6E6E6E;

struct Point {
    double x;
    double y;
};

// The figures of the sample symbols, drawn with the canvas on a white 32 x 32 bitmap; (0, 0)
// is the top-left corner, y grows downwards. Unlike the canvas's own figures, each takes both
// of its corners or end points in; figures may run off the edge.
class Pen {
public:
    Pen() : canvas_(bitmap_) {}
    Pen(const Pen &) = delete;
    Pen &operator=(const Pen &) = delete;

    void line(int x0, int y0, int x1, int y1, platform::Color color = Black);
    // A vertical line of dash pixels drawn, gap pixels left out, from y0 on.
    void dashedColumn(int x, int y0, int y1, int dash, int gap);
    // The outline, filled with inside.
    void box(int x0, int y0, int x1, int y1, platform::Color inside = White);
    void fillBox(int x0, int y0, int x1, int y1, platform::Color color = Black);
    void circle(int cx, int cy, int r, platform::Color inside = White);
    // An arc between two angles in degrees, counter-clockwise from 0 pointing right.
    void arc(double cx, double cy, double r, double fromDegrees, double toDegrees,
             platform::Color color = Black);
    // A solid triangle; its outline is drawn too, so that a thin one stays visible.
    void triangle(Point a, Point b, Point c, platform::Color color = Black);
    // A solid arrow head with its tip at tip, pointing away from from.
    void arrowHead(Point tip, Point from, platform::Color color = Black, double length = 4.0,
                   double halfWidth = 2.2);

    const platform::Bitmap &bitmap() const { return bitmap_; }

private:
    platform::Bitmap bitmap_{Size, Size, White};
    platform::Canvas canvas_;
};

} // namespace samples
