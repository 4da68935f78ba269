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

// Every byte of the records in use, and both counts.
inline bool sameSlotsInUse(const model::Scheme &a, const model::Scheme &b) {
    if (a.ElementCount != b.ElementCount || a.LinkCount != b.LinkCount)
        return false;
    for (int i = 1; i <= a.ElementCount; ++i)
        if (std::memcmp(&a.Elements[i], &b.Elements[i], sizeof(model::TSchemeElement)) != 0)
            return false;
    for (int i = 1; i <= a.LinkCount; ++i)
        if (std::memcmp(&a.Links[i], &b.Links[i], sizeof(model::TSchemeLink)) != 0)
            return false;
    return true;
}

} // namespace testing_support
