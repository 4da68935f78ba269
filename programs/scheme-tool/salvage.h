#pragma once

#include "model/pair_reading.h"

#include <string>
#include <vector>

namespace scheme_tool {

// What can be kept of a pair, as the bytes of a pair that Open takes, and what was done to
// get there, one line each.
struct Salvaged {
    std::string elements;
    std::string links;
    std::vector<std::string> done;
};

// Keeps the first 20 elements with their name lengths cut to 50, and the first 20 links
// whose two ends are among the kept elements; every other byte of what is kept stays as it
// was. A links file that cannot be read gives no links. An elements file that cannot be
// read raises cli::FileFailure.
Salvaged salvagePair(const model::PairFiles &pair);

} // namespace scheme_tool
