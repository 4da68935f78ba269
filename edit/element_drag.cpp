/*
 * Drags the pressed element, and the rest of the selection with it, by drawing inverting squares
 * and changing the scheme only on release. A square is erased by drawing it again with the same
 * LastX, LastY and the elements still in place, so move, release and cancel each erase before they
 * do anything else. The release hands one common offset to moveElements.
 */
#include "edit/element_drag.h"

#include "edit/arranging.h"
#include "platform/checked.h"
#include "platform/run_error.h"

namespace edit {

using platform::add;
using platform::mul;
using platform::sub;

void drawFocusSquare(platform::Canvas &canvas, model::Point centre) {
    model::Rect square = model::squareAround(centre, model::FocusHalf);
    canvas.DrawFocusRect({square.x1, square.y1, square.x2, square.y2});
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
    // For 12, n is 1 and rest 4: a tie with n odd, so it goes up to 16. For 20, n is 2 and the tie
    // stays at 16. For -12, n becomes -2 and rest 4, which gives -16.
    bool up = rest > step / 2 || (rest == step / 2 && n % 2 != 0);
    return mul(up ? add(n, 1) : n, step);
}

ElementMove::ElementMove(const EditContext &context, bool adding)
    : Gesture(context, StepKind::Move), pressed_(context.state.CurElement),
      pressedCentre_(model::centreOf(context.scheme.Elements[pressed_])), adding_(adding) {
    EditorState &state = context_.state;
    moving_ = state.selection.elements();
    // An element outside the selection moves alone, and the selection stays as it is.
    if (!state.selection.hasElement(pressed_))
        moving_ = {pressed_};
    LastX = pressedCentre_.x;
    LastY = pressedCentre_.y;
    drawSquares();
}

model::Point ElementMove::offset() const {
    return {sub(LastX, pressedCentre_.x), sub(LastY, pressedCentre_.y)};
}

// A square that would lie past the integers is not drawn; the release refuses that move.
void ElementMove::drawSquares() {
    model::Point by = offset();
    for (int index : moving_) {
        const model::TSchemeElement &element = context_.scheme.Elements[index];
        try {
            model::Point centre{add(element.X, by.x), add(element.Y, by.y)};
            model::squareAround(centre, model::FocusHalf);
            drawFocusSquare(context_.canvas, centre);
        } catch (const platform::RunError &) {
        }
    }
}

void ElementMove::move(model::Point at) {
    drawSquares();
    LastX = at.x;
    LastY = at.y;
    moved_ = true;
    drawSquares();
}

void ElementMove::release(model::Point at) {
    drawSquares();
    // A Shift or Ctrl click only changed the selection.
    if (!moved_ && adding_) {
        step_.commit();
        return;
    }
    // Both coordinates are worked out before either is stored.
    model::Point target{snapToGrid(at.x), snapToGrid(at.y)};
    Selection &selection = context_.state.selection;
    if (!moved_ && moving_.size() > 1) {
        moving_ = {pressed_};
        selection.clear();
        selection.setElement(pressed_, true);
    }
    // With the pressed centre at x 40 and a release at 61, the target is 64 and every moving
    // element is given the offset 24.
    model::Point by{sub(target.x, pressedCentre_.x), sub(target.y, pressedCentre_.y)};
    moveElements(context_.scheme, moving_, by);
    finish();
}

void ElementMove::cancel() {
    drawSquares();
    step_.rollback();
}

// Uses the unsnapped offset, as the squares do, so what is previewed agrees with them and not yet
// with the grid. A move past the integers gives false.
bool ElementMove::preview(model::Scheme &scheme) const {
    try {
        moveElements(scheme, moving_, offset());
    } catch (const platform::RunError &) {
        return false;
    }
    return true;
}

} // namespace edit
