#include "app/main_window.h"
#include "app/recent_schemes.h"
#include "app/settings.h"

#include "support/box_watcher.h"
#include "support/library_folder.h"

#include <QAction>
#include <QFileDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace settings_test {

namespace {

using testing_support::LibraryFolder;

// Each test has its own empty configuration folder, so every window here starts as a first
// run does and remembers only what an earlier window of the same test left.
class Remembered : public ::testing::Test {
protected:
    Remembered() { library.writeLibrary(1); }
    QString file(const std::string &name) { return QString::fromStdString(library.file(name)); }
    QStringList recentItems(app::MainWindow &window) {
        QStringList items;
        // The file as shown, without the mark of its access key.
        for (QAction *item : window.findChild<QMenu *>("recentMenu")->actions())
            items << item->text().replace("&&", "\x01").remove('&').replace("\x01", "&");
        return items;
    }
    // Saves an empty scheme as the pair of name, in the library folder.
    void saveAs(app::MainWindow &window, const QString &name) {
        QTimer::singleShot(0, [name] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialogFolders << dialog->directory().absolutePath();
            auto *edit = dialog->findChild<QLineEdit *>("fileNameEdit");
            edit->setText(name);
            QTest::keyClick(edit, Qt::Key_Return);
        });
        window.editor().run("saveAsAction");
    }

    LibraryFolder library;
    static inline QStringList dialogFolders;
};

TEST_F(Remembered, TheGridsCheckMark) {
    {
        app::MainWindow first;
        first.startUp();
        EXPECT_FALSE(first.gridChecked()) << "clear at the first run";
        first.findChild<QAction *>("viewGridAction")->trigger();
    }
    app::MainWindow second;
    second.startUp();
    EXPECT_TRUE(second.gridChecked());
    EXPECT_EQ(second.editor().canvas().bitmap().pixel(8, 8), platform::Black)
        << "drawn at start-up";
}

// Start-up reads its settings through one opening of the file: each setting reads what it
// holds, whichever was read before it, and what is written meanwhile is there for the next run.
TEST_F(Remembered, ThroughOneReadingAtStartUp) {
    app::settings::setGrid(true);
    app::settings::setShortcut("newAction", "Ctrl+Shift+N");
    {
        app::settings::OneReading startUp;
        app::MainWindow window;
        window.startUp();
        EXPECT_TRUE(window.gridChecked()) << "read after the shortcuts";
        EXPECT_EQ(window.findChild<QAction *>("newAction")->shortcut(),
                  QKeySequence("Ctrl+Shift+N"));
        window.findChild<QAction *>("viewGridAction")->trigger();
    }
    app::MainWindow next;
    next.startUp();
    EXPECT_FALSE(next.gridChecked());
}

TEST_F(Remembered, TheFolderTheDialogsLastUsed) {
    QDir(file("")).mkdir("sub");
    dialogFolders.clear();
    {
        app::MainWindow first;
        saveAs(first, file("sub/amp.sch"));
        ASSERT_TRUE(QFile::exists(file("sub/AMP.ob")));
    }
    app::MainWindow second;
    saveAs(second, file("sub/two.sch"));
    ASSERT_EQ(dialogFolders.size(), 2);
    EXPECT_EQ(dialogFolders[1], QFileInfo(file("sub")).absoluteFilePath());
}

TEST_F(Remembered, TheLastEightSchemesNewestFirst) {
    app::MainWindow window;
    for (int i = 1; i <= 9; ++i)
        saveAs(window, file(QString("s%1.sch").arg(i).toStdString()));
    QStringList expected;
    for (int i = 9; i >= 2; --i)
        expected << file(QString("S%1.ob").arg(i).toStdString());
    EXPECT_EQ(recentItems(window), expected);

    // Opening one again brings it first; a new window shows the same list.
    window.editor().openSchemeFile(file("S5.ob"));
    expected.removeAll(file("S5.ob"));
    expected.prepend(file("S5.ob"));
    EXPECT_EQ(recentItems(window), expected);
    app::MainWindow next;
    EXPECT_EQ(recentItems(next), expected);
}

TEST_F(Remembered, AGoneSchemeLeavesTheListWithTheOpenError) {
    testing_support::BoxWatcher boxes;
    app::MainWindow window;
    saveAs(window, file("keep.sch"));
    saveAs(window, file("gone.sch"));
    QFile::remove(file("GONE.ob"));
    QFile::remove(file("GONE.lin"));
    auto items = window.findChild<QMenu *>("recentMenu")->actions();
    ASSERT_EQ(items.size(), 2);
    items[0]->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !boxes.seen.isEmpty(); }, 2000));
    EXPECT_EQ(boxes.seen, QStringList{"File not found."});
    EXPECT_EQ(recentItems(window), QStringList{file("KEEP.ob")});
    window.findChild<QMenu *>("recentMenu")->actions()[0]->trigger();
    EXPECT_EQ(window.editor().session().lastResult(), "Opened KEEP.ob: 0 elements, 0 links");
}

TEST(RecentSchemes, KeepsEightDistinctFilesNewestFirst) {
    struct Case {
        QStringList before;
        QString added;
        QStringList after;
    } cases[] = {
        {{}, "a", {"a"}},
        {{"a", "b"}, "c", {"c", "a", "b"}},
        {{"a", "b", "c"}, "b", {"b", "a", "c"}},
        {{"1", "2", "3", "4", "5", "6", "7", "8"}, "9", {"9", "1", "2", "3", "4", "5", "6", "7"}},
        {{"1", "2", "3", "4", "5", "6", "7", "8"}, "8", {"8", "1", "2", "3", "4", "5", "6", "7"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(app::withRecentScheme(c.before, c.added), c.after) << c.added.toStdString();
}

} // namespace

} // namespace settings_test
