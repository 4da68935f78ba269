#pragma once

#include "app/main_window.h"
#include "support/library_folder.h"

#include <QTest>

#include <gtest/gtest.h>

namespace testing_support {

// Shows the window and waits until it is on the screen and its start-up has read the library.
inline void showStartedUp(app::MainWindow &window) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return window.editor().palette().library().LibraryCount > 0;
    })) << "the start-up has read the library";
}

// The main window over a library folder that is the working directory while the test runs.
// A fixture writes the library it needs, then shows the window.
class ShownWindowTest : public ::testing::Test {
protected:
    void show() { showStartedUp(window); }
    QWidget *control(const char *name) { return window.findChild<QWidget *>(name); }

    LibraryFolder library;
    app::MainWindow window;
};

} // namespace testing_support
