// The window in each language: in English and Russian every text of the window, its boxes and
// its dialogs is in that language; as written, every text is the program's original one, also
// after another language was used.
#include "app/error_explanation.h"
#include "app/language.h"
#include "app/main_window.h"
#include "app/open_preview.h"
#include "app/phrases.h"
#include "edit/deleting.h"

#include "support/library_folder.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace language_test {

namespace {

// The list is kept by hand, because C++ cannot walk an enum. The collection of window texts and
// the test of distinct step names both loop over it, so a new kind of step goes untested until it
// is added here.
const edit::StepKind EveryStepKind[] = {
    edit::StepKind::Move,    edit::StepKind::Link,    edit::StepKind::Place,
    edit::StepKind::Delete,  edit::StepKind::Reroute, edit::StepKind::New,
    edit::StepKind::Nudge,   edit::StepKind::Align,   edit::StepKind::Distribute,
    edit::StepKind::Paste,   edit::StepKind::Cut,     edit::StepKind::Duplicate,
    edit::StepKind::Restore, edit::StepKind::Reload};

// The menu items and the status strip's results that name a step of this kind.
QStringList stepTexts(edit::StepKind kind) {
    // The phrases are asked for on each call and not kept, so the caller gets the words of the
    // language in use at that moment. Call it after the language has been set.
    return {app::phrases::undo(kind), app::phrases::redo(kind), app::phrases::undone(kind),
            app::phrases::redone(kind)};
}

using app::Language;

// Where a text was seen, and the text.
struct Shown {
    // It is only printed when a check fails and never compared, so its wording may change freely.
    QString where;
    QString text;
};

// Empty texts are dropped, so the list's size counts real texts. A text that is empty in one run
// and filled in another changes the size, which the comparison by index relies on noticing.
void add(QList<Shown> &texts, const QString &where, const QString &text) {
    if (!text.isEmpty())
        texts.append({where, text});
}

// Goes down into submenus by calling itself, and the place grows by each menu's object name: an
// item of the File menu is noted as "menu fileMenu" and its own name. Separators have no text and
// so add nothing.
void addAction(QList<Shown> &texts, const QString &where, const QAction *action) {
    add(texts, where + " " + action->objectName(), action->text());
    // Qt answers with the item's own text when no tooltip was set, so many items appear twice in
    // the list.
    add(texts, where + " " + action->objectName() + " tooltip", action->toolTip());
    add(texts, where + " " + action->objectName() + " status tip", action->statusTip());
    // A menu's title is the text of the action that opens it, so it has been added above before
    // its items follow.
    if (action->menu())
        for (const QAction *item : action->menu()->actions())
            addAction(texts, where + " " + action->menu()->objectName(), item);
}

// Every text a widget and its children show: titles, labels, buttons, items, tooltips.
void addWidgetTexts(QList<Shown> &texts, const QWidget *top) {
    add(texts, top->objectName() + " title", top->windowTitle());
    // findChildren searches all levels below the widget, so nested panels need no recursion here.
    for (const QWidget *w : top->findChildren<QWidget *>()) {
        const QString where = top->objectName() + "/" + w->objectName();
        // Visibility is asked relative to the top widget, so a window that was never shown still
        // yields its texts, while a part hidden on purpose is skipped. Menus count as hidden until
        // they pop up, so they are let through.
        if (!w->isVisibleTo(top) && !qobject_cast<const QMenu *>(w))
            continue;
        add(texts, where + " tooltip", w->toolTip());
        if (auto *button = qobject_cast<const QAbstractButton *>(w))
            add(texts, where, button->text());
        if (auto *label = qobject_cast<const QLabel *>(w))
            add(texts, where, label->text());
        // All the choices are read, not just the current one, since the others are seen as soon as
        // the list drops down.
        if (auto *combo = qobject_cast<const QComboBox *>(w))
            for (int i = 0; i < combo->count(); ++i)
                add(texts, where + " item", combo->itemText(i));
        // A table must have a header item in each column and an item in the first column of each
        // row, because both are used without a null check. The other cells of a row are not
        // collected.
        if (auto *table = qobject_cast<const QTableWidget *>(w)) {
            for (int c = 0; c < table->columnCount(); ++c)
                add(texts, where + " header", table->horizontalHeaderItem(c)->text());
            for (int r = 0; r < table->rowCount(); ++r)
                add(texts, where + " command", table->item(r, 0)->text());
        }
    }
}

// The texts of the next modal window that opens while `open` runs; it is closed.
QList<Shown> textsOfModal(const std::function<void()> &open) {
    // A modal window keeps the call to open() from returning, so its texts are read from a timer
    // that fires inside the window's own event loop. If no modal window appears while open() runs,
    // the list comes back empty.
    QList<Shown> texts;
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        // The timer may fire before the window is up; that tick does nothing and the next one, 20
        // ms later, looks again.
        if (!modal)
            return;
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            add(texts, "box title", box->windowTitle());
            add(texts, "box informative text", box->informativeText());
            // The box's first line is the system's message, kept as it is in every language.
            for (QAbstractButton *button : box->buttons())
                add(texts, "box button", button->text());
            // The main text of an error box would fail the Russian check: of "File not found." the
            // words "File" and "not" would be reported. Boxes with another icon have their main
            // text checked.
            if (box->icon() != QMessageBox::Critical)
                add(texts, "box text", box->text());
            // Ends the box with result 0 without pressing any of its buttons, so that open() can
            // return and the next box can be tried.
            box->done(0);
        } else {
            addWidgetTexts(texts, modal);
            modal->close();
        }
    });
    // The timer has to run before open() is called, as nothing after that call is reached until
    // the modal window is gone.
    timer.start();
    open();
    return texts;
}

// The Open dialog's preview pane beside a pair that opens and a file that does not: its
// counts and its verdict's heading (the lines under it are the system's messages).
QList<Shown> previewTexts() {
    QList<Shown> texts;
    QTemporaryDir folder;
    // Opening for writing is enough to create the two empty files; each temporary QFile closes its
    // file at once.
    for (const char *name : {"EMPTY.ob", "EMPTY.lin"})
        QFile(folder.filePath(name)).open(QIODevice::WriteOnly);
    QFile junk(folder.filePath("JUNK.ob"));
    junk.open(QIODevice::WriteOnly);
    junk.write("7 bytes");
    // Closed before the preview reads it, so that the seven bytes are on disk and not in a buffer.
    junk.close();
    // Each file gets a new preview, so nothing shown for the first can be taken for a text of the
    // second.
    for (const char *name : {"EMPTY.ob", "JUNK.ob"}) {
        app::OpenPreview preview;
        preview.showFile(folder.filePath(name));
        // Both labels are read for both files. One that has nothing to say for a file is empty and
        // add() leaves it out.
        for (const char *label : {"previewCounts", "previewVerdict"})
            add(texts, QString("preview ") + label,
                preview.findChild<QLabel *>(label)->text().section('\n', 0, 0));
        add(texts, "preview drawing",
            preview.findChild<QLabel *>("previewDrawing")->accessibleName());
    }
    return texts;
}

// Every text of the window and of each box and dialog it opens.
QList<Shown> windowTexts(app::MainWindow &window) {
    // The order of collection must stay the same from call to call, because the test of the
    // original texts compares two of these lists by index.
    QList<Shown> texts;
    add(texts, "window title", window.windowTitle());
    texts += previewTexts();
    for (const QAction *menu : window.menuBar()->actions())
        addAction(texts, "menu", menu);
    for (const QAction *action : window.findChild<QMenu *>("canvasMenu")->actions())
        addAction(texts, "canvas menu", action);
    addWidgetTexts(texts, &window);
    const QString folder = QDir::currentPath();
    // DeleteQuestion is the source text, looked up under the context "Messages". Under another
    // context name Qt would find no translation and hand back the source text.
    texts += textsOfModal(
        [&] { window.confirm(QCoreApplication::translate("Messages", edit::DeleteQuestion)); });
    texts += textsOfModal([&] {
        window.showMessage(QCoreApplication::translate("Messages", edit::HasLinksMessage));
    });
    texts += textsOfModal([&] { window.askSaveChanges(app::phrases::saveChanges("AMP.ob")); });
    texts += textsOfModal(
        [&] { window.askRestore(app::phrases::restoreUnsaved("2026-12-22 10:00:00")); });
    // The message is explained without its full stop but shown with one, so the key given to
    // explainError differs from the box's text by that character.
    for (const char *message : {"File not found", "Range check error", "File access denied"})
        texts += textsOfModal([&] {
            window.showError(
                QString(message) + ".",
                app::explainError(message, {app::ErrorScene::Doing::Opening, folder + "/AMP.ob"}));
        });
    // Triggering the action runs its dialog to the end, so the trigger itself serves as the
    // blocking call that the helper expects.
    for (const char *command : {"preferencesAction", "shortcutsAction", "aboutAction"})
        texts += textsOfModal([&] { window.findChild<QAction *>(command)->trigger(); });
    texts +=
        textsOfModal([&] { window.exportFileName(folder + "/AMP.png", app::exportFilters(), {}); });
    // These results are taken straight from the phrases, so the operations themselves need not be
    // carried out. The last two are the forms used when no kind of step is given.
    for (const QString &result :
         {app::phrases::opened("AMP.ob", 5, 4), app::phrases::saved("AMP.ob"),
          app::phrases::exportedPicture("AMP.png", 457, 481), app::phrases::undone(std::nullopt),
          app::phrases::redone(std::nullopt)})
        add(texts, "status result", result);
    // Fourteen kinds with four texts each give up to 56 entries.
    for (edit::StepKind kind : EveryStepKind)
        for (const QString &text : stepTexts(kind))
            add(texts, "undo and redo", text);
    return texts;
}

// One letter of the Unicode block U+0400 to U+04FF is enough, so a single untranslated word in a
// longer English text is found.
bool hasCyrillic(const QString &text) {
    return text.contains(QRegularExpression("[\\x{0400}-\\x{04FF}]"));
}

// Latin words that are names, not English: keys, formats, programs, and the like.
const QStringList LatinNames = {
    "Ctrl",    "Shift",   "Alt", "Del", "Esc", "Page", "Up",      "Down",   "PgUp", "PgDown",
    "Delete",  "Escape",  "PNG", "SVG", "PDF", "BMP",  "Windows", "Qt",     "GNU",  "General",
    "Public",  "License", "DIR", "Bmp", "txt", "ob",   "lin",     "scheme", "tool", "check",
    "salvage", "library", "x",   "y",   "F",   "OK",   "English"};

// The English words left in a Russian text, paths and file names aside.
QStringList englishWords(QString text) {
    // The text as shown: the mark of an access key is no part of a word.
    text.replace("&&", "\x01").remove('&').replace("\x01", "&");
    // Drops each run of characters without spaces that holds a slash or a dot, such as "AMP.ob". A
    // word with a full stop attached goes with it.
    text.remove(QRegularExpression("\\S*[/.]\\S*"));
    text.remove(QRegularExpression("--[a-z-]+"));
    // Keys ("Ctrl+Shift+S", "F1") and names with digits ("n1").
    text.remove(QRegularExpression("\\b(?:[A-Za-z]+\\+)+\\S+"));
    text.remove(QRegularExpression("\\b\\w*\\d\\w*\\b"));
    // Letters in brackets are dropped only at the very end of the text; elsewhere they are checked
    // like other words.
    text.remove(QRegularExpression("\\([A-Za-z]+\\)$"));
    QStringList words;
    QRegularExpressionMatchIterator found = QRegularExpression("[A-Za-z]+").globalMatch(text);
    while (found.hasNext()) {
        QString word = found.next().captured();
        // The comparison is exact and minds the case, which is why both "BMP" and "Bmp" are in the
        // list of names.
        if (!LatinNames.contains(word))
            words << word;
    }
    return words;
}

// The language belongs to the whole program and outlives a test, so the destructor puts it back as
// written. GoogleTest destroys the fixture even after a failed ASSERT, so the next test does not
// inherit Russian or English.
class LanguageTest : public ::testing::Test {
protected:
    LanguageTest() { library.writeLibrary(4); }
    ~LanguageTest() override { app::runTranslations().use(Language::AsWritten); }
    testing_support::LibraryFolder library;
};

TEST_F(LanguageTest, EnglishHasNoRussianText) {
    // The language is set before the window is built, so this covers texts made during
    // construction; a change under an open window is tested further down.
    ASSERT_TRUE(app::runTranslations().use(Language::English));
    app::MainWindow window;
    const QList<Shown> texts = windowTexts(window);
    // Guards against a hollow pass: if the collector found hardly any texts, the loop below would
    // have nothing to fail on.
    EXPECT_GT(texts.size(), 150);
    // Each language is named in itself in the preferences.
    for (const Shown &shown : texts)
        EXPECT_FALSE(hasCyrillic(shown.text) && shown.text != QString::fromUtf8("Русский"))
            << shown.where.toStdString() << ": " << shown.text.toStdString();
    EXPECT_EQ(window.windowTitle(), "Scheme Editor");
    // The capital letter matters: as written the caption is "delete", so this shows the
    // translation in use and not the source text.
    EXPECT_EQ(window.findChild<QAbstractButton *>("deleteButton")->text(), "Delete");
}

TEST_F(LanguageTest, RussianHasNoEnglishWord) {
    ASSERT_TRUE(app::runTranslations().use(Language::Russian));
    app::MainWindow window;
    const QList<Shown> texts = windowTexts(window);
    EXPECT_GT(texts.size(), 150);
    // The words found are joined and compared with nothing, so a failure prints the very words
    // left untranslated.
    for (const Shown &shown : texts)
        EXPECT_EQ(englishWords(shown.text).join(' ').toStdString(), "")
            << shown.where.toStdString() << ": " << shown.text.toStdString();
    // The program's own Russian texts stay exactly as they are.
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Тарвил"));
    EXPECT_EQ(window.findChild<QAction *>("deleteAction")->text(), QString::fromUtf8("&удалить"));
    EXPECT_EQ(QCoreApplication::translate("Messages", edit::DeleteQuestion),
              QString::fromUtf8("Удаляем?"));
    // Russian picks the word's form by the number: 1 линия, 2 элемента, 5 линий. With 0 elements
    // that part is left out altogether.
    EXPECT_EQ(app::phrases::selected(2, 1), QString::fromUtf8("Выделено: 2 элемента, 1 линия"));
    EXPECT_EQ(app::phrases::selected(0, 5), QString::fromUtf8("Выделено: 5 линий"));
}

// Each control's text as the program has always written it, whatever was spoken before.
TEST_F(LanguageTest, AsWrittenIsTheOriginalTextAfterAnyLanguage) {
    app::MainWindow window;
    const QList<Shown> before = windowTexts(window);
    // AsWritten has to come last, since the second collection is compared with texts taken in that
    // language.
    for (Language language : {Language::Russian, Language::English, Language::AsWritten}) {
        ASSERT_TRUE(app::runTranslations().use(language));
        // Qt tells widgets of a new translator by events. Handling them here makes the window
        // really pass through each language instead of jumping to the last.
        QApplication::processEvents();
    }
    const QList<Shown> after = windowTexts(window);
    // Stops the test when the sizes differ, as the loop below uses one index for both lists.
    ASSERT_EQ(after.size(), before.size());
    for (qsizetype i = 0; i < before.size(); ++i)
        EXPECT_EQ(after[i].text, before[i].text) << after[i].where.toStdString();
    struct Caption {
        const char *name;
        const char *text;
    } captions[] = {{"newButton", "New"},        {"openButton", "Open"}, {"saveButton", "Save"},
                    {"saveAsButton", "Save as"}, {"moveButton", "Move"}, {"addButton", "Add"},
                    {"deleteButton", "delete"}};
    for (const Caption &c : captions)
        EXPECT_EQ(window.findChild<QAbstractButton *>(c.name)->text(), c.text);
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Тарвил"));
    // The button's place must come back along with its caption, even if a longer caption had
    // changed the layout in between.
    EXPECT_EQ(window.findChild<QAbstractButton *>("saveAsButton")->geometry(),
              QRect(136, 40, 49, 25));
}

// A language chosen while the window is open changes every text at once.
TEST_F(LanguageTest, AnotherLanguageTakesEffectAtOnce) {
    app::MainWindow window;
    ASSERT_TRUE(app::runTranslations().use(Language::Russian));
    // The window learns of the change through events, so the test lets them run for up to two
    // seconds. Once this title has changed, the checks after it no longer wait.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return window.findChild<QMenu *>("fileMenu")->title() == QString::fromUtf8("&Файл");
        },
        2000));
    EXPECT_EQ(window.findChild<QAbstractButton *>("saveAsButton")->text(),
              QString::fromUtf8("Сохранить как"));
    // The status strip's hint of the same mode too, and the zoom whole in its field.
    auto *hint = window.findChild<QLabel *>("modeStatus");
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->text().startsWith(QString::fromUtf8("Двигать")))
        << hint->text().toStdString();
    auto *zoom = window.findChild<QLabel *>("zoomStatus");
    ASSERT_NE(zoom, nullptr);
    // The text's width in the label's own font must fit the label, or the zoom would be cut off.
    EXPECT_LE(zoom->fontMetrics().horizontalAdvance(zoom->text()), zoom->width());
    ASSERT_TRUE(app::runTranslations().use(Language::English));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.windowTitle() == "Scheme Editor"; }, 2000));
    // No step has been made, so the item shows its plain form, without the name of a step.
    EXPECT_EQ(window.findChild<QAction *>("undoAction")->text(), "&Undo");
}

struct LocaleCase {
    const char *locale;
    Language language;
};

TEST_F(LanguageTest, EveryStepKindIsNamedInItsOwnWords) {
    for (Language language : {Language::AsWritten, Language::English, Language::Russian}) {
        ASSERT_TRUE(app::runTranslations().use(language));
        // The set starts empty for each language, since the same text may well serve in two
        // languages.
        QSet<QString> seen;
        for (edit::StepKind kind : EveryStepKind)
            for (const QString &text : stepTexts(kind)) {
                // Undo, redo and both results share one set, so the texts must differ between
                // these four uses as well as between kinds.
                EXPECT_FALSE(seen.contains(text))
                    << text.toStdString() << " names two kinds of step";
                seen.insert(text);
            }
        // The forms without a kind must not read like the text of some particular step.
        for (const QString &plain :
             {app::phrases::undone(std::nullopt), app::phrases::redone(std::nullopt)})
            EXPECT_FALSE(seen.contains(plain)) << plain.toStdString();
    }
}

TEST(LanguageOfLocale, FollowsTheMessagesLocale) {
    // The language part must be exactly "ru", alone or before an underscore. "rus" stands here
    // because a mere test for the first two letters would wrongly make it Russian.
    const LocaleCase cases[] = {
        {"", Language::AsWritten},          {"C", Language::AsWritten},
        {"C.UTF-8", Language::AsWritten},   {"POSIX", Language::AsWritten},
        {"ru_RU.UTF-8", Language::Russian}, {"ru", Language::Russian},
        {"ru_UA", Language::Russian},       {"en_US.UTF-8", Language::English},
        {"de_DE", Language::English},       {"rus", Language::English},
    };
    for (const LocaleCase &c : cases)
        EXPECT_EQ(app::languageOfLocale(c.locale), c.language) << c.locale;
    // The environment is built by hand, so the settings of the machine running the test play no
    // part.
    QProcessEnvironment environment;
    environment.insert("LANG", "en_GB.UTF-8");
    environment.insert("LC_MESSAGES", "ru_RU.UTF-8");
    // LC_MESSAGES wins over LANG, which asks for English here. LC_ALL, added next, wins over both.
    EXPECT_EQ(app::resolveLanguage(app::LanguageChoice::System, environment), Language::Russian);
    environment.insert("LC_ALL", "C");
    EXPECT_EQ(app::resolveLanguage(app::LanguageChoice::System, environment), Language::AsWritten);
    // An explicit choice does not look at the locale: LC_ALL is still "C", yet the answer is
    // English.
    EXPECT_EQ(app::resolveLanguage(app::LanguageChoice::English, environment), Language::English);
}

} // namespace

} // namespace language_test
