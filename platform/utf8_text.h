#pragma once

#include <string>
#include <string_view>

namespace platform {

// Whether the bytes are valid UTF-8: shortest forms only, no surrogates, nothing above
// U+10FFFF, no sequence cut short.
bool isUtf8(std::string_view bytes);

// Checks bytes for valid UTF-8 as they arrive, a piece at a time, as isUtf8 checks them whole.
class Utf8Check {
public:
    void add(unsigned char byte);
    // Whether the bytes added so far are valid UTF-8, no sequence left open.
    bool valid() const { return valid_ && pending_ == 0; }
    bool ascii() const { return ascii_; }
    // Whether the next byte is checked as part of a sequence; an ASCII byte changes nothing
    // when it is not.
    bool insideSequence() const { return valid_ && pending_ > 0; }

private:
    bool valid_ = true;
    bool ascii_ = true;
    int pending_ = 0;        // continuation bytes still expected
    unsigned char lead_ = 0; // the lead byte, while its second byte is expected
    bool secondExpected_ = false;
};

// Whether every byte is a 7-bit ASCII character.
bool isAscii(std::string_view bytes);

// Valid UTF-8 text in the code page, one byte for each character; a character the code page
// lacks becomes "?".
std::string utf8ToCodePage(std::string_view utf8);

} // namespace platform
