/*
 * Maps text between 8-bit Windows-1251 and UTF-16 through one table and two helpers, one for each
 * direction. Paths go through the Unicode form to UTF-8, while upper-casing takes each byte to
 * Unicode and back, so its result keeps the input's length. No state is kept between calls.
 */
#include "platform/code_page.h"

#include <array>

namespace platform {

namespace {

// Unicode of the bytes 0x80 to 0xBF; 0xC0 to 0xFF are U+0410 to U+044F in order.
constexpr std::array<char16_t, 64> HighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409,
    0x2039, 0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0,
    0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB,
    0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6,
    0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

char16_t unicodeOf(unsigned char byte) {
    if (byte < 0x80)
        return byte;
    if (byte >= 0xC0)
        return static_cast<char16_t>(0x0410 + (byte - 0xC0));
    return HighHalf[byte - 0x80];
}

// The byte of a Unicode character, or 0 when the code page lacks it.
unsigned char byteOf(char16_t unicode) {
    if (unicode < 0x80)
        return static_cast<unsigned char>(unicode);
    if (unicode >= 0x0410 && unicode <= 0x044F)
        return static_cast<unsigned char>(0xC0 + (unicode - 0x0410));
    // The index gives the byte back: U+20AC is at 8, so it becomes 0x88. U+FFFD fills the slot of
    // the undefined byte 0x98 and must not match, or replacement characters would turn into that
    // byte.
    for (std::size_t i = 0; i < HighHalf.size(); ++i)
        if (HighHalf[i] == unicode && unicode != 0xFFFD)
            return static_cast<unsigned char>(0x80 + i);
    return 0;
}

} // namespace

QString toUnicode(std::string_view text) {
    QString result;
    result.reserve(static_cast<qsizetype>(text.size()));
    for (char c : text)
        result.append(QChar(unicodeOf(static_cast<unsigned char>(c))));
    return result;
}

std::string fromUnicode(const QString &text) {
    std::string result;
    result.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t u = text[i].unicode();
        // Skipping the low half makes a surrogate pair give one "?" instead of two.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i; // one character outside the code page
        unsigned char byte = byteOf(u);
        // A zero byte means "not found" unless the character itself is U+0000, which is kept.
        result.push_back(byte == 0 && u != 0 ? '?' : static_cast<char>(byte));
    }
    return result;
}

std::string toUtf8Path(std::string_view text) {
    return toUnicode(text).toUtf8().toStdString();
}

std::string upperCase(std::string_view text) {
    std::string result(text);
    for (char &c : result) {
        QChar upper = QChar(unicodeOf(static_cast<unsigned char>(c))).toUpper();
        unsigned char byte = byteOf(upper.unicode());
        // A letter whose capital the code page lacks stays as it was: 0xB5 (U+00B5) would become
        // U+039C.
        if (byte != 0)
            c = static_cast<char>(byte);
    }
    return result;
}

} // namespace platform
