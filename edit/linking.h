#pragma once

#include "edit/gesture.h"
#include "model/geometry.h"
#include "model/scheme.h"
#include "platform/canvas.h"

namespace edit {

// The line of a link being made: straight from the source's centre to the pointer. It is
// drawn only with the pen in not-XOR mode, so the next call with the same points erases it.
void DrawRubberBand(platform::Canvas &canvas, model::Point Source, model::Point at);

// The first element, lowest index first, whose square holds the point, bounds included;
// 0 when there is none.
int findTarget(const model::Scheme &scheme, model::Point at);

// The link from element `from`, pressed at `press`, to element `to`, released at `release`:
// horizontal first when the centres lie further apart across than down, vertical first
// otherwise, its middle segment half-way between the centres.
model::TSchemeLink newLink(const model::Scheme &scheme, int from, int to, model::Point press,
                           model::Point release);

// Appends the link's six fields at the next index; the slot's alignment byte stays. A full
// table raises "Range check error" and nothing changes.
void appendLink(model::Scheme &scheme, const model::TSchemeLink &link);

// An Add-mode drag from element CurElement. The pen goes to not-XOR and the line runs from
// the element's centre to the pointer. The release erases the line, puts the pen back in copy
// mode and ends the gesture; released on an element, the new link joins the pressed element
// to it and becomes the selection.
class LinkCreation : public Gesture {
public:
    LinkCreation(const EditContext &context, model::Point at);
    void move(model::Point at) override;
    void release(model::Point at) override;
    void cancel() override;
    std::optional<model::Point> lastDrawn() const override { return model::Point{LastX, LastY}; }
    model::Point pressedAt() const { return {PressX, PressY}; }

private:
    void drawBand();

    std::int32_t LastX, LastY;   // where the line last ended
    std::int32_t PressX, PressY; // where the button went down
};

} // namespace edit
