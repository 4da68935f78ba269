#pragma once

#include <cstddef>
#include <sys/types.h>

namespace platform {

// The system calls through which scheme files are read, written and replaced. The program
// never changes them; a test replaces one to make a read, a write, a rename, a link or a removal
// fail part-way.
struct FileCalls {
    ssize_t (*read)(int fd, void *buffer, std::size_t size);
    ssize_t (*write)(int fd, const void *buffer, std::size_t size);
    int (*fsync)(int fd);
    int (*rename)(const char *from, const char *to);
    int (*link)(const char *from, const char *to);
    int (*unlink)(const char *path);
};

FileCalls &fileCalls();

// The calls of the system itself.
FileCalls systemFileCalls();

} // namespace platform
