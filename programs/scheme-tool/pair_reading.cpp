/*
 * Reads both files of a pair and cuts bytes into fixed-size records. A file that cannot be read
 * leaves its message in its own PairFile, so the other is still read.
 */
#include "scheme-tool/pair_reading.h"

#include "model/scheme_files.h"
#include "platform/file_pair.h"
#include "platform/record_file.h"
#include "platform/run_error.h"

#include <QFile>

namespace scheme_tool {

namespace {

PairFile readPairFile(const platform::FilePair &pair, const std::string &name) {
    PairFile file;
    file.path = pair.folder + name;
    try {
        // One byte past the limit is asked for, so that a file of exactly MaxPairFileBytes is told
        // from a longer one.
        file.bytes =
            platform::readRecords(platform::committedFile(pair, name), 1, MaxPairFileBytes + 1);
    } catch (const platform::RunError &error) {
        file.error = error.what();
        return file;
    }
    if (file.bytes->size() > MaxPairFileBytes) {
        file.bytes->resize(MaxPairFileBytes);
        file.cut = true;
    }
    return file;
}

} // namespace

model::SchemeLocation pairLocation(const std::string &argument) {
    model::SchemeLocation location;
    location.SetSchemeName(QFile::decodeName(argument.c_str()));
    return location;
}

PairFiles readPair(const model::SchemeLocation &location) {
    platform::FilePair pair = model::schemePair(location);
    return {location, readPairFile(pair, pair.first), readPairFile(pair, pair.second)};
}

// Ten bytes in records of 4 give two records and 2 trailing bytes. The views point into bytes,
// which must outlive them; recordSize must not be 0.
Records splitRecords(std::string_view bytes, std::size_t recordSize) {
    Records split;
    std::size_t whole = bytes.size() / recordSize;
    for (std::size_t i = 0; i < whole; ++i)
        split.records.push_back(bytes.substr(i * recordSize, recordSize));
    split.trailing = bytes.substr(whole * recordSize);
    return split;
}

} // namespace scheme_tool
