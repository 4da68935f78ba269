#pragma once

#include <string>
#include <string_view>

namespace cli {

// How a file's new contents wait until they are whole: in a file without a name, which
// nothing can leave behind, where the file system has them; else under a temporary name
// beside the file, holding the process number, removed again when the process is stopped by
// a signal it can catch.
enum class Staging { Unnamed, Named };

// Writes bytes as the file at path, all or nothing: the contents are written beside it,
// flushed to disk and then given the name in one step, so the file is never seen partly
// written, and after a failure or a kill nothing of the new contents is left. An existing
// file is replaced only when force is set; otherwise it raises "already exists (--force
// replaces it)", also when another program creates the file meanwhile. Failures raise the
// run time's file messages.
void writeOutputFile(const std::string &path, std::string_view bytes, bool force,
                     Staging staging = Staging::Unnamed);

// Flushes the folder of a file just put in place, so that its name survives a crash.
void flushFolderAfter(const std::string &path);

// The message for an output file that is there already.
inline constexpr const char *AlreadyExists = "already exists (--force replaces it)";

} // namespace cli
