#pragma once

#include "model/pair_content.h"
#include "model/pair_reading.h"
#include "model/scheme.h"
#include "model/scheme_location.h"
#include "model/version_store.h"
#include "platform/file_pair.h"

#include <stdexcept>

namespace model {

// Reads the pair at location with readPair and returns the scheme with the records of both
// files in place of its own, the slots past the new counts as they were. Both files are read
// with read access only and checked whole before anything is taken; the first file refused
// raises its message, and nothing changes.
Scheme OpenScheme(const SchemeLocation &location, const Scheme &scheme);
// The same, with both files as read: their scheme is there.
PairFiles OpenPair(const SchemeLocation &location, const Scheme &scheme);

// Writes the scheme's elements and links to the pair at location, replacing both files
// together: after a failure, or a crash at any moment, the pair on disk is wholly the old one
// or wholly the new one. With a store, a pair that is there is first kept in it as an earlier
// version, under the pair's lock; a version that cannot be kept never stops the save, and the
// reason is returned ("" when it was kept, or there was nothing to keep).
// With replaceable, the pair is looked at again under its lock and replaced only when writing
// over it loses nothing that replaceable does not hold; otherwise PairChangedMeanwhile is raised
// and nothing is written.
std::string SaveScheme(const SchemeLocation &location, const Scheme &scheme,
                       const VersionStore *versions = nullptr,
                       const PairContent *replaceable = nullptr);

// Replaces both files of the pair at location with the bytes given, as SaveScheme does.
std::string replaceSchemeFiles(const SchemeLocation &location, std::string_view elements,
                               std::string_view links, const VersionStore *versions = nullptr,
                               const PairContent *replaceable = nullptr);

// Another program wrote the pair after it was last looked at and before its lock was taken.
struct PairChangedMeanwhile : std::runtime_error {
    PairChangedMeanwhile() : std::runtime_error("the pair was changed by another program") {}
};

// The two files of the scheme at location, as they are found on disk or are to be created, and
// the journal of a save in progress, named after the scheme. Names are looked up as
// pairFileName looks them up, in names when given.
platform::FilePair schemePair(const SchemeLocation &location, const FolderNames *names = nullptr);

} // namespace model
