#pragma once

#include "cli/output_file.h"
#include "model/scheme_location.h"
#include "model/version_store.h"

#include <optional>
#include <string>

namespace cli {

// The location of a pair named as Save as names one: "x.sch" gives X.ob and X.lin beside it.
model::SchemeLocation newPairLocation(const std::string &fileName);

// The paths of the two files of the pair at location, as Save finds or creates them.
struct PairPaths {
    std::string elements;
    std::string links;
};
PairPaths pairPaths(const model::SchemeLocation &location);

// Writes the files of the pair at location; a file given no bytes is left alone. Neither
// file is written when one of them is there already, unless force is set. A new pair
// appears whole or not at all; an existing pair is replaced as Save replaces it, so it reads
// wholly old or wholly new whatever fails, and first kept in the store, if any, as an earlier
// version. One file written alone over one that is there keeps the pair first in the same way. Failures raise FileFailure; a version that cannot be kept never stops the write and
// the reason is returned ("" when it was kept or there was nothing to keep).
std::string writePair(const model::SchemeLocation &location,
                      const std::optional<std::string> &elements,
                      const std::optional<std::string> &links, bool force,
                      platform::Staging staging = platform::Staging::Unnamed,
                      const model::VersionStore *versions = nullptr);

} // namespace cli
