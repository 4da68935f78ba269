/*
 * Finds the translation for the process's locale and looks texts up in it. The environment gives a
 * locale name, the name a language, and the language the ending of the file to load. Where that
 * yields no translator, or the translator has no text, localeText falls back to the source text.
 */
#include "platform/locale_language.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QTranslator>

#include <memory>
#include <mutex>

namespace platform {

QString messagesLocale(const QProcessEnvironment &environment) {
    // An empty variable counts as unset, so the next name is tried.
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (QString value = environment.value(name); !value.isEmpty())
            return value;
    return {};
}

Language languageOfLocale(const QString &locale) {
    // "C.UTF-8" is the C locale with another character set.
    const QString name = locale.section('.', 0, 0).section('@', 0, 0);
    if (name.isEmpty() || name == "C" || name == "POSIX")
        return Language::AsWritten;
    // "ru_RU.UTF-8" has been cut to "ru_RU" here; the underscore keeps longer codes that merely
    // begin with "ru" out.
    if (name == "ru" || name.startsWith("ru_"))
        return Language::Russian;
    return Language::English;
}

QString languageCode(Language language) {
    switch (language) {
    case Language::English:
        return "en";
    case Language::Russian:
        return "ru";
    case Language::AsWritten:
        break;
    }
    return {};
}

QString translationsFolder(const QString &programPath) {
    return QDir::cleanPath(QFileInfo(programPath).absolutePath() +
                           "/../share/scheme-editor/translations");
}

namespace {

// Read before any application object exists, so the running program is found from /proc.
std::unique_ptr<QTranslator> loadLocaleTranslator(const QString &set) {
    const QString code =
        languageCode(languageOfLocale(messagesLocale(QProcessEnvironment::systemEnvironment())));
    auto translator = std::make_unique<QTranslator>();
    // The link is resolved first, since the translations folder is relative to the real
    // executable, not to /proc/self.
    const QString program = QFileInfo("/proc/self/exe").canonicalFilePath();
    if (code.isEmpty() || !translator->load(set + "_" + code, translationsFolder(program)))
        return nullptr;
    return translator;
}

// "(s)" of an English source text, for a count.
QString englishPlural(QString text, int count) {
    return text.replace("(s)", count == 1 ? "" : "s");
}

} // namespace

const QTranslator *localeTranslator(const QString &set) {
    // The drawing threads of scheme-render ask too.
    static std::mutex guard;
    // A failed load is kept as null, so it is not tried again. Entries are never removed, which
    // keeps the returned pointers valid after the lock is released.
    static QHash<QString, std::shared_ptr<QTranslator>> loaded;
    std::lock_guard<std::mutex> lock(guard);
    auto found = loaded.find(set);
    if (found == loaded.end())
        found = loaded.insert(set, std::shared_ptr<QTranslator>(loadLocaleTranslator(set)));
    return found->get();
}

QString localeText(const QString &set, const char *context, const char *source, int count) {
    QString text;
    if (const QTranslator *translator = localeTranslator(set))
        text = translator->translate(context, source, nullptr, count);
    if (text.isEmpty())
        text = count >= 0 ? englishPlural(QString::fromUtf8(source), count)
                          : QString::fromUtf8(source);
    // The translator picks the plural form by count but leaves %n in place, so the number goes in
    // here for translated and untranslated texts alike.
    return count >= 0 ? text.replace("%n", QString::number(count)) : text;
}

} // namespace platform
