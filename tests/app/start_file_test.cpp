/*
 * Opens one pair of scheme files through a main window, by a start-up request, a direct call or a
 * drop from outside, and checks the scheme, the result text and the message boxes that follow.
 * Requests such as openAtStartUp() are made before startUp(), which returns with them still
 * pending, so those tests run the event loop until the outcome shows. Drops go through dropOn(),
 * which plays the enter and drop events that Qt would deliver.
 */
#include "app/main_window.h"

#include "support/box_watcher.h"
#include "support/library_folder.h"
#include "support/record_bytes.h"
#include "support/waiting.h"

#include <QApplication>
#include <QLabel>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace start_file_test {

namespace {

using testing_support::RecordBytes;

// A library of one picture and the pair AMP: two elements and a link.
class OpenedFiles : public ::testing::Test {
protected:
    // This body runs once the window member is already built, so the files exist only from here
    // on; each test calls startUp() after it.
    OpenedFiles() {
        library.writeLibrary(1);
        testing_support::writeFileBytes(
            library.file("AMP.ob"),
            RecordBytes().element(100, 100, "p0.bmp").element(300, 200, "p0.bmp"));
        testing_support::writeFileBytes(library.file("AMP.lin"),
                                        RecordBytes().link(200, 0, 0, 1, 2, 1));
    }
    QString file(const char *name) { return QString::fromStdString(library.file(name)); }
    const model::Scheme &scheme() { return window.editor().session().scheme(); }

    // Sends a drag from outside carrying these files to a control, then drops it if taken.
    bool dropOn(const char *control, const QList<QUrl> &files) {
        QWidget *target = window.findChild<QWidget *>(control);
        // The drag events keep only a pointer to this data, so it has to outlive both of them.
        QMimeData data;
        data.setUrls(files);
        QPoint at(50, 50);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        // Qt sends no drop to a widget that refused the enter event, so a refusal ends the drag
        // here.
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        testing_support::handleQueuedEvents(); // a pair dropped opens once the drop is over
        return drop.isAccepted();
    }

    // Members are destroyed in reverse order, so the window goes while the folder and the box
    // watcher still exist.
    testing_support::LibraryFolder library;
    testing_support::BoxWatcher boxes;
    app::MainWindow window;
};

TEST_F(OpenedFiles, AFileOnTheCommandLineOpensAfterTheFirstPaint) {
    // The request names the link file in lower case, yet both files of AMP must load: the result
    // names AMP.ob.
    window.openAtStartUp(file("amp.lin"));
    window.startUp();
    EXPECT_EQ(scheme().ElementCount, 0) << "not before the first paint is shown";
    ASSERT_TRUE(QTest::qWaitFor([&] { return scheme().ElementCount == 2; }, 2000));
    EXPECT_EQ(scheme().LinkCount, 1);
    EXPECT_EQ(window.editor().session().location().SchemeName, "AMP.");
    // Element 2 is at (300, 200), so this reads x = 283 on its row.
    EXPECT_EQ(window.editor().canvas().bitmap().pixel(300 - 17, 200), platform::Black) << "drawn";
    EXPECT_EQ(window.editor().session().lastResult(), "Opened AMP.ob: 2 elements, 1 link");
    EXPECT_TRUE(boxes.seen.isEmpty());
}

// The start's own result shows in the status strip after the first paint; a file opened then
// tells its own.
TEST_F(OpenedFiles, TheStartsResultShowsAfterTheFirstPaint) {
    window.tellAtStartUp("Started elsewhere");
    window.startUp();
    EXPECT_EQ(window.editor().session().lastResult(), "");
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return window.editor().session().lastResult() == "Started elsewhere"; }, 2000));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return window.findChild<QLabel *>("resultStatus")->text() == "Started elsewhere"; },
        2000));
    // A direct call opens the file before it returns, so its result is read without waiting.
    window.editor().openSchemeFile(file("amp.lin"));
    EXPECT_EQ(window.editor().session().lastResult(), "Opened AMP.ob: 2 elements, 1 link");
}

TEST_F(OpenedFiles, AMissingFileOnTheCommandLineShowsTheOpenErrorAndGoesOn) {
    window.openAtStartUp(file("none.ob"));
    window.startUp();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !boxes.seen.isEmpty(); }, 2000));
    EXPECT_EQ(boxes.seen, QStringList{"File not found."});
    EXPECT_EQ(scheme().ElementCount, 0);
    EXPECT_EQ(window.editor().canvas().bitmap().pixel(200, 200), platform::White) << "painted";
    EXPECT_EQ(window.editor().palette().library().LibraryCount, 1) << "the library was read first";
}

TEST_F(OpenedFiles, ADroppedPairFileOpensItsPair) {
    window.startUp();
    for (const char *control : {"canvas", "palette", "client"}) {
        SCOPED_TRACE(control);
        window.editor().run("newAction");
        EXPECT_TRUE(dropOn(control, {QUrl::fromLocalFile(file("amp.OB"))}));
        EXPECT_EQ(scheme().ElementCount, 2);
        EXPECT_EQ(scheme().Elements[2].X, 300);
    }
    // Each drop after the first opens over the emptied scheme, so Open asks first.
    EXPECT_EQ(boxes.seen, QStringList(2, "Save changes to AMP.ob?"));
}

TEST_F(OpenedFiles, OtherDropsFromOutsideAreRefused) {
    window.startUp();
    window.editor().run("newAction");
    testing_support::writeFileBytes(library.file("notes.txt"), "x");
    // In turn: another file type, two files at once even though they form a pair, an address that
    // is not a local file, and no file at all.
    const QList<QUrl> refused[] = {
        {QUrl::fromLocalFile(file("notes.txt"))},
        {QUrl::fromLocalFile(file("AMP.ob")), QUrl::fromLocalFile(file("AMP.lin"))},
        {QUrl("https://example.org/AMP.ob")},
        {},
    };
    for (const QList<QUrl> &urls : refused)
        for (const char *control : {"canvas", "palette"})
            EXPECT_FALSE(dropOn(control, urls)) << control;
    // dropOn() returns false for a refused enter and for a refused drop alike, so the scheme
    // itself is checked as well.
    EXPECT_EQ(scheme().ElementCount, 0) << "nothing placed, nothing opened";
}

} // namespace

} // namespace start_file_test
