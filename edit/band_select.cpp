#include "edit/band_select.h"

#include <algorithm>
#include <limits>

namespace edit {

BandSelect::BandSelect(const EditContext &context, model::Point at, bool adding)
    : Gesture(context, StepKind::Move), press_(at), pointer_(at), adding_(adding) {}

void BandSelect::move(model::Point at) {
    pointer_ = at;
}

void BandSelect::release(model::Point at) {
    pointer_ = at;
    Selection inside = selectInside(context_.scheme, press_, pointer_);
    Selection result = adding_ ? context_.state.selection : Selection{};
    for (int i : inside.elements())
        result.setElement(i, true);
    for (int i : inside.links())
        result.setLink(i, true);
    context_.state.selection = result;
    // A step that changes no table is not kept.
    step_.commit();
}

void BandSelect::cancel() {
    step_.rollback();
}

// Half-open, so that it covers the pixels from one corner to the other, both included.
std::optional<model::Rect> BandSelect::band() const {
    auto past = [](std::int32_t a, std::int32_t b) {
        return std::max(a, b) == std::numeric_limits<std::int32_t>::max() ? std::max(a, b)
                                                                          : std::max(a, b) + 1;
    };
    return model::Rect{std::min(press_.x, pointer_.x), std::min(press_.y, pointer_.y),
                       past(press_.x, pointer_.x), past(press_.y, pointer_.y)};
}

} // namespace edit
