#pragma once

#include "support/own_home.h"
#include "support/pixels.h"

#include "render/palette_painter.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QStringList>
#include <QTest>

#include <algorithm>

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
    // The screen point of the client area's top left corner: the window stands where it
    // starts, as there is no window manager to move it, and its menu bar is its tallest
    // window's height above the client area. Found by the process, as a Cyrillic name would
    // not survive the test's C locale.
    QPoint clientOrigin() const {
        int height = 0;
        for (const QString &window : windowIds()) {
            const QString geometry = xdotoolOutput({"getwindowgeometry", "--shell", window});
            height = std::max(height, geometry.section("HEIGHT=", 1).section('\n', 0, 0).toInt());
        }
        return {208, 108 + height - 570};
    }
    // The screen's colour at a point of the editor's client area.
    QColor onScreen(QPoint at) const {
        QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        return shot.pixelColor(clientOrigin() + at);
    }
    // The editor has started up on the screen: its palette filled, its canvas white.
    bool startedUp() const {
        return onScreen({24 + 5, 80 + 5}) == QColor::fromRgb(render::PaletteYellow) &&
               onScreen({280 + 250, 72 + 30}) == QColor(Qt::white);
    }
    // The names of the process's threads, as the system shows them.
    QStringList threadNames() const {
        QStringList names;
        const QString tasks = QStringLiteral("/proc/%1/task").arg(pid());
        for (const QString &task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile comm(tasks + "/" + task + "/comm");
            if (comm.open(QIODevice::ReadOnly))
                names << QString::fromUtf8(comm.readAll()).trimmed();
        }
        return names;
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
