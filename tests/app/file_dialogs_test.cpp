#include "app/main_window.h"

#include "support/editor_probe.h"
#include "support/pixels.h"
#include "support/record_bytes.h"
#include "support/scheme_building.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace file_dialogs_test {

namespace {

using testing_support::TempFolder;

void answer(QFileDialog *dialog, const QString &folder, const QString &typed) {
    auto *edit = dialog->findChild<QLineEdit *>("fileNameEdit");
    if (typed.isEmpty()) {
        QTest::keyClick(edit, Qt::Key_Escape);
        return;
    }
    dialog->setDirectory(folder);
    edit->clear();
    QTest::keyClicks(edit, typed);
    QTest::keyClick(edit, Qt::Key_Return);
}

// Answers the next file dialog as a user would: goes to the folder, types the name and presses
// Enter, or presses Escape when there is no name. A question box before it, when expected, gets
// the key of the given answer. Any other box that opens (a question before overwriting, an
// error) fails the test and is closed, so that the test never waits for it.
QTimer *poll = nullptr;

void answerNextDialog(const QString &folder, const QString &typed = {},
                      std::optional<Qt::Key> question = std::nullopt) {
    delete poll;
    poll = new QTimer(qApp);
    QObject::connect(
        poll, &QTimer::timeout,
        [folder, typed, question, answered = false, asked = QPointer<QMessageBox>()]() mutable {
            QWidget *modal = QApplication::activeModalWidget();
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (dialog && !answered) {
                answered = true;
                answer(dialog, folder, typed);
            } else if (box && question) {
                QTest::keyClick(box, *question);
                question.reset();
                asked = box; // its button is clicked a moment later
            } else if (modal && modal != asked) {
                ADD_FAILURE() << "an unexpected box: " << modal->metaObject()->className();
                modal->close();
            }
        });
    poll->start(10);
}

class FileDialogs : public testing::Test {
protected:
    // The watch ends with the test, so that it answers no box of a later test.
    ~FileDialogs() override {
        delete poll;
        poll = nullptr;
    }

    TempFolder folder;
    app::MainWindow window;
    QString started = QDir::currentPath();

    QString here = QString::fromStdString(folder.path());
    QString at(const char *name) const { return QString::fromStdString(folder.file(name)); }
    void click(const char *button) {
        QTest::mouseClick(window.findChild<QPushButton *>(button), Qt::LeftButton);
    }
};

// The open dialog takes the name of a file that is not there; neither dialog moves the
// working directory, against which relative picture names resolve.
TEST_F(FileDialogs, TakeATypedNameAndLeaveTheWorkingDirectory) {
    answerNextDialog(here, "new.ob");
    EXPECT_EQ(window.openFileName({}), at("new.ob"));
    EXPECT_EQ(QDir::currentPath(), started);
    testing_support::writeFileBytes(folder.file("old.ob"), "x");
    answerNextDialog(here, "old.ob"); // no question before overwriting
    EXPECT_EQ(window.saveFileName({}), at("old.ob"));
    EXPECT_EQ(QDir::currentPath(), started);
}

TEST_F(FileDialogs, CancelledGiveNoName) {
    answerNextDialog(here);
    EXPECT_EQ(window.openFileName({}), std::nullopt);
    answerNextDialog(here);
    EXPECT_EQ(window.saveFileName({}), std::nullopt);
}

// Save as, New and Open through the buttons and the real dialogs bring the scheme back.
TEST_F(FileDialogs, SaveAsNewAndOpenThroughTheWindow) {
    std::string picture = folder.file("p.bmp");
    testing_support::writeBmp(picture, 32, 32, 0x0000FF);
    app::EditorProbe(window.editor())
        .replaceScheme(testing_support::makeScheme({{64, 72, picture.c_str()}}, {{1, 1, 2, 0}}));
    const model::Scheme &shown = window.editor().session().scheme();
    std::string elements = testing_support::RecordBytes().element(64, 72, picture);
    answerNextDialog(here, "drawing"); // a name without a dot names the pair DRAWING
    click("saveAsButton");
    EXPECT_EQ(testing_support::fileBytes(folder.file("DRAWING.ob")), elements);
    EXPECT_EQ(testing_support::fileBytes(folder.file("DRAWING.lin")).size(), 16u);
    click("newButton");
    EXPECT_EQ(shown.ElementCount, 0);
    answerNextDialog(here, "DRAWING.ob", Qt::Key_D); // Discard the emptied scheme
    click("openButton");
    EXPECT_EQ(shown.ElementCount, 1);
    EXPECT_EQ(shown.Elements[1].X, 64);
    EXPECT_EQ(shown.LinkCount, 1);
    EXPECT_EQ(window.editor().canvas().bitmap().pixel(64, 72), 0x0000FFu);
    EXPECT_EQ(QDir::currentPath(), started);
}

} // namespace

} // namespace file_dialogs_test
