#pragma once

#include "edit/edit_context.h"
#include "model/records.h"

#include <cstdint>

namespace edit {

// Re-routes a link for the pointer at (X, Y) while its segment SegmentHit is dragged: only
// the pointer's coordinate across that segment counts. A first or last segment dragged out
// of its element's band turns the link into the other kind, and the drag goes on with the
// new middle segment (SegmentHit 2).
void rerouteLink(model::TSchemeLink &link, UInt8 &SegmentHit, const model::TSchemeElement &from,
                 const model::TSchemeElement &to, std::int32_t X, std::int32_t Y);

// Press on a link in Move mode: its feedback is drawn with the black pen in not-XOR mode.
void startLinkDrag(platform::Canvas &canvas);
// Move: erase the link as shown, re-route it, draw it again.
void moveLinkDrag(EditContext &context, std::int32_t X, std::int32_t Y);
// Release: erase the feedback and put the pen back in copy mode; the link keeps the shape of
// the last move.
void releaseLinkDrag(EditContext &context);

} // namespace edit
