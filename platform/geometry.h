#pragma once

#include <cstdint>

namespace platform {

// A pixel position in a bitmap: x to the right, y downwards.
struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(Point, Point) = default;
};

// A box of pixels between the corners (x1, y1) and (x2, y2), half-open: it covers x1..x2-1
// and y1..y2-1.
struct Rect {
    std::int32_t x1 = 0;
    std::int32_t y1 = 0;
    std::int32_t x2 = 0;
    std::int32_t y2 = 0;
    friend bool operator==(Rect, Rect) = default;

    bool contains(Point p) const { return x1 <= p.x && p.x < x2 && y1 <= p.y && p.y < y2; }
};

} // namespace platform
