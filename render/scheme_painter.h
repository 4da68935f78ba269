#pragma once

#include "model/scheme.h"
#include "platform/canvas.h"
#include "platform/picture.h"
#include "render/image_failures.h"
#include "render/scheme_figures.h"

#include <cstdint>

namespace render {

// Draws figures onto the canvas with its pen as it finds it, in their order. A picture is
// loaded into the given image object just before it is drawn; one that cannot be loaded
// leaves its frame empty and its message joins the reports, once for each failing file.
void paintFigures(platform::Canvas &canvas, const std::vector<Figure> &figures,
                  platform::Picture &picture, ImageFailures &failures, Reports &reports);

// Draws one link with the canvas's pen as it finds it: three axis-parallel segments from the
// source to the target and a red end dot. Leaves the brush red when it draws. Kinds other
// than 1 and 2 draw nothing.
void DrawLink(platform::Canvas &canvas, std::uint8_t Kind, std::int32_t SourceX,
              std::int32_t SourceY, std::int32_t TargetX, std::int32_t TargetY,
              std::int32_t MidCoord, std::int32_t StartOffset, std::int32_t EndOffset);

// Draws a link of the scheme; a link end outside 1..20 raises "Range check error".
void DrawSchemeLink(platform::Canvas &canvas, const model::Scheme &scheme,
                    const model::TSchemeLink &link);

// Repaints the whole canvas: white background, the grid of dots when asked, every link, then
// every element framed with its picture. A picture that cannot be loaded leaves its frame
// empty; its message joins the reports, once for each failing file. A run-time error is
// raised after everything before it has been drawn.
void DrawScheme(platform::Canvas &canvas, const model::Scheme &scheme, SchemeView view,
                platform::Picture &picture, ImageFailures &failures, Reports &reports);

} // namespace render
