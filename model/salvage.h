#pragma once

#include "model/pair_reading.h"

#include <cstddef>
#include <string>
#include <vector>

namespace model {

// One thing the salvage rules dropped or cut, with what a report needs to say it.
struct SalvageStep {
    enum class Kind {
        NameCut,         // record: the name length number was cut to 50
        ElementsPastMax, // records record to last: elements past the 20th
        TrailingBytes,   // number bytes after the last whole record
        LinksUnreadable, // the links file cannot be read (error): no links kept
        LinkEndMissing,  // record: it joins from and to, not both among the elements kept
        LinksPastMax,    // record: a link past the 20th kept
    };
    Kind kind = Kind::NameCut;
    std::string path;       // the file, as PairFile::path
    std::size_t record = 0; // counted from 1
    std::size_t last = 0;   // the last record of a range
    std::size_t number = 0; // a name length, or a count of bytes
    int from = 0;
    int to = 0;
    std::size_t elements = 0; // the elements kept
    std::string error;        // why the links file cannot be read
};

// What can be kept of a pair, as the bytes of a pair that Open takes, and what was done to get
// there, in the order of the files' records.
struct Salvaged {
    std::string elements;
    std::string links;
    std::vector<SalvageStep> steps;
};

// Keeps the first 20 elements with their name lengths cut to 50, and the first 20 links whose
// two ends are among the kept elements; every other byte of what is kept stays as it was. A
// links file that cannot be read gives no links. An elements file that cannot be read raises
// its error as a platform::RunError.
Salvaged salvagePair(const PairFiles &pair);

} // namespace model
