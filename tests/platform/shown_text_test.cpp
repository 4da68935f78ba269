/*
 * Checks how control characters are escaped for display, giving each case both as UTF-8 bytes and
 * as a QString.
 */
#include "platform/shown_text.h"

#include <gtest/gtest.h>

namespace shown_text_test {

namespace {

// The bytes C2 9B are the single character U+009B, shown as \x9b and not byte by byte; U+00A0,
// just past the control range, stays. Backslashes aren't doubled, so an escape can't be told from
// the same text typed literally.
TEST(ShownText, EscapesEveryControlCharacterAndNothingElse) {
    struct Case {
        const char *text; // UTF-8
        const char *shown;
    } cases[] = {
        {"resistor.bmp", "resistor.bmp"},
        {"res\nistor.bmp", "res\\nistor.bmp"},
        {"a\rb\tc", "a\\rb\\tc"},
        {"bell\a", "bell\\x07"},
        {"del\x7F", "del\\x7f"},
        {"csi\xC2\x9B"
         "31m",
         "csi\\x9b31m"},
        {"next line\xC2\x85", "next line\\x85"},
        {"\xD1\x80\xD0\xB5\xD0\xB7\xD0\xB8\xD1\x81\xD1\x82\xD0\xBE\xD1\x80.bmp",
         "\xD1\x80\xD0\xB5\xD0\xB7\xD0\xB8\xD1\x81\xD1\x82\xD0\xBE\xD1\x80.bmp"},
        {"no break\xC2\xA0space", "no break\xC2\xA0space"},
        {"back\\slash", "back\\slash"},
        {"", ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(platform::shownText(std::string_view(c.text)), c.shown) << c.text;
        EXPECT_EQ(platform::shownText(QString::fromUtf8(c.text)), QString::fromUtf8(c.shown));
    }
}

TEST(ShownText, KeepsANulAsAnEscape) {
    EXPECT_EQ(platform::shownText(std::string_view("a\0b", 3)), "a\\x00b");
}

} // namespace

} // namespace shown_text_test
