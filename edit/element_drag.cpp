#include "edit/element_drag.h"

#include "model/geometry.h"
#include "platform/checked.h"

namespace edit {

using platform::add;
using platform::mul;
using platform::sub;

void drawFocusSquare(platform::Canvas &canvas, std::int32_t x, std::int32_t y) {
    model::Rect square = model::squareAround({x, y}, model::FocusHalf);
    canvas.DrawFocusRect(square.left, square.top, square.right, square.bottom);
}

std::int32_t snapToGrid(std::int32_t v) {
    constexpr std::int32_t step = model::GridStep;
    // Floor division, so that the remainder is 0..7 for negative values too.
    std::int32_t n = v / step;
    std::int32_t rest = v % step;
    if (rest < 0) {
        n -= 1;
        rest += step;
    }
    bool up = rest > step / 2 || (rest == step / 2 && n % 2 != 0);
    return mul(up ? add(n, 1) : n, step);
}

void startElementDrag(EditContext &context) {
    EditorState &state = context.state;
    const model::TSchemeElement &element = context.scheme.Elements[state.CurElement];
    state.LastX = element.X;
    state.LastY = element.Y;
    drawFocusSquare(context.canvas, state.LastX, state.LastY);
}

void moveElementDrag(EditContext &context, std::int32_t X, std::int32_t Y) {
    EditorState &state = context.state;
    drawFocusSquare(context.canvas, state.LastX, state.LastY);
    state.LastX = X;
    state.LastY = Y;
    drawFocusSquare(context.canvas, state.LastX, state.LastY);
}

void releaseElementDrag(EditContext &context, std::int32_t X, std::int32_t Y) {
    EditorState &state = context.state;
    drawFocusSquare(context.canvas, state.LastX, state.LastY);
    // Both coordinates are worked out before either is stored.
    std::int32_t x = snapToGrid(X), y = snapToGrid(Y);
    model::TSchemeElement &element = context.scheme.Elements[state.CurElement];
    element.X = x;
    element.Y = y;
}

} // namespace edit
