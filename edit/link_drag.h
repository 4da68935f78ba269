#pragma once

#include "edit/gesture.h"
#include "model/geometry.h"
#include "model/records.h"

namespace edit {

// Re-routes a link for the pointer while its segment SegmentHit is dragged: only the pointer's
// coordinate across that segment counts. A first or last segment dragged out of its element's
// band turns the link into the other kind, and the drag goes on with the new middle segment.
void rerouteLink(model::TSchemeLink &link, LinkSegment &SegmentHit,
                 const model::TSchemeElement &from, const model::TSchemeElement &to,
                 model::Point at);

// A Move-mode drag of link CurLink by its segment SegmentHit. The link is drawn as feedback
// with the black pen in not-XOR mode; each move erases it as shown, re-routes it and draws it
// again. The release erases the feedback and puts the pen back in copy mode; the link keeps
// the shape of the last move.
class LinkReroute : public Gesture {
public:
    explicit LinkReroute(const EditContext &context);
    void move(model::Point at) override;
    void release(model::Point at) override;
    void cancel() override;

private:
    model::TSchemeLink &link();
    void drawLink();

    LinkSegment pressedSegment_; // the segment the press grabbed
};

} // namespace edit
