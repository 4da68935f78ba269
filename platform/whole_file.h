#pragma once

#include <string>
#include <string_view>

namespace platform {

// Writes bytes as the file at path, whole or not at all: they are written beside it in a
// staged file (see StagedFile), flushed to disk and then given the name in one step, so that
// neither a failure nor a kill leaves a partial file or anything beside it. The file keeps its
// owner and permission bits. On any failure the old file is left as it was and the run time's
// message for the failure is raised ("File access denied", "Disk full", ...); only a regular
// file is replaced, never a folder or a symbolic link.
void replaceWholeFile(const std::string &path, std::string_view bytes);

} // namespace platform
