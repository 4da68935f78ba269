// Access keys on the menus: each text gets the first letter not taken by an earlier sibling, a
// '&' of its own shows as written, in every language, and Alt with a menu's letter opens it.
#include "app/language.h"
#include "app/main_window.h"
#include "app/mnemonics.h"

#include "support/library_folder.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mnemonics_test {

namespace {

using app::Language;

// One call of withMnemonic: the plain text, the letters already taken written as one string, and
// the text expected back.
struct MarkCase {
    const char *text;
    const char *used;
    const char *marked;
};

TEST(MnemonicsTest, EachTextTakesItsFirstFreeLetter) {
    // In "Print Preview…" with p, r, i, t and n taken, the whole first word and the next "Pr" are
    // passed over, so the key is the first 'e'. A capital matches a taken small letter, digits
    // serve as keys too, and a text with nothing free, such as "12", comes back without a mark.
    const MarkCase cases[] = {
        {"File", "", "&File"},
        {"Save as…", "s", "S&ave as…"},
        {"Print Preview…", "pritn", "Print Pr&eview…"},
        {"Save & quit", "sav", "Sav&e && quit"},
        {"n1", "", "&n1"},
        {"n2", "n", "n&2"},
        {"12", "12", "12"},
        {"Файл", "", "&Файл"},
        {"Правка", "п", "П&равка"},
        {"aaa", "a", "aaa"},
    };
    for (const MarkCase &c : cases) {
        QSet<QString> used;
        // Goes by QChar after decoding, so a Cyrillic letter of two UTF-8 bytes is still one entry
        // of the set.
        for (const QChar letter : QString::fromUtf8(c.used))
            used.insert(QString(letter));
        EXPECT_EQ(app::withMnemonic(QString::fromUtf8(c.text), used), QString::fromUtf8(c.marked))
            << c.text;
    }
}

// The key letter of a menu text: the one after a single '&'.
QString keyLetter(const QString &text) {
    // Stops one short of the end, as a final '&' has no letter after it. "&Undo && redo" gives
    // "U"; "Save && quit" gives an empty string.
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (text[i] == QLatin1Char('&')) {
            if (text[i + 1] != QLatin1Char('&'))
                return text[i + 1].toUpper();
            // Steps over the second '&' of a pair, which would otherwise be taken for a mark on
            // the character after it.
            ++i;
        }
    return QString();
}

class MnemonicsWindowTest : public ::testing::Test {
protected:
    MnemonicsWindowTest() { library.writeLibrary(3); }
    ~MnemonicsWindowTest() override { app::runTranslations().use(Language::AsWritten); }
    testing_support::LibraryFolder library;

    // Every menu of the window with its items, the bar's titles first.
    static QList<QList<QAction *>> menus(app::MainWindow &window) {
        // The titles form a list of their own because they share one bar and must differ among
        // themselves. Each title is expected to have a menu: the loop uses it without a check.
        QList<QList<QAction *>> all{window.menuBar()->actions()};
        for (QAction *top : window.menuBar()->actions())
            all << top->menu()->actions();
        // The canvas menu does not hang from the bar, so it is found by its object name.
        all << window.findChild<QMenu *>("canvasMenu")->actions();
        return all;
    }
};

// Switches the language under one living window, so it also checks that texts already on the menus
// get new keys.
TEST_F(MnemonicsWindowTest, EveryMenuItemHasAKeyOfItsOwnInEveryLanguage) {
    app::MainWindow window;
    for (Language language : {Language::AsWritten, Language::English, Language::Russian}) {
        ASSERT_TRUE(app::runTranslations().use(language));
        QApplication::processEvents();
        for (const QList<QAction *> &items : menus(window)) {
            // Starts empty for each menu: two menus may use the same letter, two items of one menu
            // may not.
            QSet<QString> keys;
            for (QAction *item : items) {
                if (item->isSeparator())
                    continue;
                const QString key = keyLetter(item->text());
                // In a long menu an item may find every letter of its text taken.
                if (key.isEmpty()) {
                    for (const QChar c : item->text())
                        EXPECT_TRUE(!c.isLetterOrNumber() || keys.contains(QString(c).toUpper()))
                            << item->text().toStdString() << " " << int(language);
                    continue;
                }
                EXPECT_FALSE(keys.contains(key))
                    << item->text().toStdString() << " " << int(language);
                keys.insert(key);
            }
        }
    }
}

TEST_F(MnemonicsWindowTest, AChangedItemTextKeepsAKey) {
    app::MainWindow window;
    QAction *undo = window.findChild<QAction *>("undoAction");
    // The text is set without a mark and read back at once, with no event loop between, so the key
    // must be in place when setText returns. The second text gets U again: an item's own former
    // key does not block it.
    undo->setText("Undo move");
    EXPECT_EQ(undo->text(), "&Undo move");
    undo->setText("Undo & redo");
    EXPECT_EQ(undo->text(), "&Undo && redo");
}

// The items' texts in menu order, the index of the one to change, and what all of them show
// afterwards. A null newText changes the item's state instead of its text.
struct SiblingCase {
    std::vector<const char *> texts;
    int changed;
    const char *newText;
    std::vector<const char *> marked;
};

// A kept menu gives its items new keys when one item's text changes, and keeps them when an
// item only changes its state.
TEST(MnemonicsTest, AChangedTextMovesTheKeysOfTheItemsAfterIt) {
    // In the third row Print becomes "Open again": O belongs to Open, so it takes p, and Paste,
    // finding P taken, has 'a'. In the second row the new "Save" takes S from the item after it,
    // and Select falls back to 'e'.
    const SiblingCase cases[] = {
        {{"Save", "Select"}, 0, "Export", {"&Export", "&Select"}},
        {{"Export", "Select"}, 0, "Save", {"&Save", "S&elect"}},
        {{"Open", "Print", "Paste"}, 1, "Open again", {"&Open", "O&pen again", "P&aste"}},
        {{"Undo", "Redo"}, 1, "Undo", {"&Undo", "U&ndo"}},
        {{"Cut", "Copy"}, 0, nullptr, {"&Cut", "C&opy"}},
    };
    for (const SiblingCase &c : cases) {
        QMenu menu;
        for (const char *text : c.texts)
            menu.addAction(QString::fromUtf8(text));
        // Called once, before the change. The texts are read later with no further call, so it has
        // to follow the changes by itself.
        app::keepMnemonics(&menu);
        QAction *changed = menu.actions().at(c.changed);
        if (c.newText) {
            changed->setText(QString::fromUtf8(c.newText));
        } else {
            // These calls make an action report a change just as a new text does, yet the marks
            // must come out as they were.
            changed->setEnabled(false);
            changed->setCheckable(true);
            changed->setChecked(true);
        }
        std::vector<std::string> shown;
        for (QAction *item : menu.actions())
            shown.push_back(item->text().toStdString());
        EXPECT_EQ(shown, std::vector<std::string>(c.marked.begin(), c.marked.end()))
            << c.texts.front() << " " << c.changed;
    }
}

TEST_F(MnemonicsWindowTest, AltWithAMenusLetterOpensIt) {
    app::MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Shortcuts go to the active window, so it is activated before the key is sent.
    window.activateWindow();
    QMenu *file = window.findChild<QMenu *>("fileMenu");
    QTest::keyClick(&window, Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return file->isVisible(); }, 2000));
    // An open popup menu takes the keyboard and mouse, so it is closed before the test ends.
    file->close();
}

} // namespace

} // namespace mnemonics_test
