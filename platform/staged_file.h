#pragma once

#include "platform/record_file.h"
#include "platform/signal_cleanup.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// How a file's new contents wait until they are whole: in a file without a name, which
// nothing can leave behind, where the file system has them; else under a temporary name
// beside the file, holding the process number, removed again when the process is stopped by
// a signal it can catch.
enum class Staging { Unnamed, Named };

// Whether new contents are flushed to disk as soon as they are written, or just before they
// get their name, so that a caller can write several and wait for the disk elsewhere.
enum class Flushing { AtOnce, BeforeNaming };

// New contents for the file at a path, written and flushed to disk beside it, waiting to be
// given its name; with an owner, they get its owner and permission bits. They are always
// flushed before they are named. Whatever has not been given the name is removed when this
// ends. Failures raise the run time's file messages; a write that stores fewer bytes than
// asked gives "Disk full".
class StagedFile {
public:
    StagedFile(const std::string &path, std::string_view bytes, Staging staging = Staging::Unnamed,
               const std::optional<FileOwner> &owner = std::nullopt,
               Flushing flushing = Flushing::AtOnce);
    ~StagedFile();
    StagedFile(const StagedFile &) = delete;
    StagedFile &operator=(const StagedFile &) = delete;

    // Gives the contents the name unless a file has it already: then false, and that file is
    // left as it is.
    [[nodiscard]] bool publishNew();
    // Gives the contents the name in one step, replacing the file that has it.
    void publishOver();

private:
    void flushOnce();
    void openUnnamed(const std::string &folder, Staging &staging);
    void openNamed();
    void nameTemporary();
    void removeTemporary();

    std::string path_;
    std::string temporary_; // the temporary name, while the contents have one
    int fd_ = -1;
    bool flushed_ = false;
    std::unique_ptr<RemovedOnSignal> guard_;
};

// The folder part of a path, with its final "/", or "" for the working directory.
std::string folderOf(const std::string &path);

} // namespace platform
