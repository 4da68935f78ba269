#pragma once

#include "platform/staged_file.h"

#include <memory>
#include <mutex>
#include <set>
#include <shared_mutex>
#include <string>
#include <string_view>

namespace cli {

// The folders of files just put in place whose names are yet to be flushed to disk: a run
// that writes many files flushes each folder once, when it ends, instead of once a file. Safe
// to use from several threads. What is still gathered is flushed when this ends.
class FolderFlushes {
public:
    FolderFlushes() = default;
    ~FolderFlushes();
    FolderFlushes(const FolderFlushes &) = delete;
    FolderFlushes &operator=(const FolderFlushes &) = delete;

    // Gathers the folder of the file at path.
    void add(const std::string &path);
    // Flushes every folder gathered, each once.
    void flushAll();

private:
    // Every file adds its folder, nearly always one gathered already: that is only read, and
    // threads adding at once share the lock.
    std::shared_mutex mutex_;
    std::set<std::string> folders_;
};

// Writes bytes as the file at path, all or nothing: the contents are written beside it,
// flushed to disk and then given the name in one step, so the file is never seen partly
// written, and after a failure or a kill nothing of the new contents is left. An existing
// file is replaced only when force is set, and keeps its owner and permission bits; otherwise
// it raises "already exists (--force replaces it)", also when another program creates the
// file meanwhile. Failures raise the run time's file messages. The file's folder is flushed
// at once, so that its name survives a crash too, or later with the others gathered in later.
void writeOutputFile(const std::string &path, std::string_view bytes, bool force,
                     platform::Staging staging = platform::Staging::Unnamed,
                     FolderFlushes *later = nullptr);

// What is known of an output file's name before it is written: nothing, so its folder is
// looked at first (a folder or, without force, a file of that name refuses it at once); or
// that its folder, listed shortly before, did not hold it, so that the looking is left to the
// naming, which refuses a name taken meanwhile all the same. Many threads writing into one
// folder wait for each other on every look at it.
enum class NameKnown { Unknown, FreeWhenListed };

// The two halves of writeOutputFile, for a caller that waits for the disk elsewhere: the
// checks and the contents written beside the file, then the flush and the name. Both raise
// FileFailure as writeOutputFile does.
struct StagedOutput {
    std::string path;
    bool force = false;
    std::unique_ptr<platform::StagedFile> contents;
};
StagedOutput stageOutputFile(const std::string &path, std::string_view bytes, bool force,
                             platform::Staging staging, platform::Flushing flushing,
                             NameKnown known = NameKnown::Unknown);
void publishOutputFile(StagedOutput &output, FolderFlushes *later);

// Flushes the folder of a file just put in place, so that its name survives a crash.
void flushFolderAfter(const std::string &path);

// The message for an output file that is there already.
inline constexpr const char *AlreadyExists = "already exists (--force replaces it)";

} // namespace cli
