/*
 * Opens and saves the two files of a scheme as one pair. Opening goes through readPair and turns a
 * refusal into an exception; saving encodes both tables and hands the bytes to
 * platform::replacePair, with optional callbacks that keep the old pair and decide whether it may
 * be overwritten.
 */
#include "model/scheme_files.h"

#include "model/pair_reading.h"
#include "model/scheme_codec.h"
#include "platform/run_error.h"

namespace model {

platform::FilePair schemePair(const SchemeLocation &location, const FolderNames *names) {
    // The order is folder, journal, elements file, links file. A SchemeName of "PLAN." gives the
    // journal ".PLAN.saving".
    return {fileSystemName(location.SchemePath),
            "." + fileSystemName(location.SchemeName) + "saving",
            pairFileName(location, QStringLiteral("ob"), names),
            pairFileName(location, QStringLiteral("lin"), names)};
}

Scheme OpenScheme(const SchemeLocation &location, const Scheme &scheme) {
    return *OpenPair(location, scheme).scheme;
}

PairFiles OpenPair(const SchemeLocation &location, const Scheme &scheme) {
    PairFiles pair = readPair(location, scheme);
    // OpenScheme dereferences the scheme without a test of its own, so a refusal has to be thrown
    // here.
    if (std::optional<std::string> refusal = refusalOf(pair))
        throw platform::RunError(*refusal);
    return pair;
}

std::string SaveScheme(const SchemeLocation &location, const Scheme &scheme,
                       const VersionStore *versions, const PairContent *replaceable) {
    return replaceSchemeFiles(location, encodeElements(scheme), encodeLinks(scheme), versions,
                              replaceable);
}

std::string replaceSchemeFiles(const SchemeLocation &location, std::string_view elements,
                               std::string_view links, const VersionStore *versions,
                               const PairContent *replaceable) {
    std::string notKept;
    auto keepOld = [&] {
        try {
            keepCurrentPair(*versions, location);
        } catch (const std::exception &error) {
            notKept = platform::exceptionMessage(error);
        }
    };
    auto losesNothing = [&] {
        return !losesOthersWork(contentOf(readHeldPair(location)), *replaceable);
    };
    // Both lambdas dereference their pointer without a test, so each is passed only when that
    // pointer is set.
    if (!platform::replacePair(schemePair(location), elements, links,
                               versions ? platform::BeforeReplacing(keepOld) : nullptr,
                               replaceable ? platform::MayReplace(losesNothing) : nullptr))
        throw PairChangedMeanwhile();
    return notKept;
}

} // namespace model
