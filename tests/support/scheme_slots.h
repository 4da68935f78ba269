#pragma once

#include "model/scheme.h"

#include <cstring>

namespace testing_support {

// Every byte of every slot, past the counts too, and both counts: all that a scheme holds.
inline bool sameSlots(const model::Scheme &a, const model::Scheme &b) {
    for (int i = 1; i <= model::MaxElements; ++i)
        if (std::memcmp(&a.Elements[i], &b.Elements[i], sizeof(model::TSchemeElement)) != 0)
            return false;
    for (int i = 1; i <= model::MaxLinks; ++i)
        if (std::memcmp(&a.Links[i], &b.Links[i], sizeof(model::TSchemeLink)) != 0)
            return false;
    return a.ElementCount == b.ElementCount && a.LinkCount == b.LinkCount;
}

} // namespace testing_support
