/*
 * Tests for coordinate overflow by running the renderer's own code, so that the answer follows its
 * arithmetic. An element is judged from the figures made for it alone, a link by drawing it on a
 * throwaway canvas.
 */
#include "scheme-tool/repaint_overflow.h"

#include "platform/canvas.h"
#include "platform/run_error.h"
#include "render/scheme_figures.h"
#include "render/scheme_painter.h"

#include <cstring>

namespace scheme_tool {

namespace {

// Runs the canvas's own drawing on one pixel, where only its arithmetic costs anything.
template <typename Draw> bool overflows(Draw draw) {
    platform::Bitmap pixel(1, 1);
    platform::Canvas canvas(pixel);
    try {
        draw(canvas);
    } catch (const platform::RunError &error) {
        // Other run-time errors come as RunError too, so the text decides; they count as no
        // overflow.
        return std::strcmp(error.what(), platform::IntegerOverflow) == 0;
    }
    return false;
}

} // namespace

bool elementOverflows(const model::TSchemeElement &element) {
    model::Scheme alone;
    alone.ElementCount = 1;
    alone.Elements[1] = element;
    return !render::schemeFigures(alone, {}).overflows.empty();
}

bool linkOverflows(const model::Scheme &scheme, const model::TSchemeLink &link) {
    return overflows(
        [&](platform::Canvas &canvas) { render::DrawSchemeLink(canvas, scheme, link); });
}

} // namespace scheme_tool
