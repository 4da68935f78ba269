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
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

} // namespace

void writeOutputFile(const std::string &path, std::string_view bytes, bool force,
                     platform::Staging staging, FolderFlushes *later) {
    try {
        if (isFolder(path))
            platform::raiseIoError(EISDIR, path);
        if (!force && platform::fileExists(path))
            throw platform::RunError(AlreadyExists);
        // A file replaced by force keeps its owner and permission bits.
        std::optional<platform::FileOwner> owner =
            force ? platform::replacedOwner(path) : std::nullopt;
        platform::StagedFile staged(path, bytes, staging, owner);
        if (force)
            staged.publishOver();
        else if (!staged.publishNew())
            throw platform::RunError(AlreadyExists);
    } catch (const platform::RunError &error) {
        throw FileFailure(path, error.what());
    }
    if (later)
        later->add(path);
    else
        flushFolderAfter(path);
}

FolderFlushes::~FolderFlushes() {
    flushAll();
}

void FolderFlushes::add(const std::string &path) {
    std::string folder = platform::folderOf(path);
    std::lock_guard lock(mutex_);
    folders_.insert(folder);
}

void FolderFlushes::flushAll() {
    std::lock_guard lock(mutex_);
    for (const std::string &folder : folders_)
        flushFolderQuietly(folder);
    folders_.clear();
}

void flushFolderAfter(const std::string &path) {
    flushFolderQuietly(platform::folderOf(path));
}

} // namespace cli
