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

// The pair that model::salvagePair keeps, with its steps told in lines. An elements file that
// cannot be read raises cli::FileFailure.
Salvaged salvagePair(const model::PairFiles &pair);

} // namespace scheme_tool
