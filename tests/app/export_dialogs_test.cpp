#include "app/export_dialogs.h"

#include "support/pixels.h"
#include "support/record_bytes.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace export_dialogs_test {

namespace {

using platform::ExportChoice;
using testing_support::TempFolder;

const QStringList Filters{"PNG image (*.png)", "SVG drawing (*.svg)", "PDF document (*.pdf)"};

// Runs the export dialog and acts on it as a user would, once it is open.
std::optional<ExportChoice> runDialog(const QString &suggested, ExportChoice initial,
                                      const std::function<void(QFileDialog &)> &act) {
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
    return dialog.findChild<QLineEdit *>("fileNameEdit");
}

// Chooses a filter in the "Files of type" list with the arrow keys, as a user would.
void chooseFilter(QFileDialog &dialog, int filter) {
    auto *types = dialog.findChild<QComboBox *>("fileTypeCombo");
    ASSERT_NE(types, nullptr);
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
    auto choice = runDialog(at("AMP.svg"), {{}, 1, 4}, [&](QFileDialog &dialog) {
        shown = nameOf(dialog)->text();
        filter = dialog.selectedNameFilter();
        scale = dialog.findChild<QComboBox *>("exportScale")->currentText();
        QTest::keyClick(nameOf(dialog), Qt::Key_Return);
    });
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
        QTimer::singleShot(0, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                question = box->text();
                QTest::keyClick(box, Qt::Key_Escape); // No
            }
            QTimer::singleShot(0, [&dialog] { QTest::keyClick(nameOf(dialog), Qt::Key_Escape); });
        });
        QTest::keyClick(nameOf(dialog), Qt::Key_Return);
    });
    EXPECT_TRUE(question.contains("already exists")) << question.toStdString();
    EXPECT_FALSE(choice);
    EXPECT_EQ(testing_support::fileBytes(folder.file("AMP.png")), "old");
}

} // namespace

} // namespace export_dialogs_test
