#pragma once

#include "platform/checked.h"
#include "platform/geometry.h"

#include <cstdint>

namespace model {

// A pixel position on the canvas or the palette, and a half-open box of pixels: the values the
// canvas draws with.
using platform::Point;
using platform::Rect;

// The box from centre - half to centre + half; a coordinate beyond the integers raises
// "Integer overflow".
inline Rect squareAround(Point centre, std::int32_t half) {
    return {platform::sub(centre.x, half), platform::sub(centre.y, half),
            platform::add(centre.x, half), platform::add(centre.y, half)};
}

// The canvas and the palette, in pixels.
inline constexpr std::int32_t CanvasWidth = 457;
inline constexpr std::int32_t CanvasHeight = 481;
inline constexpr std::int32_t PaletteWidth = 193;
inline constexpr std::int32_t PaletteHeight = 481;

// Half the size of an element: its 32 x 32 picture, and the square around its centre that a
// press hits, bounds included.
inline constexpr std::int32_t ElementHalf = 16;
// The frame drawn around an element's picture, one pixel outside it.
inline constexpr std::int32_t FrameHalf = ElementHalf + 1;
// The dotted square that shows an element being moved.
inline constexpr std::int32_t FocusHalf = ElementHalf;
// The band along an element's side in which a link's first or last segment slides.
inline constexpr std::int32_t BandHalf = ElementHalf;
// How far across a link segment a press may lie and still grab it.
inline constexpr std::int32_t LinkTolerance = 4;
// The red dot at a link's end: a circle in a 6 x 6 box.
inline constexpr std::int32_t DotRadius = 3;
// Elements land on this grid; "View Grid" shows its points.
inline constexpr std::int32_t GridStep = 8;

} // namespace model
