#pragma once

#include "model/scheme_location.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scheme_tool {

// The most bytes of one file of a pair that the tool reads: far more than the 20 records
// the editor takes, so that a damaged file is still seen as it is.
inline constexpr std::size_t MaxPairFileBytes = 1 << 20;

// One file of a pair as found on disk: its bytes, or the run time's message for why they
// could not be read.
struct PairFile {
    std::string path;
    std::optional<std::string> bytes;
    std::string error;
    bool cut = false; // the file is longer than MaxPairFileBytes; only those were read
};

struct PairFiles {
    model::SchemeLocation location;
    PairFile elements;
    PairFile links;
};

// The location of the pair that an argument names, as Open finds it from a chosen file.
model::SchemeLocation pairLocation(const std::string &argument);

// Reads both files of the pair at location, each whole, as Open finds them (a replacement
// cut short by a crash reads as the old pair), without judging what they hold.
PairFiles readPair(const model::SchemeLocation &location);

// The whole records of a file's bytes, and the bytes after them that make no whole record.
struct Records {
    std::vector<std::string_view> records;
    std::string_view trailing;
};
Records splitRecords(std::string_view bytes, std::size_t recordSize);

} // namespace scheme_tool
