#pragma once

#include "model/scheme.h"
#include "model/scheme_location.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace model {

// The most bytes of one file of a pair that are read: far more than the 20 records a scheme
// takes, so that a damaged file is still seen as it is.
inline constexpr std::size_t MaxPairFileBytes = 1 << 20;

// One file of a pair as found on disk.
struct PairFile {
    std::string name;                 // its name in the pair's folder
    std::string path;                 // the folder and the name
    std::optional<std::string> bytes; // at most MaxPairFileBytes; none when it cannot be read
    std::string error;                // the run time's message for why it cannot be read
    bool cut = false;                 // longer than MaxPairFileBytes; only those were read
    std::int64_t size = 0;            // its length on disk
    // Why Open refuses the file: error, or the decoder's message for what it holds ("" when
    // Open takes it). The links file is judged only when the elements file is taken, as its
    // links are judged against those elements.
    std::string refusal;
};

// Both files of a pair, and what Open makes of them.
struct PairFiles {
    SchemeLocation location;
    PairFile elements;
    PairFile links;
    // The scheme given to readPair with the records of both files in place of its own, the slots
    // past the new counts as they were; none when Open refuses either file.
    std::optional<Scheme> scheme;
};

// Reads both files of the pair at location, each whole, holding the pair's lock, as Open finds
// them (a replacement cut short by a crash reads as the old pair, and where the folder can be
// written it is put back on disk first), and decodes them onto base.
// Nothing is raised: a pair that another program holds for too long gives both files its
// message. The files' names are looked up as pairFileName looks them up, in names when given.
PairFiles readPair(const SchemeLocation &location, const Scheme &base = Scheme(),
                   const FolderNames *names = nullptr);

// Reads both files of the pair at location as readPair does, not decoded, for a caller that
// holds the pair's lock and has put back any replacement cut short.
PairFiles readHeldPair(const SchemeLocation &location);

// The message of the first file that Open refuses; nothing when it takes both.
std::optional<std::string> refusalOf(const PairFiles &pair);

// The location of the pair that a file name given on a command line names, as Open finds it.
SchemeLocation pairLocation(const std::string &argument);

// The whole records of a file's bytes, and the bytes after them that make no whole record.
struct Records {
    std::vector<std::string_view> records;
    std::string_view trailing;
};
Records splitRecords(std::string_view bytes, std::size_t recordSize);

} // namespace model
