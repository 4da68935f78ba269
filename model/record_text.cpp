/*
 * Turns scheme records into lines of text, and quoted names and hexadecimal digits back into
 * bytes. Names pass between the code page and UTF-8, with escapes for bytes that would not survive
 * the trip, so unquoteName can recover what quoteName wrote. Text that cannot be read back raises
 * TextError with a translatable phrase and the offending word. recordsText puts the line builders
 * together for a whole scheme.
 */
#include "model/record_text.h"

#include "model/scheme_codec.h"
#include "platform/code_page.h"
#include "platform/utf8_text.h"

#include <QString>

namespace model {

namespace {

constexpr char Digits[] = "0123456789abcdef";

bool shownEscaped(unsigned char byte) {
    // 0x98 has no character in the code page, so its text would not come back as it.
    return byte < 0x20 || byte == 0x7F || byte == 0x98;
}

int digitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Needs exactly two digits of either case, so a text cut short is refused like a wrong digit. "1f"
// gives 1 * 16 + 15 = 31.
char hexByte(std::string_view two) {
    int high = two.size() == 2 ? digitValue(two[0]) : -1;
    int low = two.size() == 2 ? digitValue(two[1]) : -1;
    if (high < 0 || low < 0)
        throw TextError(QT_TRANSLATE_NOOP("Programs", "\"%1\" is not a hexadecimal byte"),
                        std::string(two));
    return static_cast<char>(high * 16 + low);
}

// UTF-8 text as the code page's bytes, one for each character.
std::string codePageBytes(std::string_view utf8) {
    if (!platform::isUtf8(utf8))
        throw TextError(QT_TRANSLATE_NOOP("Programs", "the name is not UTF-8 text"), "");
    std::string bytes;
    QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        // QString counts UTF-16 units, so a character outside the basic plane takes two; splitting
        // it would name half a character in the error.
        qsizetype width = text[i].isHighSurrogate() ? 2 : 1;
        QString character = text.mid(i, width);
        std::string byte = platform::fromUnicode(character);
        // A '?' that comes back for any other character stands for one the code page lacks;
        // accepting it would silently change the name.
        if (byte.size() != 1 || (byte[0] == '?' && character != QStringLiteral("?")))
            throw TextError(QT_TRANSLATE_NOOP("Programs", "\"%1\" is not in the code page"),
                            character.toStdString());
        bytes += byte;
        i += width - 1;
    }
    return bytes;
}

std::string field(const char *name, long long value) {
    return std::string(" ") + name + "=" + std::to_string(value);
}

} // namespace

std::string_view nameRest(const TSchemeElement &element) {
    std::string_view field(element.FileName.chars, sizeof element.FileName.chars);
    std::string_view rest = field.substr(element.FileName.view().size());
    // Only the zeros at the end go; a zero between other bytes stays. Bytes 00 41 00 give 00 41,
    // and a rest of nothing but zeros gives an empty view.
    std::size_t used = rest.find_last_not_of('\0');
    return rest.substr(0, used == std::string_view::npos ? 0 : used + 1);
}

std::string elementLine(std::size_t number, const TSchemeElement &element) {
    std::string line = std::to_string(number) + field("X", element.X) + field("Y", element.Y);
    line += " FileName=" + quoteName(element.FileName.view());
    // The length byte can hold more than the field has room for, and the quoted name alone would
    // not show that number.
    if (element.FileName.length > FileNameCapacity)
        line += field("Length", element.FileName.length);
    if (std::string_view rest = nameRest(element); !rest.empty())
        line += " Rest=" + hexText(rest);
    return line + field("Pad", element.Align);
}

std::string linkLine(std::size_t number, const TSchemeLink &link) {
    return std::to_string(number) + field("MidCoord", link.MidCoord) +
           field("StartOffset", link.StartOffset) + field("EndOffset", link.EndOffset) +
           field("FromElement", link.FromElement) + field("ToElement", link.ToElement) +
           field("Kind", link.Kind) + field("Pad", link.Align);
}

std::string quoteName(std::string_view bytes) {
    std::string text = "\"";
    for (char c : bytes) {
        auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\')
            text += std::string("\\") + c;
        else if (shownEscaped(byte))
            text += std::string("\\x") + Digits[byte >> 4] + Digits[byte & 15];
        else
            text += platform::toUtf8Path(std::string_view(&c, 1));
    }
    return text + "\"";
}

std::string displayName(std::string_view bytes) {
    std::string quoted = quoteName(bytes);
    // Every escape begins with a backslash, so finding none means that the outer quotes can be
    // taken off without making the name ambiguous.
    if (quoted.find('\\') != std::string::npos)
        return quoted;
    return quoted.substr(1, quoted.size() - 2);
}

std::string unquoteName(std::string_view text, std::size_t &used) {
    if (text.empty() || text[0] != '"')
        throw TextError(QT_TRANSLATE_NOOP("Programs", "a name begins with \""), "");
    std::string bytes;
    std::size_t run = 1; // where the present run of plain characters began
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] != '"' && text[i] != '\\')
            continue;
        // The plain run is converted as a whole; quotes and backslashes are ASCII and never fall
        // inside a multi-byte UTF-8 character, so no character is split here.
        bytes += codePageBytes(text.substr(run, i - run));
        if (text[i] == '"') {
            // Set only on success; a raised error leaves the caller's value alone. For "ab"
            // followed by more text, used becomes 4.
            used = i + 1;
            return bytes;
        }
        char escaped = i + 1 < text.size() ? text[i + 1] : '\0';
        if (escaped == '"' || escaped == '\\') {
            bytes += escaped;
            i += 1;
        } else if (escaped == 'x') {
            // The x stands at i + 1, so i + 2 is at most the text's length and substr cannot
            // raise; hexByte refuses a rest shorter than two.
            bytes += hexByte(text.substr(i + 2, 2));
            // Together with the loop's own step this passes the four characters of \xHH.
            i += 3;
        } else {
            throw TextError(QT_TRANSLATE_NOOP("Programs", "\\%1 is no escape of a name"),
                            std::string(1, escaped));
        }
        // The next plain run starts after the escape; otherwise the escape's own characters would
        // be copied as text.
        run = i + 1;
    }
    throw TextError(QT_TRANSLATE_NOOP("Programs", "the name has no closing \""), "");
}

std::string hexText(std::string_view bytes) {
    std::string text;
    for (char c : bytes) {
        auto byte = static_cast<unsigned char>(c);
        text += Digits[byte >> 4];
        text += Digits[byte & 15];
    }
    return text;
}

std::string hexBytes(std::string_view text) {
    // Checked before the loop so that each step below gets a full pair of digits; an empty text
    // gives no bytes.
    if (text.size() % 2 != 0)
        throw TextError(
            QT_TRANSLATE_NOOP("Programs", "\"%1\" has an odd number of hexadecimal digits"),
            std::string(text));
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); i += 2)
        bytes += hexByte(text.substr(i, 2));
    return bytes;
}

std::string recordsText(const Scheme &scheme) {
    std::string text = "elements " + std::to_string(scheme.ElementCount) + "\n";
    // Record tables count from 1, and slots past the count are left out. An empty scheme gives
    // just the two heading lines with 0.
    for (int i = 1; i <= scheme.ElementCount; ++i)
        text += elementLine(i, scheme.Elements[i]) + "\n";
    text += "links " + std::to_string(scheme.LinkCount) + "\n";
    for (int i = 1; i <= scheme.LinkCount; ++i)
        text += linkLine(i, scheme.Links[i]) + "\n";
    return text;
}

} // namespace model
