// The built editor as a user starts it, seen from outside once its window is painted.
#include "editor_process.h"
#include "support/own_home.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

namespace started_editor_test {

namespace {

// Qt hands a tall fill to its thread pool in slices; each thread it starts for them keeps a
// stack and an allocation arena of its own for the rest of the run.
TEST(StartedEditor, PaintsItsFirstWindowWithOneHelperThreadForFills) {
    testing_support::TempFolder home;
    testing_support::EditorProcess editor(home, QDir::currentPath());
    ASSERT_TRUE(editor.waitForWindows(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor.startedUp(); }, 10000));
    const QStringList threads = editor.threadNames();
    EXPECT_LE(threads.count(QStringLiteral("Thread (pooled)")), 1)
        << threads.join(", ").toStdString();
}

} // namespace

} // namespace started_editor_test
