#include "cli/output_file.h"

#include "cli/report.h"
#include "platform/io_error.h"
#include "platform/record_file.h"
#include "platform/run_error.h"

#include <cerrno>
#include <sys/stat.h>

namespace cli {

namespace {

bool isFolder(const std::string &path) {
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

} // namespace

void writeOutputFile(const std::string &path, std::string_view bytes, bool force,
                     platform::Staging staging) {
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
    flushFolderAfter(path);
}

void flushFolderAfter(const std::string &path) {
    // The file is in place; a folder that cannot be flushed keeps it all the same.
    try {
        platform::flushFolder(platform::folderOf(path));
    } catch (const platform::RunError &) {
    }
}

} // namespace cli
