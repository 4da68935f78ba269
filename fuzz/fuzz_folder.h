#pragma once

#include <string>
#include <string_view>

namespace fuzzing {

// A folder of the fuzzer's own in memory, emptied for each input, inside a parent folder that
// holds one file the code under test must never touch.
class FuzzFolder {
public:
    FuzzFolder();
    // Removes everything in the folder; aborts when the file beside it was touched.
    void clear() const;
    std::string file(std::string_view name) const { return path_ + "/" + std::string(name); }
    const std::string &path() const { return path_; }

private:
    std::string parent_;
    std::string path_;
};

void writeFile(const std::string &path, std::string_view bytes);

} // namespace fuzzing
