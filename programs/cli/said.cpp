/*
 * Finds messages in the locale's language and puts words into them. The English text is itself the
 * key of the lookup, so translation comes first and the placeholders are filled afterwards; a
 * translation may therefore place %1 and %2 in another order. Messages of the run time arrive as
 * finished text, so runTimeMessage recognises them by their beginning and translates only that
 * part.
 */
#include "cli/said.h"

#include "platform/locale_language.h"

#include <QCoreApplication>

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace cli {

namespace {

constexpr const char *TranslationSet = "scheme-programs";
constexpr const char *Context = "Programs";

// The run time's messages, as the reading and writing of files raise them.
constexpr const char *RunTimeMessages[] = {
    QT_TRANSLATE_NOOP("Programs", "File not found"),
    QT_TRANSLATE_NOOP("Programs", "File access denied"),
    QT_TRANSLATE_NOOP("Programs", "Invalid filename"),
    QT_TRANSLATE_NOOP("Programs", "Too many open files"),
    QT_TRANSLATE_NOOP("Programs", "Disk full"),
    QT_TRANSLATE_NOOP("Programs", "Read beyond end of file"),
    QT_TRANSLATE_NOOP("Programs", "File is in use by another program"),
    QT_TRANSLATE_NOOP("Programs", "Range check error"),
    QT_TRANSLATE_NOOP("Programs", "Integer overflow"),
    QT_TRANSLATE_NOOP("Programs", "Division by zero"),
    QT_TRANSLATE_NOOP("Programs", "Out of memory"),
    QT_TRANSLATE_NOOP("Programs", "Bitmap image is not valid"),
    QT_TRANSLATE_NOOP("Programs", "Cannot open file"),
    QT_TRANSLATE_NOOP("Programs", "already exists (--force replaces it)"),
};

constexpr std::string_view IoErrorStart = "I/O error ";

} // namespace

QString said(const char *text) {
    return platform::localeText(TranslationSet, Context, text);
}

namespace {

// A placeholder is one digit long, so "%12" is word 1 followed by "2". One with no word to match,
// such as "%3" with two words, stays in the text as written.
std::string filled(const std::string &translated, const std::vector<std::string> &words) {
    std::string message;
    for (std::size_t i = 0; i < translated.size(); ++i) {
        const char next = i + 1 < translated.size() ? translated[i + 1] : '\0';
        const std::size_t word = std::size_t(next - '1');
        if (translated[i] == '%' && next >= '1' && next <= '9' && word < words.size()) {
            message += words[word];
            ++i;
        } else {
            message += translated[i];
        }
    }
    return message;
}

} // namespace

std::string saidText(const char *text, const std::vector<std::string> &words) {
    return filled(said(text).toStdString(), words);
}

std::string counted(long long count, const char *phrase, const std::vector<std::string> &words) {
    // Counts past an int's range do not occur: the files are far smaller.
    const int shown = int(std::clamp<long long>(count, 0, INT32_MAX));
    QString text = platform::localeText(TranslationSet, Context, phrase, shown);
    // The mark is settled before the words go in, so a word that itself holds "[s]" keeps it.
    text.replace("[s]", shown == 1 ? "s" : "");
    return filled(text.toStdString(), words);
}

std::string runTimeMessage(std::string_view message) {
    if (message.starts_with(IoErrorStart))
        return saidText(QT_TRANSLATE_NOOP("Programs", "I/O error %1"),
                        {std::string(message.substr(IoErrorStart.size()))});
    for (const char *known : RunTimeMessages) {
        const std::string_view head = known;
        // The known text must end where the message ends or where a character that is no letter or
        // digit follows: "Disk full: a.ob" is translated up to the colon and keeps ": a.ob", while
        // "Disk fuller" is left alone. The cast is needed because isalnum is undefined for
        // negative values, which bytes of UTF-8 text can be as plain char.
        if (message.starts_with(head) &&
            (message.size() == head.size() ||
             !std::isalnum(static_cast<unsigned char>(message[head.size()]))))
            return said(known).toStdString() + std::string(message.substr(head.size()));
    }
    return std::string(message);
}

QString notAFolder(const QString &name) {
    return said(QT_TRANSLATE_NOOP("Programs", "%1: not a folder")).arg(name);
}

QString runTimeMessage(const QString &message) {
    return QString::fromStdString(runTimeMessage(message.toStdString()));
}

} // namespace cli
