/*
 * Writes and flushes the contents while constructing, then gives them the final name by a link,
 * which refuses an existing file, or by a rename, which replaces it. An empty temporary_ means
 * that the contents have no temporary name, and both publish methods choose their way by it. A
 * temporary name is registered for removal on a signal before it is created, and stays registered
 * until it is gone.
 */
#include "cli/staged_file.h"

#include "platform/file_calls.h"
#include "platform/io_error.h"
#include "platform/run_error.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace cli {

namespace {

void writeAll(int fd, std::string_view bytes, const std::string &path) {
    while (!bytes.empty()) {
        ssize_t put = platform::fileCalls().write(fd, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0)
            platform::raiseIoError(errno, path);
        if (put == 0)
            throw platform::RunError(platform::DiskFull);
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
}

// A file system that cannot flush has nothing more to store.
void flush(int fd, const std::string &path) {
    if (platform::fileCalls().fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        platform::raiseIoError(errno, path);
}

bool unnamedUnsupported(int error) {
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// Links a file without a name into its folder; false, with errno set, when that fails.
bool linkUnnamed(int fd, const std::string &path) {
    if (::linkat(fd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0)
        return true;
    // A taken name is final, so the caller gets EEXIST at once; any other failure leads to the
    // second way.
    if (errno == EEXIST)
        return false;
    // Linking by the descriptor's own name needs no privilege.
    std::string self = "/proc/self/fd/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

// Without a slash, rfind gives npos and adding 1 wraps to 0, so "a.png" is returned whole;
// "out/a.png" gives "a.png".
std::string baseOf(const std::string &path) {
    return path.substr(path.rfind('/') + 1);
}

} // namespace

std::string folderOf(const std::string &path) {
    return path.substr(0, path.rfind('/') + 1);
}

StagedFile::StagedFile(const std::string &path, std::string_view bytes, Staging staging)
    : path_(path) {
    try {
        if (staging == Staging::Unnamed)
            openUnnamed(folderOf(path), staging);
        // Not an else: openUnnamed changes staging to Named when the folder's file system has no
        // unnamed files.
        if (staging == Staging::Named)
            openNamed();
        writeAll(fd_, bytes, path_);
        flush(fd_, path_);
    } catch (...) {
        // The destructor does not run when a constructor throws, so the same cleanup is done here.
        removeTemporary();
        if (fd_ >= 0)
            ::close(fd_);
        throw;
    }
}

StagedFile::~StagedFile() {
    removeTemporary();
    if (fd_ >= 0)
        ::close(fd_);
}

void StagedFile::openUnnamed(const std::string &folder, Staging &staging) {
    fd_ = ::open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd_ >= 0)
        return;
    if (!unnamedUnsupported(errno))
        platform::raiseIoError(errno, path_);
    staging = Staging::Named;
}

void StagedFile::nameTemporary() {
    temporary_ = folderOf(path_) + "." + baseOf(path_) + "." + std::to_string(::getpid()) + ".tmp";
    guard_ = std::make_unique<RemovedOnSignal>(temporary_);
}

void StagedFile::openNamed() {
    nameTemporary();
    for (int attempt = 0; attempt < 2 && fd_ < 0; ++attempt) {
        fd_ =
            ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        // Only a killed earlier process of the same number can have left this name.
        if (fd_ < 0 && errno == EEXIST && attempt == 0)
            platform::fileCalls().unlink(temporary_.c_str());
    }
    // The name belongs to someone else or was never made, so it is forgotten before the
    // constructor's cleanup could unlink it. The error is saved first because the calls in between
    // may change errno.
    if (fd_ < 0) {
        int error = errno;
        guard_.reset();
        temporary_.clear();
        platform::raiseIoError(error, path_);
    }
}

// The unlink comes before the guard is dropped, so a signal between the two still finds the name
// registered.
void StagedFile::removeTemporary() {
    if (!temporary_.empty())
        platform::fileCalls().unlink(temporary_.c_str());
    temporary_.clear();
    guard_.reset();
}

void StagedFile::publishNew() {
    bool linked = temporary_.empty()
                      ? linkUnnamed(fd_, path_)
                      : platform::fileCalls().link(temporary_.c_str(), path_.c_str()) == 0;
    if (!linked && errno == EEXIST)
        throw platform::RunError(AlreadyExists);
    if (!linked)
        platform::raiseIoError(errno, path_);
    removeTemporary();
}

void StagedFile::publishOver() {
    // A link cannot replace a file, so unnamed contents first get the temporary name, which the
    // rename then moves over the old file.
    if (temporary_.empty()) {
        nameTemporary();
        platform::fileCalls().unlink(temporary_.c_str());
        if (!linkUnnamed(fd_, temporary_)) {
            int error = errno;
            removeTemporary();
            platform::raiseIoError(error, path_);
        }
    }
    if (platform::fileCalls().rename(temporary_.c_str(), path_.c_str()) != 0)
        platform::raiseIoError(errno, path_);
    // The rename has used up the temporary name; clearing it keeps the destructor from unlinking
    // it. After a failed rename it is still set, and the destructor removes the file.
    temporary_.clear();
    guard_.reset();
}

} // namespace cli
