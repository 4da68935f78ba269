/*
 * Puts an output file in place in two steps: staging checks the name and writes the contents
 * beside it, publishing gives them the name and sees to the folder's flush. A RunError in either
 * step becomes a FileFailure that carries the path. The folder is flushed at once or gathered in a
 * FolderFlushes, whose set holds it once however many files name it.
 */
#include "cli/output_file.h"

#include "cli/report.h"
#include "platform/io_error.h"
#include "platform/record_file.h"
#include "platform/run_error.h"

#include <cerrno>
#include <sys/stat.h>

namespace cli {

namespace {

// Flushes the folder of files just put in place; one that cannot be flushed keeps them all
// the same.
void flushFolderQuietly(const std::string &folder) {
    try {
        platform::flushFolder(folder);
    } catch (const platform::RunError &) {
    }
}

bool isFolder(const std::string &path) {
    struct stat status;
    // stat follows symbolic links, so a link to a folder counts as one; a failed stat counts as no
    // folder.
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

} // namespace

StagedOutput stageOutputFile(const std::string &path, std::string_view bytes, bool force,
                             platform::Staging staging, platform::Flushing flushing,
                             NameKnown known) {
    try {
        const bool look = known == NameKnown::Unknown;
        if (look && isFolder(path))
            platform::raiseIoError(EISDIR, path);
        if (look && !force && platform::fileExists(path))
            throw platform::RunError(AlreadyExists);
        // A file replaced by force keeps its owner and permission bits.
        std::optional<platform::FileOwner> owner =
            look && force ? platform::replacedOwner(path) : std::nullopt;
        return {path, force,
                std::make_unique<platform::StagedFile>(path, bytes, staging, owner, flushing)};
    } catch (const platform::RunError &error) {
        throw FileFailure(path, error.what());
    }
}

void publishOutputFile(StagedOutput &output, FolderFlushes *later) {
    try {
        if (output.force)
            output.contents->publishOver();
        else if (!output.contents->publishNew())
            throw platform::RunError(AlreadyExists);
    } catch (const platform::RunError &error) {
        throw FileFailure(output.path, error.what());
    }
    // The contents are null from here on, so an output can be published only once.
    output.contents.reset();
    if (later)
        later->add(output.path);
    else
        flushFolderAfter(output.path);
}

void writeOutputFile(const std::string &path, std::string_view bytes, bool force,
                     platform::Staging staging, FolderFlushes *later) {
    StagedOutput output = stageOutputFile(path, bytes, force, staging, platform::Flushing::AtOnce);
    publishOutputFile(output, later);
}

FolderFlushes::~FolderFlushes() {
    flushAll();
}

void FolderFlushes::add(const std::string &path) {
    std::string folder = platform::folderOf(path);
    {
        std::shared_lock lock(mutex_);
        if (folders_.contains(folder))
            return;
    }
    // The shared lock has ended with its block, as this thread could not take mutex_ alone while
    // still sharing it. Two threads may both get here with one folder; the set ignores the second.
    std::lock_guard lock(mutex_);
    folders_.insert(std::move(folder));
}

void FolderFlushes::flushAll() {
    // Held through the flushes, so that a folder added meanwhile waits and is not cleared
    // unflushed.
    std::lock_guard lock(mutex_);
    for (const std::string &folder : folders_)
        flushFolderQuietly(folder);
    folders_.clear();
}

void flushFolderAfter(const std::string &path) {
    flushFolderQuietly(platform::folderOf(path));
}

} // namespace cli
