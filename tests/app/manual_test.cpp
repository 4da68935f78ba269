// Help > Manual (F1): the manual of the window's language in a window of its own, its pictures
// shown and its links leading to what they name.
#include "app/help_windows.h"
#include "app/language.h"
#include "app/main_window.h"

#include "support/library_folder.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>

#include <gtest/gtest.h>

namespace manual_test {

namespace {

// Filled by linksOf in document order, repeats included. Pictures and links are what the manual
// refers to; anchors are the names a link's fragment can lead to.
struct Found {
    QStringList pictures;
    QStringList links;
    QStringList anchors;
};

// Walks each block of the document and each fragment in it, a fragment being a run of text with
// one format. A link whose text changes format midway is therefore listed once for each run, which
// does no harm to the checks in expectWhole.
Found linksOf(const QTextDocument *document) {
    Found found;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat())
                found.pictures << format.toImageFormat().name();
            if (format.isAnchor()) {
                // An anchor may carry only a name, as the target of a link does. Its empty address
                // is left out, or it would count as a link.
                if (!format.anchorHref().isEmpty())
                    found.links << format.anchorHref();
                found.anchors << format.anchorNames();
            }
        }
    return found;
}

// Opens the manual by F1 or by the menu action and waits for its window. Gives null when no such
// window turns up, so callers assert on the result before using it.
QTextBrowser *openedManual(app::MainWindow &window, bool byKey = true) {
    if (byKey)
        QTest::keyClick(&window, Qt::Key_F1);
    else
        window.findChild<QAction *>("manualAction")->trigger();
    QWidget *manual = nullptr;
    // The window is looked up again at each poll, since it may not exist yet when the key or the
    // action returns.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        manual = window.findChild<QWidget *>("manualWindow");
        return manual && manual->isVisible();
    }));
    return manual ? app::manualBrowser(manual) : nullptr;
}

class ManualTest : public ::testing::Test {
protected:
    ManualTest() { library.writeLibrary(4); }
    // The language belongs to the whole program, not to one window, so a test that switched it
    // would pass it on to the tests after it.
    ~ManualTest() override {
        app::runTranslations().use(app::Language::AsWritten);
    }
    testing_support::LibraryFolder library;
};

// Every picture loads and every link leads somewhere: a heading of the manual, or a file
// installed beside it.
void expectWhole(QTextBrowser *browser) {
    const Found found = linksOf(browser->document());
    // The lower limits keep the loops below from passing on empty lists.
    EXPECT_GE(found.pictures.size(), 7);
    EXPECT_GE(found.links.size(), 10);
    for (const QString &picture : found.pictures)
        EXPECT_FALSE(browser->loadResource(QTextDocument::ImageResource, QUrl(picture)).isNull())
            << picture.toStdString();
    // Links to files are relative to the manual, so they are looked up from its folder and not
    // from the working directory.
    const QString folder = QFileInfo(browser->source().toLocalFile()).absolutePath();
    for (const QString &link : found.links) {
        const QUrl url(link);
        // Web and mail addresses are passed over; the test does not go to the network.
        if (!url.scheme().isEmpty() && url.scheme() != "file")
            continue;
        // A link such as "#the-command-line-programs" has an empty path and the fragment
        // "the-command-line-programs", without the '#', which must be among the anchors. With a
        // path, only the file is checked and a fragment is ignored.
        if (url.path().isEmpty())
            EXPECT_TRUE(found.anchors.contains(url.fragment())) << link.toStdString();
        else
            EXPECT_TRUE(QFileInfo(folder + "/" + url.path()).isFile()) << link.toStdString();
    }
}

TEST_F(ManualTest, F1ShowsTheManualWithItsPicturesAndLinks) {
    app::MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTextBrowser *browser = openedManual(window);
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->source().toLocalFile().endsWith("/share/scheme-editor/doc/manual.md"));
    EXPECT_TRUE(browser->toPlainText().contains("A first scheme"));
    expectWhole(browser);
}

TEST_F(ManualTest, TheRussianWindowShowsTheRussianManual) {
    // Switched before the window is made, so the window is Russian from the start.
    ASSERT_TRUE(app::runTranslations().use(app::Language::Russian));
    app::MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTextBrowser *browser = openedManual(window);
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->source().toLocalFile().endsWith("/manual.ru.md"));
    EXPECT_TRUE(browser->toPlainText().contains(QString::fromUtf8("Первая схема")));
    expectWhole(browser);
}

// A link of the table of contents scrolls to its heading.
TEST_F(ManualTest, TheTableOfContentsLeadsToItsHeadings) {
    app::MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTextBrowser *browser = openedManual(window, false);
    ASSERT_NE(browser, nullptr);
    // As a click on the link does: the link taken from the manual's own place.
    browser->setSource(browser->source().resolved(QUrl("#the-command-line-programs")));
    // A freshly opened manual stands at its top, with the bar at 0, so a value above 0 shows that
    // the view moved.
    EXPECT_TRUE(QTest::qWaitFor([&] { return browser->verticalScrollBar()->value() > 0; }, 2000));
}

} // namespace

} // namespace manual_test
