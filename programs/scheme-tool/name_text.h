#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace scheme_tool {

// A file name of the code page as UTF-8 text in double quotes, every byte recoverable:
// '"' and '\' are escaped with '\', and the bytes that show as no character (controls, and
// the one byte the code page leaves unassigned) as \xHH.
std::string quoteName(std::string_view bytes);

// A file name to show to a reader: as it is, unless it holds a byte that quoteName escapes
// or a quote, where it shows quoted.
std::string displayName(std::string_view bytes);

// A text that cannot be read back; says what is wrong with it.
class TextError : public std::runtime_error {
public:
    explicit TextError(const std::string &cause) : std::runtime_error(cause) {}
};

// Reads a quoted name at the start of text back into the code page's bytes; used is set to
// the characters it took, quotes included.
std::string unquoteName(std::string_view text, std::size_t &used);

// Bytes as lower-case hexadecimal digits, two a byte, and back.
std::string hexText(std::string_view bytes);
std::string hexBytes(std::string_view text);

} // namespace scheme_tool
