/*
 * Escapes control characters one by one; UTF-8 text is converted to QString only when a byte scan
 * finds a possible one.
 */
#include "platform/shown_text.h"

namespace platform {

namespace {

QString escapeOf(char16_t c) {
    switch (c) {
    case u'\n':
        return QStringLiteral("\\n");
    case u'\r':
        return QStringLiteral("\\r");
    case u'\t':
        return QStringLiteral("\\t");
    default:
        // 0x1B becomes \x1b, and 0x01 is padded to \x01.
        return QStringLiteral("\\x%1").arg(unsigned(c), 2, 16, QLatin1Char('0'));
    }
}

bool isControl(char16_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

} // namespace

QString shownText(const QString &text) {
    QString shown;
    shown.reserve(text.size());
    for (QChar c : text) {
        if (isControl(c.unicode()))
            shown += escapeOf(c.unicode());
        else
            shown += c;
    }
    return shown;
}

std::string shownText(std::string_view utf8) {
    // The usual message has no control character and is passed on as it is, byte for byte.
    bool plain = true;
    // 0xC2 starts the UTF-8 form of U+0080 to U+009F, but also of signs such as U+00A3, which then
    // take the longer way and come out unchanged.
    for (char c : utf8)
        plain = plain && static_cast<unsigned char>(c) >= 0x20 && c != 0x7F &&
                static_cast<unsigned char>(c) != 0xC2;
    if (plain)
        return std::string(utf8);
    return shownText(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())))
        .toStdString();
}

} // namespace platform
