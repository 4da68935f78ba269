#include <QGuiApplication>

#include "support/runtime_folder.h"

#include <gtest/gtest.h>

// The tests of the layers below the window run headless unless a display is asked for; fonts
// and images need an application, widgets do not.
int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The texts under test are as written: the programs' messages follow the locale, so the
    // tests, and the programs they start, run in the C locale whatever the developer's is.
    qputenv("LC_ALL", "C.UTF-8");
    testing_support::RuntimeFolder runtime;
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
