#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace tools_testing {

// The names in a folder, hidden ones included: what a run left behind.
inline std::set<std::string> namesIn(const std::string &folder) {
    std::set<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

} // namespace tools_testing
