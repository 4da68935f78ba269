#pragma once

#include "edit/gesture.h"
#include "model/geometry.h"
#include "platform/canvas.h"

#include <cstdint>

namespace edit {

// The dotted focus square centred on a point. It inverts what it covers, so drawing it again
// at the same point erases it.
void drawFocusSquare(platform::Canvas &canvas, model::Point centre);

// The multiple of 8 nearest to v; a value exactly between two of them goes to the one that
// is a multiple of 16 (12 gives 16, 20 gives 16, -12 gives -16).
std::int32_t snapToGrid(std::int32_t v);

// A Move-mode drag of element CurElement. The square appears around the element's centre and
// follows the pointer; on release the square goes and the element's centre lands on the grid
// point nearest the release point; the links keep their fields. The pen is not touched.
class ElementMove : public Gesture {
public:
    explicit ElementMove(const EditContext &context);
    void move(model::Point at) override;
    void release(model::Point at) override;
    void cancel() override;
    std::optional<model::Point> lastDrawn() const override { return model::Point{LastX, LastY}; }

private:
    void drawSquare();

    std::int32_t LastX = 0; // where the square was last drawn
    std::int32_t LastY = 0;
};

} // namespace edit
