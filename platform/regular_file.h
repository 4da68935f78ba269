#pragma once

#include <string>

#include <sys/stat.h>

namespace platform {

// Opens a file for reading without ever waiting: a named pipe or a device would stop the
// program in open() or read(), or never end, so only regular files are handed back. Returns the
// descriptor, or -1 with errno set: the system's error, EISDIR for a folder, EACCES for any
// other kind of file that is not a regular one. The file's status, when asked for, is left in
// *status.
int openRegularFile(const std::string &path, struct stat *status = nullptr);

// An open file descriptor, closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor();
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return fd_; }
    // Closes now, so that a failure to close is reported.
    int close();

private:
    int fd_;
};

} // namespace platform
