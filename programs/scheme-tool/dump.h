#pragma once

#include "model/pair_reading.h"

#include <string>

namespace scheme_tool {

// A pair as stable text, one line a record with every field and every byte that carries no
// meaning, so that load gives back the same bytes:
//
//   elements 2
//   1 X=100 Y=100 FileName="resistor.bmp" Pad=0
//   2 X=200 Y=96 FileName="Лампа.bmp" Rest=4142 Pad=0
//   trailing 0a0b
//   links 1
//   1 MidCoord=150 StartOffset=0 EndOffset=0 FromElement=1 ToElement=2 Kind=1 Pad=0
//
// Names are UTF-8. Rest is what the name's field holds after the name, without its last
// zero bytes, and is left out when it is all zeros; Length is given only above 50, where the
// name shows the 50 characters the field holds. "trailing" gives the bytes after the last
// whole record. A file that is not there has no section.
std::string dumpText(const model::PairFiles &pair);

// The same as JSON, for programs to read: {"elements": {"records": [...], "trailing": ...},
// "links": {...}}. The one byte without a character shows as U+FFFD.
std::string dumpJson(const model::PairFiles &pair);

} // namespace scheme_tool
