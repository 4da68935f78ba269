#include "platform/staged_file.h"

#include "platform/file_calls.h"
#include "platform/io_error.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

bool unnamedUnsupported(int error) {
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// Links a file without a name into its folder; false, with errno set, when that fails.
bool linkUnnamed(int fd, const std::string &path) {
    if (::linkat(fd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    // Linking by the descriptor's own name needs no privilege.
    std::string self = "/proc/self/fd/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

bool withoutHardLinks(int error) {
    return error == EPERM || error == EOPNOTSUPP || error == ENOSYS;
}

// Gives a file a second name that must be new; false, with errno set, when that fails. Where
// the file system has no hard links the file is renamed instead, still refusing a name that
// is taken.
bool linkNew(const std::string &from, const std::string &to) {
    if (fileCalls().link(from.c_str(), to.c_str()) == 0)
        return true;
    if (!withoutHardLinks(errno))
        return false;
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    if (fileExists(to)) {
        errno = EEXIST;
        return false;
    }
    return fileCalls().rename(from.c_str(), to.c_str()) == 0;
}

std::string baseOf(const std::string &path) {
    return path.substr(path.rfind('/') + 1);
}

} // namespace

std::string folderOf(const std::string &path) {
    return path.substr(0, path.rfind('/') + 1);
}

StagedFile::StagedFile(const std::string &path, std::string_view bytes, Staging staging,
                       const std::optional<FileOwner> &owner, Flushing flushing)
    : path_(path) {
    try {
        if (staging == Staging::Unnamed)
            openUnnamed(folderOf(path), staging);
        if (staging == Staging::Named)
            openNamed();
        if (owner)
            takeOwner(fd_, *owner);
        writeBytes(fd_, bytes, path_);
        if (flushing == Flushing::AtOnce)
            flushOnce();
    } catch (...) {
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

void StagedFile::flushOnce() {
    if (!flushed_)
        flushFile(fd_, path_);
    flushed_ = true;
}

void StagedFile::openUnnamed(const std::string &folder, Staging &staging) {
    fd_ = ::open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd_ >= 0)
        return;
    if (!unnamedUnsupported(errno))
        raiseIoError(errno, path_);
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
            fileCalls().unlink(temporary_.c_str());
    }
    if (fd_ < 0) {
        int error = errno;
        guard_.reset();
        temporary_.clear();
        raiseIoError(error, path_);
    }
}

void StagedFile::removeTemporary() {
    if (!temporary_.empty())
        fileCalls().unlink(temporary_.c_str());
    temporary_.clear();
    guard_.reset();
}

bool StagedFile::publishNew() {
    flushOnce();
    bool linked = temporary_.empty() ? linkUnnamed(fd_, path_) : linkNew(temporary_, path_);
    if (!linked && errno == EEXIST)
        return false;
    if (!linked)
        raiseIoError(errno, path_);
    removeTemporary();
    return true;
}

// A file without a name goes straight to a name that is free; only to replace a file does it
// need a temporary name first, for the moment between the link and the rename.
void StagedFile::publishOver() {
    flushOnce();
    if (temporary_.empty()) {
        if (linkUnnamed(fd_, path_))
            return;
        if (errno != EEXIST)
            raiseIoError(errno, path_);
        nameTemporary();
        fileCalls().unlink(temporary_.c_str());
        if (!linkUnnamed(fd_, temporary_)) {
            int error = errno;
            removeTemporary();
            raiseIoError(error, path_);
        }
    }
    if (fileCalls().rename(temporary_.c_str(), path_.c_str()) != 0)
        raiseIoError(errno, path_);
    temporary_.clear();
    guard_.reset();
}

} // namespace platform
