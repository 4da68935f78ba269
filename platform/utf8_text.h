#pragma once

#include <string>
#include <string_view>

namespace platform {

// Whether the bytes are valid UTF-8: shortest forms only, no surrogates, nothing above
// U+10FFFF, no sequence cut short.
bool isUtf8(std::string_view bytes);

// Whether every byte is a 7-bit ASCII character.
bool isAscii(std::string_view bytes);

// Valid UTF-8 text in the code page, one byte for each character; a character the code page
// lacks becomes "?".
std::string utf8ToCodePage(std::string_view utf8);

} // namespace platform
