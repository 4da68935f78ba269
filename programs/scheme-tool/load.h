#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace scheme_tool {

// The bytes of the files of a pair, each when its text has a section for it.
struct LoadedPair {
    std::optional<std::string> elements;
    std::optional<std::string> links;
};

// A text that is not a dump: the line it stops at, counted from 1, and what is wrong there.
class LoadError : public std::runtime_error {
public:
    // "line 3: cause", in the locale's language.
    static std::string lineMessage(int line, const std::string &cause);
    LoadError(int line, const std::string &cause)
        : std::runtime_error(lineMessage(line, cause)), line_(line) {}
    int line() const { return line_; }

private:
    int line_;
};

// Reads the text that dumpText writes back into the files' bytes, exactly. Blank lines are
// passed over; anything else that dumpText would not write raises LoadError.
LoadedPair loadText(std::string_view text);

} // namespace scheme_tool
