#include "model/scheme_files.h"

#include "model/pair_reading.h"
#include "model/scheme_codec.h"
#include "platform/run_error.h"

namespace model {

platform::FilePair schemePair(const SchemeLocation &location) {
    return {fileSystemName(location.SchemePath),
            "." + fileSystemName(location.SchemeName) + "saving",
            pairFileName(location, QStringLiteral("ob")),
            pairFileName(location, QStringLiteral("lin"))};
}

Scheme OpenScheme(const SchemeLocation &location, const Scheme &scheme) {
    PairFiles pair = readPair(location, scheme);
    if (std::optional<std::string> refusal = refusalOf(pair))
        throw platform::RunError(*refusal);
    return *pair.scheme;
}

std::string SaveScheme(const SchemeLocation &location, const Scheme &scheme,
                       const VersionStore *versions) {
    std::string notKept;
    auto keepOld = [&] {
        try {
            keepCurrentPair(*versions, location);
        } catch (const std::exception &error) {
            notKept = platform::exceptionMessage(error);
        }
    };
    platform::replacePair(schemePair(location), encodeElements(scheme), encodeLinks(scheme),
                          versions ? platform::BeforeReplacing(keepOld) : nullptr);
    return notKept;
}

} // namespace model
