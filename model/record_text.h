#pragma once

#include "model/scheme.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace model {

// A file name of the code page as UTF-8 text in double quotes, every byte recoverable:
// '"' and '\' are escaped with '\', and the bytes that show as no character (controls, and
// the one byte the code page leaves unassigned) as \xHH.
std::string quoteName(std::string_view bytes);

// A file name to show to a reader: as it is, unless it holds a byte that quoteName escapes
// or a quote, where it shows quoted.
std::string displayName(std::string_view bytes);

// A text that cannot be read back; says what is wrong with it. The reader's own causes keep
// their phrase, with %1 for the word it names, so that a program can word them in its
// language.
class TextError : public std::runtime_error {
public:
    explicit TextError(const std::string &cause) : std::runtime_error(cause) {}
    TextError(const char *phrase, const std::string &word)
        : std::runtime_error(filled(phrase, word)), phrase_(phrase), word_(word) {}

    // The phrase and its word; no phrase for a cause worded by the caller.
    const char *phrase() const { return phrase_; }
    const std::string &word() const { return word_; }

private:
    static std::string filled(std::string phrase, const std::string &word) {
        if (std::size_t at = phrase.find("%1"); at != std::string::npos)
            phrase.replace(at, 2, word);
        return phrase;
    }

    const char *phrase_ = nullptr;
    std::string word_;
};

// Reads a quoted name at the start of text back into the code page's bytes; used is set to
// the characters it took, quotes included.
std::string unquoteName(std::string_view text, std::size_t &used);

// Bytes as lower-case hexadecimal digits, two a byte, and back.
std::string hexText(std::string_view bytes);
std::string hexBytes(std::string_view text);

// The bytes of an element's name field after the name, without its last zero bytes.
std::string_view nameRest(const TSchemeElement &element);

// One record as a line of text, numbered, with every field and every byte that carries no
// meaning: "1 X=100 Y=100 FileName="resistor.bmp" Pad=0", and
// "1 MidCoord=150 StartOffset=0 EndOffset=0 FromElement=1 ToElement=2 Kind=1 Pad=0".
std::string elementLine(std::size_t number, const TSchemeElement &element);
std::string linkLine(std::size_t number, const TSchemeLink &link);

// The records in use as the text "scheme-tool dump" gives for their pair: "elements N", a
// line for each element, "links M", a line for each link.
std::string recordsText(const Scheme &scheme);

} // namespace model
