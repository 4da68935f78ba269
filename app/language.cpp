/*
 * Turns the remembered language choice into a language and keeps the matching translators
 * installed in the application. A choice of System is settled by the locale in the environment,
 * the others directly. One Translations object serves the whole run, and currentLanguage reports
 * what its last use achieved, not what was asked for.
 */
#include "app/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace app {

Language resolveLanguage(LanguageChoice choice, const QProcessEnvironment &environment) {
    switch (choice) {
    case LanguageChoice::English:
        return Language::English;
    case LanguageChoice::Russian:
        return Language::Russian;
    case LanguageChoice::AsWritten:
        return Language::AsWritten;
    case LanguageChoice::System:
        break;
    }
    return languageOfLocale(messagesLocale(environment));
}

QString choiceKey(LanguageChoice choice) {
    switch (choice) {
    case LanguageChoice::English:
        return "en";
    case LanguageChoice::Russian:
        return "ru";
    case LanguageChoice::AsWritten:
        return "as-written";
    case LanguageChoice::System:
        break;
    }
    return "system";
}

// Compares against choiceKey, so the names are spelt in one place. The match is exact: "ru" is
// Russian, while "RU" or an empty key is System.
LanguageChoice choiceFromKey(const QString &key) {
    for (LanguageChoice choice :
         {LanguageChoice::English, LanguageChoice::Russian, LanguageChoice::AsWritten})
        if (key == choiceKey(choice))
            return choice;
    return LanguageChoice::System;
}

Translations::Translations(QString folder) : folder_(std::move(folder)) {}

// Qt's translators take themselves out of the application that is left, if any.
Translations::~Translations() = default;

void Translations::removeAll() {
    for (std::unique_ptr<QTranslator> *translator : {&program_, &qt_})
        if (*translator) {
            // The application holds only a plain pointer, so the translator is taken out before it
            // is deleted.
            QCoreApplication::removeTranslator(translator->get());
            translator->reset();
        }
}

bool Translations::use(Language language) {
    // The old language goes before the new one is tried, so a failed load leaves the texts as
    // written, not in the former language.
    removeAll();
    language_ = Language::AsWritten;
    const QString code = languageCode(language);
    if (code.isEmpty()) {
        // Removing the translators alone tells no window when none was installed.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
        return true;
    }
    auto program = std::make_unique<QTranslator>();
    if (!program->load("scheme-editor_" + code, folder_))
        return false;
    // Qt's own boxes and dialogs ("Cancel", the file dialog) in the same language; English
    // needs none.
    if (language == Language::Russian) {
        auto qt = std::make_unique<QTranslator>();
        // Qt's file may be missing without failing the change: only Qt's own dialogs then stay
        // untranslated.
        if (qt->load("qtbase_" + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt.get());
            qt_ = std::move(qt);
        }
    }
    QCoreApplication::installTranslator(program.get());
    program_ = std::move(program);
    language_ = language;
    return true;
}

Translations &runTranslations() {
    // Made at the first call, which must come after the application object exists, since the
    // program's path is asked of it.
    static Translations translations(translationsFolder(QCoreApplication::applicationFilePath()));
    return translations;
}

Language currentLanguage() {
    return runTranslations().language();
}

} // namespace app
