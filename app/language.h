#pragma once

#include "platform/locale_language.h"

#include <QProcessEnvironment>
#include <QString>

#include <memory>

class QTranslator;

namespace app {

using platform::Language;
using platform::languageCode;
using platform::languageOfLocale;
using platform::messagesLocale;
using platform::translationsFolder;

// What the preferences hold: a language, or the desktop's.
enum class LanguageChoice { System, English, Russian, AsWritten };

Language resolveLanguage(LanguageChoice choice, const QProcessEnvironment &environment);

// The short name a choice is remembered by, and back; an unknown name is System.
QString choiceKey(LanguageChoice choice);
LanguageChoice choiceFromKey(const QString &key);

// The translators of the program and of Qt's own dialogs, for one language at a time. Using
// another language replaces them, and every window is told to show its texts again.
class Translations {
public:
    explicit Translations(QString folder);
    ~Translations();

    // False when the program's translation file for the language cannot be loaded; the
    // window then speaks as written.
    bool use(Language language);
    Language language() const { return language_; }

private:
    void removeAll();

    QString folder_;
    Language language_ = Language::AsWritten;
    std::unique_ptr<QTranslator> program_;
    std::unique_ptr<QTranslator> qt_;
};

// The translations of this run, from the folder beside the running program; as written until
// a language is used.
Translations &runTranslations();

// The language the window speaks now: as written unless the run's translations say otherwise.
Language currentLanguage();

} // namespace app
