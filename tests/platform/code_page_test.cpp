/*
 * Pins conversions between Windows-1251 bytes and Unicode to spelled-out byte values in both
 * directions, along with the upper-casing and path helpers that take the same bytes.
 */
#include "platform/code_page.h"

#include <gtest/gtest.h>

namespace code_page_test {

namespace {

TEST(CodePage, EveryByteButTheUnusedOneSurvivesTheTripThroughUnicode) {
    for (int byte = 1; byte < 256; ++byte) {
        // Windows-1251 assigns no character to 0x98, so no round trip is asked of it.
        if (byte == 0x98)
            continue;
        std::string text(1, static_cast<char>(byte));
        EXPECT_EQ(platform::fromUnicode(platform::toUnicode(text)), text) << byte;
    }
}

TEST(CodePage, CyrillicTextMapsToItsLetters) {
    EXPECT_EQ(platform::toUnicode("\xD0\xE5\xE7\xE8\xF1\xF2\xEE\xF0 \xA8\xB8"),
              QString::fromUtf8("Резистор Ёё"));
    EXPECT_EQ(platform::fromUnicode(QString::fromUtf8("Удаляем?")),
              "\xD3\xE4\xE0\xEB\xFF\xE5\xEC?");
}

TEST(CodePage, CharactersTheCodePageLacksBecomeQuestionMarks) {
    // The emoji takes two UTF-16 units in a QString yet must give a single question mark. The
    // expected literal is split because \x88b would be read as one longer hex escape.
    EXPECT_EQ(platform::fromUnicode(QString::fromUtf8("a€b漢😀c")), "a\x88"
                                                                   "b??c");
}

TEST(CodePage, UpperCaseCoversCyrillicLetters) {
    EXPECT_EQ(platform::upperCase("scheme.\xF1\xf5\xE5\xEC\xE0\xB8"),
              "SCHEME.\xD1\xD5\xC5\xCC\xC0\xA8");   // "схемаё" -> "СХЕМАЁ"
    EXPECT_EQ(platform::upperCase("\xFF"), "\xDF"); // я -> Я
    EXPECT_EQ(platform::upperCase("1-_"), "1-_");
}

TEST(CodePage, FileNamesBecomeUtf8Paths) {
    EXPECT_EQ(platform::toUtf8Path("\xC4\xE8\xEE\xE4.bmp"), "Диод.bmp");
}

} // namespace

} // namespace code_page_test
