#pragma once

#include "edit/gesture.h"
#include "edit/selection.h"
#include "model/geometry.h"

namespace edit {

// A Move-mode drag on free canvas: a rubber band from the press point to the pointer. The
// release selects what lies inside it, added to the selection the press found when adding.
// It changes no table and draws nothing on the canvas: the window shows the band over it.
class BandSelect : public Gesture {
public:
    BandSelect(const EditContext &context, model::Point at, bool adding);
    void move(model::Point at) override;
    void release(model::Point at) override;
    void cancel() override;
    std::optional<model::Rect> band() const override;

private:
    model::Point press_;
    model::Point pointer_;
    bool adding_;
};

} // namespace edit
