// The built editor as a user starts it, seen from outside once its window is painted.
#include "editor_process.h"
#include "support/own_home.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace started_editor_test {

namespace {

class StartedEditor : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(editor.waitForWindows(1));
        ASSERT_TRUE(QTest::qWaitFor([&] { return editor.startedUp(); }, 10000));
    }

    testing_support::TempFolder home;
    testing_support::EditorProcess editor{home, QDir::currentPath()};
};

// Qt hands a tall fill to its thread pool in slices; each thread it starts for them keeps a
// stack and an allocation arena of its own for the rest of the run.
TEST_F(StartedEditor, PaintsItsFirstWindowWithOneHelperThreadForFills) {
    const QStringList threads = editor.threadNames();
    EXPECT_LE(threads.count(QStringLiteral("Thread (pooled)")), 1)
        << threads.join(", ").toStdString();
}

// Qt's SVG and print libraries come with the first export, copy or print.
TEST_F(StartedEditor, HasNotLoadedTheSvgAndPrintLibraries) {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(editor.pid()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    EXPECT_TRUE(mapped.contains("libQt6Widgets")) << "the maps are the editor's";
    for (const char *library : {"libQt6Svg", "libQt6PrintSupport", "scheme-output"})
        EXPECT_FALSE(mapped.contains(library)) << library;
}

} // namespace

} // namespace started_editor_test
