#pragma once

#include "model/geometry.h"
#include "model/scheme.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace render {

// The canvas, its grid, and the points and boxes the figures are placed by are the model's.
using model::CanvasHeight;
using model::CanvasWidth;
using model::GridStep;
using Spot = model::Point;
using Box = model::Rect;

struct SchemeView {
    bool grid = false; // the check mark of "View Grid"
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

// The figures in drawing order. A link or element whose coordinate sums leave the 32-bit
// range ends where its arithmetic fails and is named in `overflows`; the later ones follow.
// When any other run-time error stops the drawing (a link end outside the table), the figures
// up to that point are kept and the error's message is given.
struct Figures {
    std::vector<Figure> list;
    std::vector<std::string> overflows;
    std::string error;
};

// One link: its three segments and the end dot. Kinds other than 1 and 2 give nothing.
// Source and Target are the centres of the elements it joins.
Figures linkFigures(std::uint8_t Kind, Spot Source, Spot Target, std::int32_t MidCoord,
                    std::int32_t StartOffset, std::int32_t EndOffset);
// A link of the scheme between its elements' centres; no figures when an end names no element
// in use.
Figures linkFigures(const model::Scheme &scheme, const model::TSchemeLink &link);

// The whole canvas of the given size: the background, the grid when asked, every link in
// table order, then every element's frame and picture in table order.
Figures schemeFigures(const model::Scheme &scheme, SchemeView view, int width = CanvasWidth,
                      int height = CanvasHeight);

} // namespace render
