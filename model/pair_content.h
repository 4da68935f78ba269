#pragma once

#include "model/pair_reading.h"
#include "model/scheme.h"

#include <optional>
#include <string>

namespace model {

// What the two files of a pair held on disk, to tell later whether another program has
// changed them: a digest of each file's length and bytes, or none when the file could not be
// read (not there, or refused to us). Only the content counts: a file written again with the
// same bytes, or only touched, is the same.
struct PairContent {
    std::optional<std::string> elements;
    std::optional<std::string> links;

    friend bool operator==(const PairContent &, const PairContent &) = default;
};

// The content of a pair as readPair found it.
PairContent contentOf(const PairFiles &pair);

// The content that SaveScheme writes for this scheme.
PairContent writtenContent(const Scheme &scheme);

// A file of the pair is not there any more.
bool pairMissing(const PairFiles &pair);

// Writing over the pair as it is now loses what another program put there: a file that is
// there holds other bytes than when it was last read or written here.
bool losesOthersWork(const PairContent &now, const PairContent &left);

} // namespace model
