#pragma once

#include "model/scheme.h"
#include "model/scheme_location.h"

#include <QProcessEnvironment>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace model {

// How much the store keeps: versions of one pair, and bytes of all pairs together.
struct VersionLimits {
    std::size_t perPair = 20;
    std::uint64_t totalBytes = std::uint64_t(50) << 20;
};

// The two files of a pair as they were, each none when it was not there, and the pair's full
// name: the absolute path of its elements file.
struct VersionContents {
    std::string pairName;
    std::optional<std::string> elements;
    std::optional<std::string> links;
};

// One kept version: its file in the store, when it was kept (microseconds since 1970, UTC)
// and the size of that file.
struct StoredVersion {
    std::string path;
    std::int64_t time = 0;
    std::uint64_t size = 0;
};

// Earlier versions of pairs, each kept as one file in a folder per pair, under a name made of
// the time it was kept and the file's size. Every version is written whole beside its name and then
// given it, so a kill never leaves half of one. Beyond the limits the oldest versions go first:
// those of the pair beyond its count, then those of any pair beyond the total size. The store's
// folder is locked while it changes, so two programs keeping versions at once do not miscount.
class VersionStore {
public:
    explicit VersionStore(std::string folder, VersionLimits limits = {});
    const std::string &folder() const { return folder_; }

    // Keeps the contents as the newest version of their pair. Raises the run time's message
    // when the version cannot be written; one larger than the total size gives "Disk full".
    void keep(const VersionContents &contents) const;

    // The versions of the pair with that full name, oldest first.
    std::vector<StoredVersion> versions(const std::string &pairName) const;

private:
    std::string pairFolder(const std::string &pairName) const;
    void dropBeyondLimits(const std::string &pairName) const;

    std::string folder_;
    VersionLimits limits_;
};

// The store's folder for the user: versions in the programs' state folder; empty when that
// cannot be told.
std::string userVersionsFolder(const QProcessEnvironment &environment);

// The contents of a kept version's file; a file that is not one gives "Invalid file format".
VersionContents readVersion(const std::string &path);

// The scheme a version holds, decoded onto base as Open decodes a pair; a file that was not
// there counts as empty. Records that Open refuses raise its message.
Scheme schemeOfVersion(const VersionContents &contents, const Scheme &base = Scheme());

// The full name the store keeps a pair's versions under: the absolute path of its elements
// file, with the links of its folders followed.
std::string versionedPairName(const SchemeLocation &location);

// Keeps the pair at location, as it is now on disk, in the store; the caller holds the pair's
// lock. Raises what keep raises, or the message of a file that cannot be read.
void keepCurrentPair(const VersionStore &store, const SchemeLocation &location);

} // namespace model
