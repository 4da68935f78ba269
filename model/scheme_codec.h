#pragma once

#include "model/scheme.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace model {

// The two record files of a scheme as bytes: records back to back in table order, no header,
// integers little-endian. Each record is written as it stands in its table slot and read back
// unchanged, the bytes that carry no meaning included.

inline constexpr std::size_t ElementRecordSize = 60;
inline constexpr std::size_t LinkRecordSize = 16;

// The most characters a FileName holds; a file may carry a larger length byte.
inline constexpr std::uint8_t FileNameCapacity = 50;

// One record as it lies in its file, and back: every byte is kept, a FileName length byte
// above 50 and the bytes that carry no meaning included. A record of another size gives
// "Range check error".
TSchemeElement decodeElement(std::string_view record);
TSchemeLink decodeLink(std::string_view record);
std::string encodeElement(const TSchemeElement &element);
std::string encodeLink(const TSchemeLink &link);

// Elements[1..ElementCount], 60 bytes each.
std::string encodeElements(const Scheme &scheme);

// Links[1..LinkCount], 16 bytes each.
std::string encodeLinks(const Scheme &scheme);

// Puts the records of an elements file into Elements[1..] and sets ElementCount; bytes after
// the last whole record are ignored. More than 20 records, or a FileName length above 50, give
// "Range check error" and leave the scheme unchanged.
void decodeElements(std::string_view bytes, Scheme &scheme);

// Puts the records of a links file into Links[1..] and sets LinkCount, likewise. A link end
// outside 1..ElementCount also gives "Range check error": the two files are one pair.
void decodeLinks(std::string_view bytes, Scheme &scheme);

} // namespace model
