/*
 * Makes a uniquely named parent folder that holds a working folder and, beside it, a file of known
 * text. Clearing compares that file with the text before it empties the working folder, so a stray
 * write by an earlier input ends the run.
 */
#include "fuzz/fuzz_folder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fuzzing {

namespace {

constexpr std::string_view Canary = "must stay";

std::string canaryPath(const std::string &parent) {
    return parent + "/canary.txt";
}

std::string memoryFolder() {
    std::error_code error;
    // With an error code passed, a failed look-up counts as no directory and the temporary folder
    // is taken.
    return std::filesystem::is_directory("/dev/shm", error)
               ? "/dev/shm"
               : std::filesystem::temp_directory_path();
}

} // namespace

FuzzFolder::FuzzFolder() {
    std::string pattern = memoryFolder() + "/scheme-editor-fuzz-XXXXXX";
    // mkdtemp replaces the X's in place, so pattern then holds the real path.
    if (!mkdtemp(pattern.data()))
        std::abort();
    parent_ = pattern;
    path_ = parent_ + "/work";
    std::filesystem::create_directory(path_);
    writeFile(canaryPath(parent_), Canary);
}

void FuzzFolder::clear() const {
    std::ifstream in(canaryPath(parent_), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // A deleted file reads as empty text and so differs too.
    if (text != Canary) {
        std::fprintf(stderr, "a file outside the scheme's folder was touched\n");
        std::abort();
    }
    std::error_code error;
    for (const auto &entry : std::filesystem::directory_iterator(path_, error))
        std::filesystem::remove_all(entry.path(), error);
}

void writeFile(const std::string &path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

} // namespace fuzzing
