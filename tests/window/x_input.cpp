#include "x_input.h"

#include <QProcess>
#include <QTest>
#include <QWidget>

namespace testing_support {

bool xdotool(const QStringList &arguments) {
    QProcess process;
    process.start("xdotool", arguments);
    if (!process.waitForStarted(5000))
        return false;
    bool done = QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 20000);
    return done && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool moveTo(QWidget *widget, QPoint at) {
    QPoint global = widget->mapToGlobal(at);
    return xdotool(
        {"mousemove", "--sync", QString::number(global.x()), QString::number(global.y())});
}

bool click(QWidget *widget, QPoint at, int button) {
    return moveTo(widget, at) && xdotool({"click", QString::number(button)}) &&
           (QTest::qWait(50), true);
}

// Presses, moves in small steps so that every widget on the way sees the pointer, releases.
bool drag(QWidget *from, QPoint start, QWidget *to, QPoint end, int button) {
    QPoint a = from->mapToGlobal(start), b = to->mapToGlobal(end);
    if (!moveTo(from, start) || !xdotool({"mousedown", QString::number(button)}))
        return false;
    QTest::qWait(100);
    const int steps = 12;
    for (int i = 1; i <= steps; ++i) {
        QPoint p = a + (b - a) * i / steps;
        if (!xdotool({"mousemove", QString::number(p.x()), QString::number(p.y())}))
            return false;
        QTest::qWait(30);
    }
    bool released = xdotool({"mouseup", QString::number(button)});
    QTest::qWait(150);
    return released;
}

} // namespace testing_support
