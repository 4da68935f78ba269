/*
 * Opens regular files only, checking the open descriptor rather than the name, and closes
 * descriptors by scope.
 */
#include "platform/regular_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

int openRegularFile(const std::string &path, struct stat *status) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return -1;
    struct stat own;
    struct stat &found = status ? *status : own;
    int error = 0;
    if (::fstat(fd, &found) != 0)
        error = errno;
    else if (S_ISDIR(found.st_mode))
        error = EISDIR;
    else if (!S_ISREG(found.st_mode))
        error = EACCES;
    if (error == 0)
        return fd;
    ::close(fd);
    // Set after close, which may change errno itself.
    errno = error;
    return -1;
}

Descriptor::~Descriptor() {
    if (fd_ >= 0)
        ::close(fd_);
}

int Descriptor::close() {
    int result = ::close(fd_);
    // Forgotten even if closing failed, so the destructor does not close the number again.
    fd_ = -1;
    return result;
}

} // namespace platform
