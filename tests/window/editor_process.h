#pragma once

#include "support/own_home.h"
#include "support/pixels.h"

#include <QProcess>
#include <QStringList>
#include <QTest>

namespace testing_support {

// What xdotool prints for these arguments.
inline QString xdotoolOutput(const QStringList &arguments) {
    QProcess process;
    process.start("xdotool", arguments);
    process.waitForFinished(10000);
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The built editor on a library, with HOME and the XDG folders in home, given more arguments
// (the file to open) when asked.
class EditorProcess {
public:
    EditorProcess(const TempFolder &home, const QString &library,
                  const QStringList &more = QStringList()) {
        QProcessEnvironment environment;
        const QProcessEnvironment ours = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"PATH", "DISPLAY", "XAUTHORITY"})
            environment.insert(name, ours.value(name));
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment = testing_support::ownHomeEnvironment(home, environment);
        process_.setProcessEnvironment(environment);
        process_.start(SCHEME_EDITOR_PROGRAM, QStringList{"--library", library} + more);
        process_.waitForStarted(5000);
    }
    ~EditorProcess() { kill(); }

    qint64 pid() const { return process_.processId(); }
    // The process's windows on the screen: the main window, and a box while one is open.
    QStringList windowIds() const {
        return xdotoolOutput({"search", "--onlyvisible", "--pid", QString::number(pid())})
            .split('\n', Qt::SkipEmptyParts);
    }
    int windows() const { return windowIds().size(); }
    // Whether the keyboard goes to the box that stands over the main window, the window of the
    // two that opened last.
    bool boxHasTheKeys() const {
        QStringList ids = windowIds();
        return ids.size() == 2 && xdotoolOutput({"getwindowfocus"}).trimmed() == ids.last();
    }
    bool waitForWindows(int count) {
        return QTest::qWaitFor([&] { return windows() == count; }, 10000);
    }
    void kill() {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.kill(); // SIGKILL
        process_.waitForFinished(5000);
    }
    bool endsCleanly() {
        return process_.waitForFinished(5000) && process_.exitStatus() == QProcess::NormalExit &&
               process_.exitCode() == 0;
    }

private:
    QProcess process_;
};

} // namespace testing_support
