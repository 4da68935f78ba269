#include "platform/whole_file.h"

#include "platform/record_file.h"
#include "platform/run_error.h"

#include <unistd.h>

namespace platform {

namespace {

std::string folderOf(const std::string &path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace

std::string stagingPath(const std::string &path) {
    std::string folder = folderOf(path);
    return folder + "." + path.substr(folder.size()) + "." + std::to_string(::getpid()) + ".new";
}

void replaceWholeFile(const std::string &path, std::string_view bytes) {
    std::optional<FileOwner> owner = checkWritable(path);
    std::string staging = stagingPath(path);
    writeNewFile(staging, bytes, owner);
    try {
        renameFile(staging, path);
    } catch (const RunError &) {
        removeFile(staging);
        throw;
    }
    // The file is in place; a folder that cannot be flushed keeps it all the same.
    try {
        flushFolder(folderOf(path));
    } catch (const RunError &) {
    }
}

} // namespace platform
