#pragma once

#include "edit/gesture.h"
#include "model/geometry.h"
#include "platform/canvas.h"

#include <cstdint>
#include <vector>

namespace edit {

// The dotted focus square centred on a point. It inverts what it covers, so drawing it again
// at the same point erases it.
void drawFocusSquare(platform::Canvas &canvas, model::Point centre);

// The multiple of 8 nearest to v; a value exactly between two of them goes to the one that
// is a multiple of 16 (12 gives 16, 20 gives 16, -12 gives -16).
std::int32_t snapToGrid(std::int32_t v);

// A Move-mode drag of element CurElement and of every other selected element with it. A square
// appears around each element's centre; the pressed element's square follows the pointer and
// the others keep their distance from it. On release the squares go and the pressed element's
// centre lands on the grid point nearest the release point; the others move by the same
// offset, and all the links keep their fields. A release without any move in between, with
// several elements selected, moves the pressed one alone and leaves it alone selected; after
// a press that added the element to the selection (Shift or Ctrl held) it moves nothing and
// keeps the selection. The pen is not touched.
class ElementMove : public Gesture {
public:
    explicit ElementMove(const EditContext &context, bool adding = false);
    void move(model::Point at) override;
    void release(model::Point at) override;
    void cancel() override;
    bool preview(model::Scheme &scheme) const override;
    std::optional<model::Point> lastDrawn() const override { return model::Point{LastX, LastY}; }

private:
    void drawSquares();
    model::Point offset() const;

    int pressed_;
    model::Point pressedCentre_;
    std::vector<int> moving_; // the elements that move, the pressed one among them
    bool adding_;
    bool moved_ = false;
    std::int32_t LastX = 0; // where the pressed element's square was last drawn
    std::int32_t LastY = 0;
};

} // namespace edit
