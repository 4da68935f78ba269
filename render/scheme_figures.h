#pragma once

#include "model/scheme.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace render {

inline constexpr int CanvasWidth = 457;
inline constexpr int CanvasHeight = 481;
inline constexpr int GridStep = 8;

struct SchemeView {
    bool grid = false; // the check mark of "View Grid"
};

struct Spot {
    std::int32_t x;
    std::int32_t y;
    bool operator==(const Spot &) const = default;
};

// A half-open box: the pixels x1..x2-1 and y1..y2-1.
struct Box {
    std::int32_t x1, y1, x2, y2;
    bool operator==(const Box &) const = default;
};

// The figures a scheme is drawn from, each in canvas pixels. Outlines are black and one
// pixel wide, on the outermost pixels of their box.

// A white box whose outline lies outside the canvas: it clears the whole canvas.
struct Background {
    Box box;
};
// A black pixel at (step * a, step * b) for a below columns and b below rows.
struct GridDots {
    int step, columns, rows;
};
// A black line from each corner up to, but not including, the next one.
struct LinkLine {
    std::vector<Spot> corners;
};
// A red circle with a black outline, inscribed in its box.
struct EndDot {
    Box box;
};
// A white box with a black outline.
struct Frame {
    Box box;
};
// A picture file, at its own size, with its top-left corner given; the name is 8-bit text.
struct PictureAt {
    Spot corner;
    std::string fileName;
};

using Figure = std::variant<Background, GridDots, LinkLine, EndDot, Frame, PictureAt>;

// The figures in drawing order. When a run-time error stops the drawing (a link end outside
// the table, a coordinate sum outside 32 bits), the figures up to that point are kept and
// the error's message is given.
struct Figures {
    std::vector<Figure> list;
    std::string error;
};

// One link: its three segments and the end dot. Kinds other than 1 and 2 give nothing.
Figures linkFigures(std::uint8_t Kind, std::int32_t SourceX, std::int32_t SourceY,
                    std::int32_t TargetX, std::int32_t TargetY, std::int32_t MidCoord,
                    std::int32_t StartOffset, std::int32_t EndOffset);

// The whole canvas of the given size: the background, the grid when asked, every link in
// table order, then every element's frame and picture in table order.
Figures schemeFigures(const model::Scheme &scheme, SchemeView view, int width = CanvasWidth,
                      int height = CanvasHeight);

} // namespace render
