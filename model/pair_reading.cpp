/*
 * Reads the two files of a pair under the pair's lock and decodes them into a scheme. Failures are
 * kept as text in each PairFile instead of being raised: error for a failed read, refusal for that
 * or a failed decode. The elements are decoded before the links, into the same scheme, and the
 * first refusal ends the decoding. Callers that already hold the lock take the shorter path, which
 * neither locks nor decodes.
 */
#include "model/pair_reading.h"

#include "model/scheme_codec.h"
#include "model/scheme_files.h"
#include "platform/file_pair.h"
#include "platform/record_file.h"
#include "platform/run_error.h"

#include <QFile>
#include <QFileInfo>

namespace model {

namespace {

PairFile namedFile(const platform::FilePair &pair, const std::string &name) {
    PairFile file;
    file.name = name;
    file.path = pair.folder + name;
    return file;
}

// Reads one file of the pair; pending tells that the folder held the pair's journal, so that
// the old file may be under its second name.
void readFile(const platform::FilePair &pair, PairFile &file, bool pending) {
    std::string path = pending ? platform::committedFile(pair, file.name) : file.path;
    try {
        // One byte past the limit is asked for, so that a file of exactly MaxPairFileBytes is not
        // taken for a cut one.
        file.bytes = platform::readRecords(path, 1, MaxPairFileBytes + 1);
    } catch (const platform::RunError &error) {
        file.error = error.what();
        file.refusal = file.error;
        return;
    }
    // A file read whole tells its length; only a longer one needs another look.
    file.size = static_cast<std::int64_t>(file.bytes->size());
    if (file.bytes->size() > MaxPairFileBytes) {
        // The bytes in hand stop one past the limit, so the true length has to come from the file
        // system.
        file.size = QFileInfo(QFile::decodeName(path.c_str())).size();
        file.bytes->resize(MaxPairFileBytes);
        file.cut = true;
    }
}

// Runs one step of decoding a file; its failure becomes the file's refusal.
template <typename Step> bool decoded(PairFile &file, Step step) {
    // A file that could not be read has a refusal and no bytes, so this test also guards the
    // dereference below.
    if (!file.refusal.empty())
        return false;
    try {
        step(*file.bytes);
    } catch (const platform::RunError &error) {
        file.refusal = error.what();
        return false;
    }
    return true;
}

void decodePair(PairFiles &pair, const Scheme &base) {
    // Work on a copy: pair.scheme is set only once both files decode, so a half-decoded scheme
    // never gets out.
    Scheme scheme = base;
    if (!decoded(pair.elements, [&](const std::string &bytes) { decodeElements(bytes, scheme); }))
        return;
    if (!decoded(pair.links, [&](const std::string &bytes) { decodeLinks(bytes, scheme); }))
        return;
    pair.scheme = scheme;
}

} // namespace

PairFiles readPair(const SchemeLocation &location, const Scheme &base, const FolderNames *names) {
    platform::FilePair files = schemePair(location, names);
    PairFiles pair{location, namedFile(files, files.first), namedFile(files, files.second), {}};
    try {
        // Readers share the lock; only a replacement cut short needs it alone, to be undone.
        platform::PairLock lock(files, platform::PairLock::Access::Read);
        bool pending = platform::replacementPending(files);
        if (pending) {
            lock.makeExclusive();
            platform::completeInterrupted(files);
            // Asked again because the replacement may still stand unfinished, and then readFile
            // must take the committed file's name.
            pending = platform::replacementPending(files);
        }
        readFile(files, pair.elements, pending);
        readFile(files, pair.links, pending);
    } catch (const platform::RunError &error) {
        for (PairFile *file : {&pair.elements, &pair.links}) {
            // Drops bytes that may already have been read, so that both files report the same
            // failure.
            file->bytes.reset();
            file->error = file->refusal = error.what();
        }
        return pair;
    }
    decodePair(pair, base);
    return pair;
}

PairFiles readHeldPair(const SchemeLocation &location) {
    platform::FilePair files = schemePair(location);
    PairFiles pair{location, namedFile(files, files.first), namedFile(files, files.second), {}};
    readFile(files, pair.elements, false);
    readFile(files, pair.links, false);
    return pair;
}

std::optional<std::string> refusalOf(const PairFiles &pair) {
    for (const PairFile *file : {&pair.elements, &pair.links})
        if (!file->refusal.empty())
            return file->refusal;
    return std::nullopt;
}

SchemeLocation pairLocation(const std::string &argument) {
    SchemeLocation location;
    location.SetSchemeName(QFile::decodeName(argument.c_str()));
    return location;
}

// The views point into the caller's bytes, which must outlive the result, and recordSize must not
// be zero. With 130 bytes and a size of 60, two records come out and 10 bytes are left as
// trailing.
Records splitRecords(std::string_view bytes, std::size_t recordSize) {
    Records split;
    std::size_t whole = bytes.size() / recordSize;
    for (std::size_t i = 0; i < whole; ++i)
        split.records.push_back(bytes.substr(i * recordSize, recordSize));
    split.trailing = bytes.substr(whole * recordSize);
    return split;
}

} // namespace model
