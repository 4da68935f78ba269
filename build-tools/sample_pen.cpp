/*
 * Draws each figure by setting the canvas's pen and brush and calling its shapes, or by setting
 * pixels directly. Pen and brush settings outlast a call, so a figure sets those it uses first.
 * Arrow heads are drawn as triangles, and triangles as three lines plus a fill.
 */
#include "sample_pen.h"

#include <cmath>
#include <cstdlib>

namespace samples {

namespace {

constexpr double Pi = 3.14159265358979323846;

int rounded(double value) {
    return static_cast<int>(std::lround(value));
}

// Which side of the line from a to b the point (x, y) lies on.
double side(Point a, Point b, double x, double y) {
    return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

} // namespace

void Pen::line(int x0, int y0, int x1, int y1, platform::Color color) {
    canvas_.pen.color = color;
    canvas_.MoveTo({x0, y0});
    canvas_.LineTo({x1, y1});
    // LineTo stops short of its end point, so the last pixel is set here.
    canvas_.SetPixel({x1, y1}, color);
}

void Pen::dashedColumn(int x, int y0, int y1, int dash, int gap) {
    int step = y0 < y1 ? 1 : -1;
    // From 13 to 7 with dash 2 and gap 1, i skips 2 and 5, which leaves y = 13, 12, 10, 9 and 7.
    for (int i = 0; i <= std::abs(y1 - y0); ++i)
        if (i % (dash + gap) < dash)
            canvas_.SetPixel({x, y0 + i * step}, Black);
}

void Pen::box(int x0, int y0, int x1, int y1, platform::Color inside) {
    canvas_.pen.color = Black;
    canvas_.brush = inside;
    canvas_.Rectangle({x0, y0, x1 + 1, y1 + 1});
}

void Pen::fillBox(int x0, int y0, int x1, int y1, platform::Color color) {
    canvas_.pen.color = color;
    canvas_.brush = color;
    canvas_.Rectangle({x0, y0, x1 + 1, y1 + 1});
}

void Pen::circle(int cx, int cy, int r, platform::Color inside) {
    canvas_.pen.color = Black;
    canvas_.brush = inside;
    canvas_.Ellipse({cx - r, cy - r, cx + r + 1, cy + r + 1});
}

void Pen::arc(double cx, double cy, double r, double fromDegrees, double toDegrees,
              platform::Color color) {
    double from = fromDegrees * Pi / 180.0, to = toDegrees * Pi / 180.0;
    // About three points per pixel of arc length; the added 1 keeps the divisor below above zero
    // when both angles are equal.
    int steps = static_cast<int>(std::ceil(std::abs(to - from) * r * 3.0)) + 1;
    for (int i = 0; i <= steps; ++i) {
        double angle = from + (to - from) * i / steps;
        // The sine is subtracted because y grows downwards.
        canvas_.SetPixel({rounded(cx + r * std::cos(angle)), rounded(cy - r * std::sin(angle))},
                         color);
    }
}

void Pen::triangle(Point a, Point b, Point c, platform::Color color) {
    line(rounded(a.x), rounded(a.y), rounded(b.x), rounded(b.y), color);
    line(rounded(b.x), rounded(b.y), rounded(c.x), rounded(c.y), color);
    line(rounded(c.x), rounded(c.y), rounded(a.x), rounded(a.y), color);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            // A point inside has the same sign against all three edges, whichever way round the
            // corners are given; zero means on an edge.
            double s1 = side(a, b, x, y), s2 = side(b, c, x, y), s3 = side(c, a, x, y);
            if ((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0))
                canvas_.SetPixel({x, y}, color);
        }
}

void Pen::arrowHead(Point tip, Point from, platform::Color color, double length, double halfWidth) {
    double dx = tip.x - from.x, dy = tip.y - from.y, norm = std::hypot(dx, dy);
    double ux = dx / norm, uy = dy / norm;
    // For tip (15, 9) and from (15, 1) the direction is (0, 1), so with length 4 the base centre
    // is (15, 5).
    Point base{tip.x - ux * length, tip.y - uy * length};
    triangle(tip, {base.x - uy * halfWidth, base.y + ux * halfWidth},
             {base.x + uy * halfWidth, base.y - ux * halfWidth}, color);
}

} // namespace samples
