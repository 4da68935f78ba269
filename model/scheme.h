#pragma once

#include "model/records.h"

namespace model {

inline constexpr int MaxElements = 20;
inline constexpr int MaxLinks = 20;
inline constexpr int MaxLibraryEntries = 31;

using ElementTable = platform::Table<TSchemeElement, 1, MaxElements>;
using LinkTable = platform::Table<TSchemeLink, 1, MaxLinks>;
using LibraryTableType = platform::Table<TLibraryEntry, 0, MaxLibraryEntries - 1>;

// One scheme: the records in use are Elements[1..ElementCount] and Links[1..LinkCount], dense
// and in creation order, which is also drawing and hit-test order. A plain value: copying it
// keeps a whole state of the scheme.
struct Scheme {
    ElementTable Elements;
    LinkTable Links;
    UInt8 ElementCount;
    UInt8 LinkCount;
};

// The element library shown in the palette, read once at start-up.
struct Library {
    LibraryTableType LibraryTable;
    UInt8 LibraryCount;
};

} // namespace model
