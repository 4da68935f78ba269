#pragma once

#include "platform/staged_file.h"

#include <string>
#include <string_view>

namespace cli {

// Writes bytes as the file at path, all or nothing: the contents are written beside it,
// flushed to disk and then given the name in one step, so the file is never seen partly
// written, and after a failure or a kill nothing of the new contents is left. An existing
// file is replaced only when force is set, and keeps its owner and permission bits; otherwise
// it raises "already exists (--force replaces it)", also when another program creates the
// file meanwhile. Failures raise the
// run time's file messages.
void writeOutputFile(const std::string &path, std::string_view bytes, bool force,
                     platform::Staging staging = platform::Staging::Unnamed);

// Flushes the folder of a file just put in place, so that its name survives a crash.
void flushFolderAfter(const std::string &path);

// The message for an output file that is there already.
inline constexpr const char *AlreadyExists = "already exists (--force replaces it)";

} // namespace cli
