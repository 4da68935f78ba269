#include "cli/pair_output.h"

#include "cli/report.h"
#include "model/scheme_files.h"
#include "model/version_store.h"
#include "platform/file_calls.h"
#include "platform/file_pair.h"
#include "platform/record_file.h"
#include "platform/run_error.h"
#include "platform/signal_cleanup.h"
#include "platform/staged_file.h"

#include <QFile>

namespace cli {

namespace {

// Both files appear, or neither: the first is taken back when the second cannot be put in
// place, or when a signal stops the process between the two.
void writeNewPair(const PairPaths &paths, const std::string &elements, const std::string &links,
                  platform::Staging staging) {
    std::string failing = paths.elements;
    try {
        platform::StagedFile stagedElements(paths.elements, elements, staging);
        failing = paths.links;
        platform::StagedFile stagedLinks(paths.links, links, staging);
        failing = paths.elements;
        if (!stagedElements.publishNew())
            throw platform::RunError(AlreadyExists);
        platform::RemovedOnSignal unfinished(paths.elements);
        failing = paths.links;
        try {
            if (!stagedLinks.publishNew())
                throw platform::RunError(AlreadyExists);
        } catch (const platform::RunError &) {
            platform::fileCalls().unlink(paths.elements.c_str());
            throw;
        }
    } catch (const platform::RunError &error) {
        throw FileFailure(failing, error.what());
    }
    flushFolderAfter(paths.elements);
}

std::string replaceWholePair(const model::SchemeLocation &location, const PairPaths &paths,
                             const std::string &elements, const std::string &links,
                             const model::VersionStore *versions) {
    try {
        return model::replaceSchemeFiles(location, elements, links, versions);
    } catch (const platform::RunError &error) {
        throw FileFailure(paths.elements, error.what());
    }
}

// One file of a pair written alone. When it replaces a file that is there, the pair as it stands
// is kept first, under the pair's lock, as a replacement of the whole pair keeps it: the other
// file is unchanged, but the one replaced is not lost.
std::string writeOnePart(const model::SchemeLocation &location, const std::string &path,
                         const std::string &bytes, bool force, platform::Staging staging,
                         const model::VersionStore *versions) {
    if (!versions || !force || !platform::fileExists(path)) {
        writeOutputFile(path, bytes, force, staging);
        return {};
    }
    std::string notKept;
    try {
        platform::PairLock lock(model::schemePair(location));
        try {
            model::keepCurrentPair(*versions, location);
        } catch (const std::exception &error) {
            notKept = platform::exceptionMessage(error);
        }
        writeOutputFile(path, bytes, force, staging);
    } catch (const platform::RunError &error) {
        throw FileFailure(path, error.what());
    }
    return notKept;
}

} // namespace

model::SchemeLocation newPairLocation(const std::string &fileName) {
    model::SchemeLocation location;
    location.SetSchemeName(QFile::decodeName(fileName.c_str()));
    return location;
}

PairPaths pairPaths(const model::SchemeLocation &location) {
    platform::FilePair pair = model::schemePair(location);
    return {pair.folder + pair.first, pair.folder + pair.second};
}

std::string writePair(const model::SchemeLocation &location,
                      const std::optional<std::string> &elements,
                      const std::optional<std::string> &links, bool force,
                      platform::Staging staging, const model::VersionStore *versions) {
    PairPaths paths = pairPaths(location);
    if (!elements)
        return links ? writeOnePart(location, paths.links, *links, force, staging, versions) : "";
    if (!links)
        return writeOnePart(location, paths.elements, *elements, force, staging, versions);
    for (const std::string &path : {paths.elements, paths.links}) {
        if (platform::fileExists(path) && !force)
            throw FileFailure(path, AlreadyExists);
    }
    if (platform::fileExists(paths.elements) || platform::fileExists(paths.links))
        return replaceWholePair(location, paths, *elements, *links, versions);
    writeNewPair(paths, *elements, *links, staging);
    return {};
}

} // namespace cli
