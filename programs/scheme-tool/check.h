#pragma once

#include "model/pair_reading.h"
#include "scheme-tool/picture_lookup.h"

#include <string>
#include <vector>

namespace scheme_tool {

// One thing found wrong in a file of a pair, or worth knowing (a note, which the editor
// itself can make and which is no fault).
struct Finding {
    std::string file;
    int record = 0; // counted from 1; 0 for the file as a whole
    std::string text;
    bool note = false;
};

// "FILE: record N: text", with "note: " before the text of a note.
std::string findingLine(const Finding &finding);

// Everything found in a pair's bytes, in file order: the elements file first.
std::vector<Finding> checkPair(const model::PairFiles &pair, PictureLookup &pictures);

} // namespace scheme_tool
