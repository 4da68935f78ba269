/*
 * Opens the real export dialog, print dialog and print preview and answers them as a user would.
 * These dialogs block the caller while they run an event loop of their own, so the answers are set
 * up on timers before the call that opens them. runDialog handles the export dialog with one
 * callback, while PrintAnswers polls for print dialogs and works through a list of steps. The
 * tests then compare the returned choice or outcome with the files in the fixture's temporary
 * folder.
 */
#include "app/export_dialogs.h"
#include "platform/output_module.h"
#include "platform/run_error.h"

#include "support/pixels.h"
#include "support/record_bytes.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace export_dialogs_test {

namespace {

using platform::ExportChoice;
using testing_support::TempFolder;

// The filter numbers in the tests are positions in this list, so its order matters: 0 is PNG, 1 is
// SVG and 2 is PDF.
const QStringList Filters{"PNG image (*.png)", "SVG drawing (*.svg)", "PDF document (*.pdf)"};

// Runs the export dialog and acts on it as a user would, once it is open.
std::optional<ExportChoice> runDialog(const QString &suggested, ExportChoice initial,
                                      const std::function<void(QFileDialog &)> &act) {
    // Queued before the dialog opens, because chooseExportFile returns only once it has closed.
    // The timer fires inside the dialog's event loop, when it is the active modal widget.
    QTimer::singleShot(0, [act] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "no dialog";
            return;
        }
        act(*dialog);
    });
    return app::chooseExportFile(nullptr, suggested, Filters, initial);
}

QLineEdit *nameOf(QFileDialog &dialog) {
    // The object name belongs to Qt's own widget dialog, so the lookup depends on that dialog
    // being used and not the platform's native one.
    return dialog.findChild<QLineEdit *>("fileNameEdit");
}

// Chooses a filter in the "Files of type" list with the arrow keys, as a user would.
void chooseFilter(QFileDialog &dialog, int filter) {
    auto *types = dialog.findChild<QComboBox *>("fileTypeCombo");
    // ASSERT leaves only this helper; the calling test goes on.
    ASSERT_NE(types, nullptr);
    // The index is read again after each key, so the loops work from any starting filter: going
    // from 0 to 2 takes two Down keys and no Up.
    while (types->currentIndex() < filter)
        QTest::keyClick(types, Qt::Key_Down);
    while (types->currentIndex() > filter)
        QTest::keyClick(types, Qt::Key_Up);
}

class ExportDialog : public testing::Test {
protected:
    TempFolder folder;
    QString at(const char *name) const { return QString::fromStdString(folder.file(name)); }
};

TEST_F(ExportDialog, OffersTheSuggestedNameAndTheInitialFilterAndScale) {
    QString shown;
    QString filter;
    QString scale;
    // The initial choice is an empty name, filter 1 and scale 4. What the dialog shows is copied
    // out inside the callback, since the dialog is there only while runDialog runs.
    auto choice = runDialog(at("AMP.svg"), {{}, 1, 4}, [&](QFileDialog &dialog) {
        shown = nameOf(dialog)->text();
        filter = dialog.selectedNameFilter();
        scale = dialog.findChild<QComboBox *>("exportScale")->currentText();
        QTest::keyClick(nameOf(dialog), Qt::Key_Return);
    });
    // The field shows the bare name, while the choice returned below carries the full path.
    EXPECT_EQ(shown.toStdString(), "AMP.svg");
    EXPECT_EQ(filter.toStdString(), Filters[1].toStdString());
    EXPECT_EQ(scale.toStdString(), "4×");
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->fileName.toStdString(), at("AMP.svg").toStdString());
    EXPECT_EQ(choice->filter, 1);
    EXPECT_EQ(choice->scale, 4);
}

// The name's ending follows the filter; the scale applies to PNG only.
TEST_F(ExportDialog, AnotherFilterChangesTheEndingOfTheName) {
    bool scaleEnabled = true;
    auto choice = runDialog(at("AMP.png"), {{}, 0, 2}, [&](QFileDialog &dialog) {
        chooseFilter(dialog, 2);
        scaleEnabled = dialog.findChild<QComboBox *>("exportScale")->isEnabled();
        QTest::keyClick(nameOf(dialog), Qt::Key_Return);
    });
    EXPECT_FALSE(scaleEnabled);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->fileName.toStdString(), at("AMP.pdf").toStdString());
    EXPECT_EQ(choice->filter, 2);
}

TEST_F(ExportDialog, ANameTypedWithoutAnEndingGetsTheFiltersOne) {
    auto choice = runDialog(at("AMP.png"), {{}, 0, 1}, [&](QFileDialog &dialog) {
        chooseFilter(dialog, 1);
        // The whole suggested name is replaced, so the .svg in the result can only come from the
        // chosen filter.
        nameOf(dialog)->clear();
        QTest::keyClicks(nameOf(dialog), "drawing");
        QTest::keyClick(nameOf(dialog), Qt::Key_Return);
    });
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->fileName.toStdString(), at("drawing.svg").toStdString());
}

// Choosing a file that is there asks first; No goes back to the dialog, Escape cancels it.
TEST_F(ExportDialog, AsksBeforeAnExistingFileAndCancelsOnEscape) {
    testing_support::writeFileBytes(folder.file("AMP.png"), "old");
    QString question;
    auto choice = runDialog(at("AMP.png"), {{}, 0, 1}, [&](QFileDialog &dialog) {
        // Return, pressed last in this callback, opens the question in a nested event loop, so its
        // answer has to be queued first. Once the question is answered, a second timer sends
        // Escape to the dialog itself.
        QTimer::singleShot(0, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                question = box->text();
                QTest::keyClick(box, Qt::Key_Escape); // No
            }
            QTimer::singleShot(0, [&dialog] { QTest::keyClick(nameOf(dialog), Qt::Key_Escape); });
        });
        QTest::keyClick(nameOf(dialog), Qt::Key_Return);
    });
    // The text stays empty if no question box came up, so this also checks that one was asked.
    EXPECT_TRUE(question.contains("already exists")) << question.toStdString();
    EXPECT_FALSE(choice);
    EXPECT_EQ(testing_support::fileBytes(folder.file("AMP.png")), "old");
}

// Answers the print preview and the print dialog as they open, with the steps given in order:
// "print" or "close" for the preview, "accept", "cancel" or "to file" for the print dialog (the
// last chooses Print to File (PDF), notes the file offered, and accepts).
class PrintAnswers {
public:
    // Must be constructed before the call that opens a dialog, as the timer does its work from
    // within that dialog's event loop.
    explicit PrintAnswers(std::deque<QString> steps) : steps_(std::move(steps)) {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
        timer_.start();
    }
    // Tests check this at the end: a step left over means that an expected dialog never opened.
    bool allTaken() const { return steps_.empty(); }
    const QString &offeredFile() const { return offeredFile_; }

private:
    // Spends one step on each dialog newly found on top. With no modal dialog, no steps left, or a
    // dialog answered already, it does nothing and waits for the next tick.
    void look() {
        QWidget *modal = QApplication::activeModalWidget();
        if (steps_.empty() || !modal || modal == answered_)
            return;
        const QString step = steps_.front();
        steps_.pop_front();
        // The timer can fire again while the same dialog is still up; remembering it keeps the
        // next step for the next dialog.
        answered_ = modal;
        if (auto *dialog = qobject_cast<QPrintDialog *>(modal)) {
            if (step == "to file") {
                auto *printers = dialog->findChild<QComboBox *>("printers");
                // The file entry is taken to be the last in the list. It is chosen before the name
                // is read, so that the name noted is the one offered for printing to a file.
                printers->setCurrentIndex(printers->count() - 1);
                offeredFile_ = dialog->findChild<QLineEdit *>("filename")->text();
            }
            // accept() itself: the dialog's OK button would refuse an unwritable file first.
            step == "cancel" ? dialog->reject() : dialog->accept();
        } else if (auto *preview = qobject_cast<QPrintPreviewDialog *>(modal)) {
            if (step == "close") {
                preview->reject();
                return;
            }
            // The preview may be answered again once its print dialog has closed.
            QTimer::singleShot(0, modal, [this] { answered_ = nullptr; });
            // The action is triggered through the event queue, so look() has returned before the
            // print dialog starts its own loop and the timer can go on to answer that dialog.
            for (QAction *action : preview->findChildren<QAction *>())
                if (action->text() == "Print")
                    QMetaObject::invokeMethod(action, &QAction::trigger, Qt::QueuedConnection);
        }
    }

    std::deque<QString> steps_;
    QString offeredFile_;
    // Used only for comparison and never dereferenced, so it does no harm that the dialog may be
    // gone by then.
    QWidget *answered_ = nullptr;
    QTimer timer_;
};

using platform::PrintOutcome;

// The steps must match the dialogs that open one for one, as both a missing and an unused step
// would show. With writable false the output path is one that cannot be created.
struct PrintCase {
    const char *what;
    bool preview;
    std::deque<QString> steps;
    bool writable;
    PrintOutcome outcome;
};

// Cancelling the print dialog leads back to the preview, so that case needs a third step, "close".
// The cases that accept from the preview end after two.
const PrintCase PrintCases[] = {
    {"print dialog cancelled", false, {"cancel"}, true, PrintOutcome::Cancelled},
    {"print dialog accepted", false, {"accept"}, true, PrintOutcome::Printed},
    {"printer cannot start", false, {"accept"}, false, PrintOutcome::Failed},
    {"preview closed", true, {"close"}, true, PrintOutcome::Cancelled},
    {"print from the preview cancelled",
     true,
     {"print", "cancel", "close"},
     true,
     PrintOutcome::Cancelled},
    {"printed from the preview", true, {"print", "accept"}, true, PrintOutcome::Printed},
    {"preview's printer cannot start", true, {"print", "accept"}, false, PrintOutcome::Failed},
};

// Printing says it printed only when the page went to the printer.
TEST_F(ExportDialog, PrintingTellsWhetherThePageWasPrinted) {
    testing_support::writeFileBytes(folder.file("blocker"), "a file, not a folder");
    for (const PrintCase &test : PrintCases) {
        SCOPED_TRACE(test.what);
        // "blocker" is a regular file, so no path below it can be created, whatever permissions
        // the user running the test has.
        const QString output = test.writable ? at("page.pdf") : at("blocker") + "/page.pdf";
        // Several cases share one output path, and the file's size is the evidence of printing, so
        // the page of an earlier case must go first.
        QFile::remove(output);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(output);
        int paintings = 0;
        auto paint = [&paintings](QPainter &painter, const QRectF &page) {
            ++paintings;
            painter.drawRect(page.adjusted(10, 10, -10, -10));
        };
        PrintAnswers answers(test.steps);
        const PrintOutcome outcome =
            platform::outputModule().printOnPrinter(nullptr, printer, paint, test.preview);
        EXPECT_EQ(outcome, test.outcome);
        EXPECT_TRUE(answers.allTaken());
        // A file that does not exist has size 0 here, so cancelled and failed runs need no
        // separate check.
        EXPECT_EQ(QFileInfo(output).size() > 0, outcome == PrintOutcome::Printed);
        // A preview paints in order to show the page, even if nothing is printed in the end.
        // Without one, painting happens only when the page is printed.
        EXPECT_EQ(paintings > 0, test.preview || outcome == PrintOutcome::Printed);
    }
}

// Printing to a file, from the print dialog or from the print preview's, offers the file
// given and writes the page there.
TEST_F(ExportDialog, PrintingToAFileOffersTheGivenFile) {
    for (bool preview : {false, true}) {
        SCOPED_TRACE(preview ? "preview" : "print dialog");
        // Each round has its own file name, so the file found at the end cannot be left from the
        // round before.
        const QString pdf = at(preview ? "PREVIEW.pdf" : "AMP.pdf");
        PrintAnswers answers(preview ? std::deque<QString>{"print", "to file"}
                                     : std::deque<QString>{"to file"});
        const bool printed = app::printPage(
            nullptr, "AMP", pdf,
            [](QPainter &painter, const QRectF &page) { painter.drawRect(page); }, preview);
        EXPECT_TRUE(printed);
        EXPECT_TRUE(answers.allTaken());
        EXPECT_EQ(answers.offeredFile().toStdString(), pdf.toStdString());
        EXPECT_TRUE(QFileInfo::exists(pdf));
    }
}

// A printer that cannot be started is a run-time error of the command that printed.
TEST_F(ExportDialog, APrinterThatCannotStartRaisesTheError) {
    testing_support::writeFileBytes(folder.file("blocker"), "a file, not a folder");
    for (bool preview : {false, true}) {
        SCOPED_TRACE(preview ? "preview" : "print dialog");
        PrintAnswers answers(preview ? std::deque<QString>{"print", "to file"}
                                     : std::deque<QString>{"to file"});
        // The failure has to arrive as an exception. A normal return, whatever its value, reaches
        // ADD_FAILURE and fails the test.
        try {
            app::printPage(
                nullptr, "AMP", at("blocker") + "/AMP.pdf",
                [](QPainter &painter, const QRectF &page) { painter.drawRect(page); }, preview);
            ADD_FAILURE() << "printed";
        } catch (const platform::RunError &error) {
            EXPECT_STREQ(error.what(), "The printer could not be started");
        }
        // Checked after the catch: the error must come after the user accepted the print dialog,
        // not before any dialog opened.
        EXPECT_TRUE(answers.allTaken());
    }
}

} // namespace

} // namespace export_dialogs_test
