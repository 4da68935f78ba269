/*
 * Holds one process-wide table of system calls, filled on first use and modifiable through the
 * returned reference.
 */
#include "platform/file_calls.h"

#include <cstdio>
#include <unistd.h>

namespace platform {

FileCalls systemFileCalls() {
    return {::read, ::write, ::fsync, ::rename, ::link, ::unlink};
}

FileCalls &fileCalls() {
    static FileCalls calls = systemFileCalls();
    return calls;
}

} // namespace platform
