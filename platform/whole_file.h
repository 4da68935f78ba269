#pragma once

#include <string>
#include <string_view>

namespace platform {

// Writes bytes as the file at path, whole or not at all: they go to a temporary file beside
// it, named after the file and the process, are flushed to disk and then renamed over the
// file in one step. The file keeps its owner and permission bits. On any failure the
// temporary file is removed, the old file is left as it was, and the run time's message for
// the failure is raised ("File access denied", "Disk full", ...); only a regular file is
// replaced, never a folder or a symbolic link.
void replaceWholeFile(const std::string &path, std::string_view bytes);

// The temporary name beside path under which this process writes its new contents.
std::string stagingPath(const std::string &path);

} // namespace platform
