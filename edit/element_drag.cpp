#include "edit/element_drag.h"

#include "platform/checked.h"

namespace edit {

using platform::add;
using platform::mul;

void drawFocusSquare(platform::Canvas &canvas, model::Point centre) {
    model::Rect square = model::squareAround(centre, model::FocusHalf);
    canvas.DrawFocusRect(square.x1, square.y1, square.x2, square.y2);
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

ElementMove::ElementMove(const EditContext &context) : Gesture(context, StepKind::Move) {
    const model::TSchemeElement &element = context_.scheme.Elements[context_.state.CurElement];
    LastX = element.X;
    LastY = element.Y;
    drawSquare();
}

void ElementMove::drawSquare() {
    drawFocusSquare(context_.canvas, {LastX, LastY});
}

void ElementMove::move(model::Point at) {
    drawSquare();
    LastX = at.x;
    LastY = at.y;
    drawSquare();
}

void ElementMove::release(model::Point at) {
    drawSquare();
    // Both coordinates are worked out before either is stored.
    std::int32_t x = snapToGrid(at.x), y = snapToGrid(at.y);
    model::TSchemeElement &element = context_.scheme.Elements[context_.state.CurElement];
    element.X = x;
    element.Y = y;
    finish();
}

void ElementMove::cancel() {
    drawSquare();
    step_.rollback();
}

} // namespace edit
