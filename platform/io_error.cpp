/*
 * Turns a system error number into the message of a thrown RunError. The path is used only to tell
 * apart the two causes of ENOENT.
 */
#include "platform/io_error.h"

#include "platform/run_error.h"

#include <cerrno>
#include <filesystem>

namespace platform {

namespace {

bool folderMissing(const std::string &path) {
    if (path.empty())
        return false;
    // For "a/b.txt" the folder "a" is looked up on disk; a bare "b.txt" has no parent and never
    // counts as missing its folder.
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (parent.empty())
        return false;
    std::error_code error;
    // With the error code passed, a failed look does not throw and counts as missing.
    return !std::filesystem::is_directory(parent, error);
}

} // namespace

std::string ioErrorMessage(int errorNumber, const std::string &path) {
    switch (errorNumber) {
    case ENOENT:
        return folderMissing(path) ? "Invalid filename" : "File not found";
    case ENOTDIR:
        return "Invalid filename";
    case EMFILE:
    case ENFILE:
        return "Too many open files";
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
        return "File access denied";
    case ENOSPC:
    case EDQUOT:
        return DiskFull;
    default:
        return "I/O error " + std::to_string(errorNumber);
    }
}

void raiseIoError(int errorNumber, const std::string &path) {
    throw RunError(ioErrorMessage(errorNumber, path));
}

} // namespace platform
