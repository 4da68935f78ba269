#pragma once

#include "model/version_store.h"

#include <string>
#include <vector>

namespace scheme_tool {

// The kept versions of a pair as a table, oldest first: when each was kept, in local time, the
// records of its two files ("-" for a file that was not there), the size of the version's file
// and where it is.
std::string versionsText(const std::vector<model::StoredVersion> &versions);

} // namespace scheme_tool
