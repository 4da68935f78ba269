#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace scheme_tool {

// Finds the pictures that elements name, as the editor does: a relative name in the library
// folder (the folder the editor is started from), an absolute one where it says. Each name
// is tried once.
class PictureLookup {
public:
    explicit PictureLookup(std::string libraryFolder) : folder_(std::move(libraryFolder)) {}

    // Why the named picture cannot be drawn ("File not found", "Bitmap image is not valid",
    // ...), or nothing when it can.
    std::optional<std::string> problem(std::string_view fileName);

private:
    std::optional<std::string> look(std::string_view fileName) const;

    std::string folder_; // "" is the working directory
    std::map<std::string, std::optional<std::string>, std::less<>> seen_;
};

} // namespace scheme_tool
