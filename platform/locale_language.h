#pragma once

#include <QProcessEnvironment>
#include <QString>

class QTranslator;

namespace platform {

// The language a program speaks. As written is the program's own texts exactly, partly
// Russian and partly English; the other two translate every text into one language.
enum class Language { AsWritten, English, Russian };

// The locale that decides the messages' language: LC_ALL, else LC_MESSAGES, else LANG.
QString messagesLocale(const QProcessEnvironment &environment);

// "ru…" speaks Russian, "C" and "POSIX" (or no locale) speak as written, any other English.
Language languageOfLocale(const QString &locale);

// "en", "ru", or empty for as written: the ending of the translation files.
QString languageCode(Language language);

// The translations installed beside the program whose executable is at programPath:
// <bin>/../share/scheme-editor/translations, in the build tree as in the installed one.
QString translationsFolder(const QString &programPath);

// The translation set's file ("scheme-editor" gives scheme-editor_ru.qm) for the language
// of this process's locale, read once from beside the running program; null when the
// locale needs none or the file is not there.
const QTranslator *localeTranslator(const QString &set);

// The text's translation in context by the set's locale translator; the text itself when
// there is none. A text with %n is given its count, and "(s)" in an untranslated one reads
// "s" for any count but one ("%n record(s)": "1 record", "3 records").
QString localeText(const QString &set, const char *context, const char *source, int count = -1);

} // namespace platform
