/*
 * Moves the edited scheme between memory and its pair of files. An open replaces the location, the
 * scheme and the record of the disk only after the pair has passed; a save renews that record once
 * the files are written.
 */
#include "model/document.h"

#include "model/scheme_files.h"
#include "platform/run_error.h"

namespace model {

void Document::clear() {
    scheme.ElementCount = 0;
    scheme.LinkCount = 0;
}

void Document::open(const QString &chosen) {
    open(read(chosen));
}

PairFiles Document::read(const QString &chosen) const {
    // The name is set on a copy, so the document keeps its own location.
    SchemeLocation next = location;
    next.SetSchemeName(chosen);
    return readPair(next, scheme);
}

void Document::open(const PairFiles &pair) {
    // Comes first because reload takes the pair's scheme without testing that there is one.
    if (std::optional<std::string> refusal = refusalOf(pair))
        throw platform::RunError(*refusal);
    location = pair.location;
    located = true;
    reload(pair);
}

void Document::openUntitled(const Scheme &untitled) {
    scheme = untitled;
    location = SchemeLocation();
    located = false;
    onDisk = PairContent();
}

void Document::reload(const PairFiles &pair) {
    scheme = *pair.scheme;
    onDisk = contentOf(pair);
}

std::string Document::save(const VersionStore *versions, const PairContent *replaceable) {
    // When this raises, onDisk still describes the pair as last read or written.
    std::string notKept = SaveScheme(location, scheme, versions, replaceable);
    onDisk = writtenContent(scheme);
    return notKept;
}

std::string Document::saveAs(const QString &chosen, const VersionStore *versions,
                             const PairContent *replaceable) {
    location.SetSchemeName(chosen);
    located = true;
    return save(versions, replaceable);
}

} // namespace model
