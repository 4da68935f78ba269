/*
 * Checks UTF-8 validation, the ASCII test and conversion to a single-byte code page.
 */
#include "platform/utf8_text.h"

#include <gtest/gtest.h>

#include <string>

namespace utf8_text_test {

namespace {

// The cases sit on both sides of the limits: F4 8F BF BF is U+10FFFF, the last code point, and F4
// 90 80 80 would be the next. "\xD0" and "a" are separate literals because a is a hex digit and
// would join the escape.
TEST(Utf8Text, ValidSequences) {
    const struct {
        const char *name;
        std::string bytes;
        bool valid;
    } cases[] = {
        {"Empty", "", true},
        {"Ascii", "resistor.bmp", true},
        {"TwoBytes", "\xD0\xA0", true},
        {"ThreeBytes", "\xE2\x9C\x93", true},
        {"FourBytes", "\xF0\x9F\x98\x80", true},
        {"HighestCodePoint", "\xF4\x8F\xBF\xBF", true},
        {"LoneContinuation", "\x80", false},
        {"OverlongTwoBytes", "\xC0\x80", false},
        {"OverlongThreeBytes", "\xE0\x80\x80", false},
        {"OverlongFourBytes", "\xF0\x80\x80\x80", false},
        {"Surrogate", "\xED\xA0\x80", false},
        {"AboveTheHighestCodePoint", "\xF4\x90\x80\x80", false},
        {"LeadF5", "\xF5\x80\x80\x80", false},
        {"CutShort", "ab\xE2\x9C", false},
        {"ContinuationMissing",
         "\xD0"
         "a",
         false},
        {"Windows1251Letters", "\xD0\xE5\xE7\xE8\xF1\xF2\xEE\xF0", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(platform::isUtf8(c.bytes), c.valid) << c.name;
}

TEST(Utf8Text, AsciiAndConversion) {
    EXPECT_TRUE(platform::isAscii("abc \t\x1a\x7f"));
    EXPECT_FALSE(platform::isAscii("ab\x80"));
    // Each character becomes one byte: U+0420 gives D0, U+044F gives FF and the euro sign 88. The
    // check mark has no place in the code page and becomes a question mark.
    EXPECT_EQ(platform::utf8ToCodePage("\xD0\xA0\xD1\x8F \xE2\x82\xAC \xE2\x9C\x93"),
              "\xD0\xFF \x88 ?");
}

} // namespace

} // namespace utf8_text_test
