#include "scheme-tool/repaint_overflow.h"

#include "platform/canvas.h"
#include "platform/run_error.h"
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
        return std::strcmp(error.what(), platform::IntegerOverflow) == 0;
    }
    return false;
}

} // namespace

bool elementOverflows(const model::TSchemeElement &element) {
    model::Scheme alone;
    alone.ElementCount = 1;
    alone.Elements[1] = element;
    // No picture name: nothing is read from disk, and the frame is drawn all the same.
    alone.Elements[1].FileName = "";
    return overflows([&](platform::Canvas &canvas) {
        platform::Picture picture;
        render::ImageFailures failures;
        render::Reports reports;
        render::DrawScheme(canvas, alone, {}, picture, failures, reports);
    });
}

bool linkOverflows(const model::Scheme &scheme, const model::TSchemeLink &link) {
    return overflows(
        [&](platform::Canvas &canvas) { render::DrawSchemeLink(canvas, scheme, link); });
}

} // namespace scheme_tool
