#pragma once

#include "model/geometry.h"
#include "platform/checked.h"
#include "platform/short_string.h"

#include <cstddef>
#include <cstdint>

namespace model {

using platform::UInt8;

// One placed element, laid out as in the elements file: 60 bytes.
struct TSchemeElement {
    std::int32_t X = 0; // centre, canvas pixels
    std::int32_t Y = 0;
    platform::ShortString<50> FileName; // its BMP picture
    std::uint8_t Align = 0;             // carries no meaning; kept as read
};

// One link between two elements, laid out as in the links file: 16 bytes.
struct TSchemeLink {
    std::int32_t MidCoord = 0;    // x of the middle segment for kind 1, its y for kind 2
    std::int32_t StartOffset = 0; // where it leaves the source, relative to its centre
    std::int32_t EndOffset = 0;   // where it reaches the target, relative to its centre
    UInt8 FromElement;            // 1-based element indexes
    UInt8 ToElement;
    UInt8 Kind; // 1 horizontal first, 2 vertical first; other kinds are neither drawn nor hit
    std::uint8_t Align = 0;
};

// One palette entry, held in memory only.
struct TLibraryEntry {
    platform::ShortString<20> FileName;
    platform::ShortString<20> Caption;
};

static_assert(sizeof(TSchemeElement) == 60);
static_assert(offsetof(TSchemeElement, Y) == 4 && offsetof(TSchemeElement, FileName) == 8 &&
              offsetof(TSchemeElement, Align) == 59);
static_assert(sizeof(TSchemeLink) == 16);
static_assert(offsetof(TSchemeLink, StartOffset) == 4 && offsetof(TSchemeLink, EndOffset) == 8 &&
              offsetof(TSchemeLink, FromElement) == 12 && offsetof(TSchemeLink, ToElement) == 13 &&
              offsetof(TSchemeLink, Kind) == 14 && offsetof(TSchemeLink, Align) == 15);
static_assert(sizeof(TLibraryEntry) == 42);

inline Point centreOf(const TSchemeElement &element) {
    return {element.X, element.Y};
}

inline constexpr int KindHorizontalFirst = 1;
inline constexpr int KindVerticalFirst = 2;

} // namespace model
