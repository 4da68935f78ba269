/*
 * Shows the preferences dialog and applies a new language at once. Picking an item runs choose(),
 * which stores the choice's key and then switches the running translations. The dialog answers a
 * LanguageChange event by setting its texts again through showTexts(), which the constructor also
 * uses for the first texts. The combo box holds its items in the order of ChoiceTexts, and
 * showTexts() relies on that order.
 */
#include "app/preferences_dialog.h"

#include "app/language.h"
#include "app/settings.h"
#include "app/shortcut_editor.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

namespace app {

namespace {

struct ChoiceText {
    LanguageChoice choice;
    const char *text;
};

// Each language is named in itself, so that one can find one's own in any of them.
const ChoiceText ChoiceTexts[] = {
    {LanguageChoice::System, QT_TRANSLATE_NOOP("Preferences", "System")},
    {LanguageChoice::English, "English"},
    {LanguageChoice::Russian, "Русский"},
    {LanguageChoice::AsWritten, QT_TRANSLATE_NOOP("Preferences", "As written")},
};

// translate() gives back the source text when it finds no translation, so a language's own name
// can pass through here too.
QString preferencesText(const char *text) {
    return QCoreApplication::translate("Preferences", text);
}

void choose(LanguageChoice choice) {
    settings::setLanguage(choiceKey(choice));
    runTranslations().use(resolveLanguage(choice, QProcessEnvironment::systemEnvironment()));
}

class PreferencesDialog : public QDialog {
public:
    explicit PreferencesDialog(QWidget *parent)
        : QDialog(parent), language_(new QComboBox(this)), label_(new QLabel(this)),
          shortcuts_(new ShortcutEditor(parent, this)), shortcutsLabel_(new QLabel(this)),
          buttons_(new QDialogButtonBox(QDialogButtonBox::Close, this)) {
        setObjectName("preferencesDialog");
        language_->setObjectName("languageChoice");
        // The buddy makes the "&" in "&Language:" work: its shortcut moves the focus to the combo
        // box.
        label_->setBuddy(language_);
        auto *form = new QFormLayout(this);
        form->addRow(label_, language_);
        form->addRow(shortcutsLabel_);
        form->addRow(shortcuts_);
        form->addRow(buttons_);
        // Items start without text and carry the choice as a number; showTexts() names them below.
        for (const ChoiceText &c : ChoiceTexts)
            language_->addItem(QString(), int(c.choice));
        language_->setCurrentIndex(language_->findData(int(choiceFromKey(settings::language()))));
        showTexts();
        connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
        // activated comes from the user's choice and not from setCurrentIndex(), so opening the
        // dialog stores nothing.
        connect(language_, &QComboBox::activated, this,
                [this](int index) { choose(LanguageChoice(language_->itemData(index).toInt())); });
    }

protected:
    void changeEvent(QEvent *event) override {
        if (event->type() == QEvent::LanguageChange)
            showTexts();
        QDialog::changeEvent(event);
    }

private:
    void showTexts() {
        setWindowTitle(preferencesText(QT_TRANSLATE_NOOP("Preferences", "Preferences")));
        label_->setText(preferencesText(QT_TRANSLATE_NOOP("Preferences", "&Language:")));
        // Item i takes its text from row i of the table, so the box must hold no other items and
        // stay unsorted.
        for (int i = 0; i < language_->count(); ++i)
            language_->setItemText(i, preferencesText(ChoiceTexts[i].text));
        shortcutsLabel_->setText(
            preferencesText(QT_TRANSLATE_NOOP("Preferences", "Keyboard shortcuts:")));
        shortcuts_->showTexts();
        buttons_->button(QDialogButtonBox::Close)
            ->setText(preferencesText(QT_TRANSLATE_NOOP("Preferences", "Close")));
    }

    QComboBox *language_;
    QLabel *label_;
    ShortcutEditor *shortcuts_;
    QLabel *shortcutsLabel_;
    QDialogButtonBox *buttons_;
};

} // namespace

void showPreferences(QWidget *parent) {
    PreferencesDialog dialog(parent);
    // exec() returns when the dialog is closed, so the dialog can live on the stack.
    dialog.exec();
}

} // namespace app
