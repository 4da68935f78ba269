#include "model/scheme_files.h"

#include "model/pair_reading.h"
#include "model/scheme_codec.h"
#include "platform/run_error.h"

namespace model {

platform::FilePair schemePair(const SchemeLocation &location, const FolderNames *names) {
    return {fileSystemName(location.SchemePath),
            "." + fileSystemName(location.SchemeName) + "saving",
            pairFileName(location, QStringLiteral("ob"), names),
            pairFileName(location, QStringLiteral("lin"), names)};
}

Scheme OpenScheme(const SchemeLocation &location, const Scheme &scheme) {
    PairFiles pair = readPair(location, scheme);
    if (std::optional<std::string> refusal = refusalOf(pair))
        throw platform::RunError(*refusal);
    return *pair.scheme;
}

void SaveScheme(const SchemeLocation &location, const Scheme &scheme) {
    platform::replacePair(schemePair(location), encodeElements(scheme), encodeLinks(scheme));
}

} // namespace model
