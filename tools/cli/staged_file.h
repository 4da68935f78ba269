#pragma once

#include "cli/output_file.h"
#include "cli/signal_cleanup.h"

#include <memory>
#include <string>
#include <string_view>

namespace cli {

// New contents for the file at a path, written and flushed to disk beside it, waiting to be
// given its name. Whatever has not been given the name is removed when this ends.
class StagedFile {
public:
    StagedFile(const std::string &path, std::string_view bytes, Staging staging);
    ~StagedFile();
    StagedFile(const StagedFile &) = delete;
    StagedFile &operator=(const StagedFile &) = delete;

    // Gives the contents the name; when a file has it already, raises AlreadyExists.
    void publishNew();
    // Gives the contents the name, replacing the file that has it.
    void publishOver();

private:
    void openUnnamed(const std::string &folder, Staging &staging);
    void openNamed();
    void nameTemporary();
    void removeTemporary();

    std::string path_;
    std::string temporary_; // the temporary name, while the contents have one
    int fd_ = -1;
    std::unique_ptr<RemovedOnSignal> guard_;
};

// The folder part of a path, with its final "/", or "" for the working directory.
std::string folderOf(const std::string &path);

} // namespace cli
