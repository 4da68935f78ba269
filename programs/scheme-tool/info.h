#pragma once

#include "model/pair_reading.h"

#include <string>

namespace scheme_tool {

// The pair for a reader: where its files are, how many records each holds, and each record
// as a row of a table. A file that cannot be read shows its message in place of its table.
std::string infoText(const model::PairFiles &pair);

} // namespace scheme_tool
