#pragma once

#include "platform/geometry.h"

#include "platform/canvas.h"

#include <algorithm>
#include <cstdlib>

namespace testing_support {

// The canvas's figures drawn the plain way, one pixel at a time with every pixel tested, to
// hold the fast painter to the same pixels.
class ReferenceCanvas {
public:
    explicit ReferenceCanvas(platform::Bitmap &bitmap) : bitmap_(bitmap) {}

    platform::Pen pen;
    platform::Color brush = platform::White;

    void MoveTo(platform::Point at) {
        const long long x = at.x, y = at.y;
        penX_ = x;
        penY_ = y;
    }

    // From the rule the canvas documents, not from its algorithm: step i along the longer
    // axis, of n steps in all, lies i * (shorter length) / n from the start on the shorter axis,
    // rounded to the nearest pixel, halves towards the end point.
    void LineTo(platform::Point at) {
        const long long x = at.x, y = at.y;
        long long dx = x - penX_, dy = y - penY_;
        bool alongX = std::llabs(dx) >= std::llabs(dy);
        long long steps = alongX ? std::llabs(dx) : std::llabs(dy);
        long long across = alongX ? std::llabs(dy) : std::llabs(dx);
        for (long long i = 0; i < steps; ++i) {
            long long side = (2 * i * across + steps) / (2 * steps);
            long long along = i * (alongX ? sign(dx) : sign(dy));
            if (alongX)
                plot(penX_ + along, penY_ + side * sign(dy), pen.color);
            else
                plot(penX_ + side * sign(dx), penY_ + along, pen.color);
        }
        penX_ = x;
        penY_ = y;
    }

    void Rectangle(platform::Rect box) {
        const long long x1 = box.x1, y1 = box.y1, x2 = box.x2, y2 = box.y2;
        for (long long y = y1; y < y2; ++y)
            for (long long x = x1; x < x2; ++x) {
                bool outline = x == x1 || x == x2 - 1 || y == y1 || y == y2 - 1;
                plot(x, y, outline ? pen.color : brush);
            }
    }

    void Ellipse(platform::Rect box) {
        const long long x1 = box.x1, y1 = box.y1, x2 = box.x2, y2 = box.y2;
        long long w = x2 - x1, h = y2 - y1;
        auto inside = [&](long long i, long long j) {
            if (i < 0 || j < 0 || i >= w || j >= h)
                return false;
            long double u = (2.0L * i + 1 - w) / w, v = (2.0L * j + 1 - h) / h;
            return u * u + v * v <= 1.0L;
        };
        for (long long j = 0; j < h; ++j)
            for (long long i = 0; i < w; ++i) {
                if (!inside(i, j))
                    continue;
                bool edge = !inside(i - 1, j) || !inside(i + 1, j) || !inside(i, j - 1) ||
                            !inside(i, j + 1);
                plot(x1 + i, y1 + j, edge ? pen.color : brush);
            }
    }

    void Draw(platform::Point at, const platform::Bitmap &image) {
        const long long x = at.x, y = at.y;
        for (int j = 0; j < image.height(); ++j)
            for (int i = 0; i < image.width(); ++i)
                if (bitmap_.contains(x + i, y + j))
                    bitmap_.setPixel(static_cast<int>(x + i), static_cast<int>(y + j),
                                     image.pixel(i, j));
    }

private:
    static long long sign(long long v) { return v < 0 ? -1 : 1; }
    void plot(long long x, long long y, platform::Color color) {
        if (!bitmap_.contains(x, y))
            return;
        int px = static_cast<int>(x), py = static_cast<int>(y);
        if (pen.mode == platform::PenMode::NotXor)
            color = ~(color ^ bitmap_.pixel(px, py)) & 0xFFFFFF;
        bitmap_.setPixel(px, py, color);
    }

    platform::Bitmap &bitmap_;
    long long penX_ = 0;
    long long penY_ = 0;
};

} // namespace testing_support
