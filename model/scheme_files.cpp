#include "model/scheme_files.h"

#include "model/scheme_codec.h"
#include "platform/record_file.h"

namespace model {

namespace {

// A file holding one record more than the table shows it is too long without reading it all.
std::string readPairFile(const platform::FilePair &pair, const std::string &name,
                         std::size_t recordSize, int limit) {
    return platform::readRecords(platform::committedFile(pair, name), recordSize,
                                 static_cast<std::size_t>(limit) + 1);
}

} // namespace

platform::FilePair schemePair(const SchemeLocation &location) {
    return {fileSystemName(location.SchemePath),
            "." + fileSystemName(location.SchemeName) + "saving",
            pairFileName(location, QStringLiteral("ob")),
            pairFileName(location, QStringLiteral("lin"))};
}

Scheme OpenScheme(const SchemeLocation &location, const Scheme &scheme) {
    platform::FilePair pair = schemePair(location);
    platform::PairLock lock(pair);
    Scheme opened = scheme;
    decodeElements(readPairFile(pair, pair.first, ElementRecordSize, MaxElements), opened);
    decodeLinks(readPairFile(pair, pair.second, LinkRecordSize, MaxLinks), opened);
    return opened;
}

void SaveScheme(const SchemeLocation &location, const Scheme &scheme) {
    platform::replacePair(schemePair(location), encodeElements(scheme), encodeLinks(scheme));
}

} // namespace model
