/*
 * Checks the preview pane of the Open dialog: the counts, the verdict and the drawing it gives for
 * the selected file. The fixture writes good and damaged pairs into a temporary folder and makes
 * it the working directory, so that the pictures named in the pairs are found. The dialog is
 * modal, so each test hands its steps to inOpenDialog, which runs them from inside the dialog's
 * own event loop and then cancels it. The steps select a file and read the pane at once through
 * shownIn, without waiting, so the pane has to be up to date as soon as the selection changes.
 */
#include "app/main_window.h"

#include "support/pixels.h"
#include "support/record_bytes.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace open_preview_test {

namespace {

using testing_support::RecordBytes;
using testing_support::TempFolder;

// The colour of a.bmp as written in SetUp, with full opacity added, as QImage::pixel returns it.
constexpr QRgb BluePixel = 0xFF3366CC;
// Expected in the drawing's top right corner when a pair can be drawn but does not open; a pair
// that opens has white there.
constexpr QRgb MarkPixel = 0xFFE02020;

struct Shown {
    QString counts;
    QString verdict;
    QImage drawing;
};

// What the preview pane of an Open dialog shows.
Shown shownIn(QFileDialog &dialog) {
    auto *pane = dialog.findChild<QWidget *>("openPreview");
    if (!pane)
        return {};
    return {pane->findChild<QLabel *>("previewCounts")->text(),
            pane->findChild<QLabel *>("previewVerdict")->text(),
            pane->findChild<QLabel *>("previewDrawing")->pixmap().toImage()};
}

struct Case {
    const char *what;
    QString select; // how the user picks the file: a click in the list or the typed name
    bool typed;
    QString counts;
    QString verdict; // its first line
    QString problem; // a line of the verdict; empty when none
    // When false the image must be null, and the corner is not looked at.
    bool drawn;
    QRgb corner; // the drawing's top right pixel
};

// The picture of the good pair's elements is found in the working directory, as on the canvas.
const Case Cases[] = {
    {"a good pair", "GOOD.ob", false, "2 elements, 1 link", "Opens cleanly.", "", true, 0xFFFFFFFF},
    {"the same pair by its links file, typed", "good.LIN", true, "2 elements, 1 link",
     "Opens cleanly.", "", true, 0xFFFFFFFF},
    {"links to an element that is not there", "HALF.ob", false, "2 elements, 0 links",
     "Does not open:", "HALF.lin: Range check error", true, MarkPixel},
    {"no links file", "LONE.ob", false, "1 element, 0 links",
     "Does not open:", "LONE.lin: File not found", true, MarkPixel},
    {"not a scheme", "JUNK.ob", false, "", "Does not open:", "JUNK.ob: Range check error", false,
     0},
    {"a picture missing", "GAP.ob", false, "1 element, 0 links", "Opens, but:", "none.bmp", true,
     0xFFFFFFFF},
};

class OpenPreview : public testing::Test {
protected:
    // The window is a member and already exists here; only the later lookups of pictures use the
    // new working directory.
    void SetUp() override {
        previous = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(folder.path()));
        testing_support::writeBmp(folder.file("a.bmp"), 32, 32, 0x3366CC);
        std::string two = RecordBytes().element(100, 100, "a.bmp").element(300, 200, "a.bmp");
        write("GOOD.ob", two);
        write("GOOD.lin", RecordBytes().link(200, 0, 0, 1, 2, 1));
        write("HALF.ob", two);
        // Differs from the good links file only in naming element 9, while HALF.ob holds two
        // elements.
        write("HALF.lin", RecordBytes().link(200, 0, 0, 1, 9, 1));
        write("LONE.ob", RecordBytes().element(100, 100, "a.bmp"));
        // 1260 bytes of 'x', with an empty links file beside it so that the elements file is the
        // one reported.
        write("JUNK.ob", std::string(60 * 21, 'x'));
        write("JUNK.lin", "");
        write("GAP.ob", RecordBytes().element(100, 100, "none.bmp"));
        // Empty but present: the pair then has 0 links, whereas LONE, without the file, is refused
        // as "File not found".
        write("GAP.lin", "");
        write("notes.txt", "not a scheme");
    }
    // The working directory is put back before the temporary folder is destroyed with the fixture.
    void TearDown() override { QDir::setCurrent(previous); }
    void write(const std::string &name, const std::string &bytes) const {
        testing_support::writeFileBytes(folder.file(name), bytes);
    }
    // Opens the Open dialog of the window, acts in it once it shows, then cancels it.
    void inOpenDialog(const std::function<void(QFileDialog &)> &act) {
        // Queued before openFileName is called, because that call returns only after the dialog
        // closes. The timer fires once the dialog's event loop runs.
        QTimer::singleShot(0, [act] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog) {
                ADD_FAILURE() << "no dialog";
                return;
            }
            act(*dialog);
            // Ends the dialog's loop, which lets openFileName return. An ASSERT that fails inside
            // act leaves only act, so the dialog is still closed.
            dialog->reject();
        });
        window.openFileName({});
    }

    TempFolder folder;
    QString previous;
    app::MainWindow window;
};

TEST_F(OpenPreview, ShowsTheSelectedPairsDrawingCountsAndProblems) {
    // One dialog serves all the rows, so each row also checks that nothing of the previous
    // selection stays in the pane.
    inOpenDialog([&](QFileDialog &dialog) {
        dialog.setDirectory(QString::fromStdString(folder.path()));
        auto *name = dialog.findChild<QLineEdit *>("fileNameEdit");
        for (const Case &c : Cases) {
            if (c.typed) {
                // Typed keys are added to what the field holds, so the name of the row before is
                // removed first.
                name->clear();
                QTest::keyClicks(name, c.select);
            } else {
                dialog.selectFile(c.select);
            }
            Shown shown = shownIn(dialog);
            EXPECT_EQ(shown.counts, c.counts) << c.what;
            QStringList lines = shown.verdict.split('\n');
            EXPECT_EQ(lines.value(0), c.verdict) << c.what;
            if (!c.problem.isEmpty()) {
                // The problem must be on the second line. The size is tested first, as a verdict
                // of one line has no lines[1].
                EXPECT_TRUE(lines.size() > 1 && lines[1].contains(c.problem))
                    << c.what << ": " << shown.verdict.toStdString();
            }
            EXPECT_EQ(!shown.drawing.isNull(), c.drawn) << c.what;
            // A null image has no pixels to read.
            if (!c.drawn)
                continue;
            EXPECT_EQ(shown.drawing.pixel(shown.drawing.width() - 1, 0), c.corner) << c.what;
        }
    });
}

TEST_F(OpenPreview, TheDrawingIsThePairsPicturesAndFollowsTheSelection) {
    inOpenDialog([&](QFileDialog &dialog) {
        dialog.setDirectory(QString::fromStdString(folder.path()));
        dialog.selectFile("LONE.ob");
        QImage lone = shownIn(dialog).drawing;
        // One element: its frame and margin, 42 pixels square, enlarged four times.
        ASSERT_EQ(lone.size(), QSize(168, 168));
        // The middle of the enlarged image: 84 / 4 = 21, half of 42, which falls inside the
        // element's picture.
        EXPECT_EQ(lone.pixel(84, 84), BluePixel);
        dialog.selectFile("GOOD.ob");
        // Two elements set apart need a larger area than one, so the same size would mean that the
        // old drawing had stayed.
        EXPECT_NE(shownIn(dialog).drawing.size(), lone.size());
        dialog.selectFile("notes.txt"); // a file that names no pair
        // The pair's name is made from the selected one: the base in capitals, the ending replaced
        // by ".ob".
        EXPECT_TRUE(shownIn(dialog).verdict.contains("NOTES.ob: File not found"))
            << shownIn(dialog).verdict.toStdString();
        dialog.selectFile("NEW.ob"); // typed, and not there: nothing to show yet
        EXPECT_EQ(shownIn(dialog).verdict, "");
    });
}

} // namespace

} // namespace open_preview_test
