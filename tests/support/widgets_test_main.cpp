#include <QApplication>

#include "support/runtime_folder.h"

#include <gtest/gtest.h>

// The window's tests run headless unless a display is asked for; widgets need an application.
int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing_support::RuntimeFolder runtime;
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
