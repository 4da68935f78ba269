#include "x_input.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QProcess>
#include <QTest>
#include <QWidget>

namespace testing_support {

namespace {

bool runToEnd(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(5000))
        return false;
    bool done = QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 20000);
    return done && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Notes whether the application has been handed a move of the pointer to one point.
class MoveSeen : public QObject {
public:
    explicit MoveSeen(QPoint at) : at_(at) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    bool seen = false;

protected:
    bool eventFilter(QObject *object, QEvent *event) override {
        if (event->type() == QEvent::MouseMove &&
            static_cast<QMouseEvent *>(event)->globalPosition().toPoint() == at_)
            seen = true;
        return QObject::eventFilter(object, event);
    }

private:
    QPoint at_;
};

} // namespace

bool inputArrived() {
    // The pointer's place, asked of the X server, and a point beside it in the same window.
    QPoint at = QCursor::pos() + QPoint(1, 0);
    MoveSeen move(at);
    return xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())}) &&
           QTest::qWaitFor([&] { return move.seen; }, 5000);
}

bool xdotool(const QStringList &arguments) {
    return runToEnd("xdotool", arguments);
}

bool xdotoolScript(const QString &commands) {
    return runToEnd("bash", {"-c", commands});
}

QString focusWindow(const QString &title) {
    return QString("xdotool search --sync --onlyvisible --name '^%1$' windowfocus --sync")
        .arg(title);
}

QString answerDialog(const QString &title, const QString &text) {
    return focusWindow(title) +
           QString(" && xdotool type --delay 5 '%1' && sleep 0.3 && xdotool key Return").arg(text);
}

bool moveTo(QWidget *widget, QPoint at) {
    QPoint global = widget->mapToGlobal(at);
    return xdotool(
        {"mousemove", "--sync", QString::number(global.x()), QString::number(global.y())});
}

bool click(QWidget *widget, QPoint at, int button) {
    return moveTo(widget, at) && xdotool({"click", QString::number(button)}) && inputArrived();
}

// Presses, moves in small steps so that every widget on the way sees the pointer, releases.
// One xdotool run does it all: a drag from the palette runs its own event loop until the
// release, so the test cannot send the steps one by one.
bool drag(QWidget *from, QPoint start, QWidget *to, QPoint end, int button) {
    QPoint a = from->mapToGlobal(start), b = to->mapToGlobal(end);
    QString number = QString::number(button);
    QStringList script = {
        "mousemove", "--sync", QString::number(a.x()), QString::number(a.y()), "mousedown", number,
        "sleep",     "0.1"};
    const int steps = 12;
    for (int i = 1; i <= steps; ++i) {
        QPoint p = a + (b - a) * i / steps;
        script << "mousemove" << QString::number(p.x()) << QString::number(p.y()) << "sleep"
               << "0.03";
    }
    script << "mouseup" << number;
    return xdotool(script) && inputArrived();
}

} // namespace testing_support
