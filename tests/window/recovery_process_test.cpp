// The built editor as separate processes on the virtual screen, each in a home of its own: one
// is killed with a change unsaved, and the next one started brings it back.
#include "editor_process.h"
#include "support/own_home.h"
#include "support/pixels.h"
#include "support/record_bytes.h"

#include "render/palette_painter.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace recovery_process_test {

namespace {

using testing_support::EditorProcess;
using testing_support::TempFolder;
using testing_support::xdotoolOutput;

class RecoveryProcess : public ::testing::Test {
protected:
    RecoveryProcess() {
        // The window tests run in the sample library's folder.
        QDir samples(QDir::currentPath());
        for (const QString &name : samples.entryList({"*.bmp", "Bmp.txt"}, QDir::Files))
            QFile::copy(samples.filePath(name), library + "/" + name);
    }

    QString recoveryFile(qint64 pid, const char *ending) const {
        return QString::fromStdString(home.file("XDG_STATE_HOME")) +
               QStringLiteral("/scheme-editor/recovery/P%1.%2").arg(pid).arg(ending);
    }
    std::string pair(qint64 pid) const {
        return testing_support::fileBytes(recoveryFile(pid, "ob").toStdString()) + "|" +
               testing_support::fileBytes(recoveryFile(pid, "lin").toStdString());
    }
    int recoveryFiles() const {
        return QDir(QString::fromStdString(home.file("XDG_STATE_HOME")) + "/scheme-editor/recovery")
            .entryList(QDir::Files | QDir::Hidden)
            .size();
    }

    // A picture from the first palette cell onto the canvas.
    static void placeOne(const EditorProcess &editor) {
        const QPoint client = editor.clientOrigin();
        QPoint from = client + QPoint(24 + 26, 80 + 26), to = client + QPoint(280 + 150, 72 + 150);
        QStringList script = {"mousemove",
                              "--sync",
                              QString::number(from.x()),
                              QString::number(from.y()),
                              "mousedown",
                              "1",
                              "sleep",
                              "0.1"};
        for (int i = 1; i <= 12; ++i) {
            QPoint p = from + (to - from) * i / 12;
            script << "mousemove" << QString::number(p.x()) << QString::number(p.y()) << "sleep"
                   << "0.03";
        }
        script << "mouseup"
               << "1";
        xdotoolOutput(script);
    }

    TempFolder home;
    TempFolder libraryFolder;
    QString library = QString::fromStdString(libraryFolder.path());
};

TEST_F(RecoveryProcess, AKilledEditorsChangeComesBackInTheNextOne) {
    auto first = std::make_unique<EditorProcess>(home, library);
    ASSERT_TRUE(first->waitForWindows(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return first->startedUp(); }, 10000));
    placeOne(*first);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QFile::exists(recoveryFile(first->pid(), "txt")); }, 2000))
        << "written within two seconds of the change";
    const std::string unsaved = pair(first->pid());
    first->kill();

    // Yes: restored, and kept as the new editor's own recovery, byte for byte.
    EditorProcess second(home, library);
    ASSERT_TRUE(second.waitForWindows(2)) << "the question";
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.boxHasTheKeys(); }, 5000));
    xdotoolOutput({"key", "Return"});
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QFile::exists(recoveryFile(second.pid(), "txt")); }, 3000));
    EXPECT_EQ(pair(second.pid()), unsaved);
    EXPECT_EQ(recoveryFiles(), 3) << "the killed editor's files are gone";
    second.kill();

    // No: removed; the third editor then quits cleanly without a question.
    EditorProcess third(home, library);
    ASSERT_TRUE(third.waitForWindows(2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return third.boxHasTheKeys(); }, 5000));
    xdotoolOutput({"key", "n"});
    ASSERT_TRUE(third.waitForWindows(1));
    EXPECT_TRUE(QTest::qWaitFor([&] { return recoveryFiles() == 0; }, 3000));
    // Without a window manager the focus comes back to the window with a click into it.
    const QPoint free = third.clientOrigin() + QPoint(700, 20);
    xdotoolOutput({"mousemove", "--sync", QString::number(free.x()), QString::number(free.y()),
                   "click", "1", "sleep", "0.3", "key", "ctrl+q"});
    EXPECT_TRUE(third.endsCleanly());
}

// A running editor's copy is not offered to another one started beside it.
TEST_F(RecoveryProcess, ALiveEditorsCopyIsNotOffered) {
    EditorProcess first(home, library);
    ASSERT_TRUE(first.waitForWindows(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.startedUp(); }, 10000));
    placeOne(first);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QFile::exists(recoveryFile(first.pid(), "txt")); }, 2000));
    // The second opens the demo scheme named on its command line once the question of
    // recovery is settled: with the scheme on the screen, a question would be showing.
    EditorProcess second(home, library, {QDir::current().filePath("demo.lin")});
    ASSERT_TRUE(second.waitForWindows(1));
    auto demoShown = [&] {
        return second.onScreen({280 + 100 - 17, 72 + 104}) == QColor(Qt::black) &&
               second.onScreen({280 + 384 - 17, 72 + 336}) == QColor(Qt::black) &&
               second.onScreen({280 + 250, 72 + 30}) == QColor(Qt::white);
    };
    ASSERT_TRUE(QTest::qWaitFor(demoShown, 10000));
    EXPECT_EQ(second.windows(), 1) << "no question";
    EXPECT_EQ(recoveryFiles(), 3);
}

} // namespace

} // namespace recovery_process_test
