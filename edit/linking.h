#pragma once

#include "edit/edit_context.h"
#include "model/scheme.h"
#include "platform/canvas.h"

#include <cstdint>

namespace edit {

// The line of a link being made: straight from the source's centre to the pointer. It is
// drawn only with the pen in not-XOR mode, so the next call with the same points erases it.
void DrawRubberBand(platform::Canvas &canvas, std::int32_t SourceX, std::int32_t SourceY,
                    std::int32_t X, std::int32_t Y);

// The first element, lowest index first, whose square holds (X, Y), bounds included;
// 0 when there is none.
int findTarget(const model::Scheme &scheme, std::int32_t X, std::int32_t Y);

// The link from element `from`, pressed at (pressX, pressY), to element `to`, released at
// (releaseX, releaseY): horizontal first when the centres lie further apart across than
// down, vertical first otherwise, its middle segment half-way between the centres.
model::TSchemeLink newLink(const model::Scheme &scheme, int from, int to, std::int32_t pressX,
                           std::int32_t pressY, std::int32_t releaseX, std::int32_t releaseY);

// Appends the link's six fields at the next index; the slot's alignment byte stays. A full
// table raises "Range check error" and nothing changes.
void appendLink(model::Scheme &scheme, const model::TSchemeLink &link);

// Press on an element in Add mode: the pen goes to not-XOR and the line runs from the
// element's centre to the press point.
void startLinking(EditContext &context, std::int32_t X, std::int32_t Y);
// Move: the line follows the pointer.
void moveLinking(EditContext &context, std::int32_t X, std::int32_t Y);
// Release: the line goes, the pen returns to copy mode and the gesture ends; released on an
// element, the new link joins the pressed element to it.
void releaseLinking(EditContext &context, std::int32_t X, std::int32_t Y);

} // namespace edit
