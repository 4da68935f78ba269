#pragma once

#include <QPoint>
#include <QStringList>

class QWidget;

namespace testing_support {

// Real input through the X server, by xdotool, while the event loop keeps running.
// Points are in the given widget's own coordinates.
bool xdotool(const QStringList &arguments);
// Several xdotool runs in one shell, for input that a modal dialog must receive while its own
// event loop runs.
bool xdotoolScript(const QString &commands);
// Script parts: wait for the window titled `title` and give it the keyboard focus (a key sent
// before it has the focus is lost); for a dialog, then type `text` into it and press Return.
QString focusWindow(const QString &title);
QString answerDialog(const QString &title, const QString &text);
bool moveTo(QWidget *widget, QPoint at);
// Waits until the application has been handed all the input sent so far: the pointer moves by
// one pixel after it, and the window system hands the application its input in order. The
// pointer must be over one of the application's windows.
bool inputArrived();
// A click and a drag return once the application has been handed them.
bool click(QWidget *widget, QPoint at, int button = 1);
bool drag(QWidget *from, QPoint start, QWidget *to, QPoint end, int button = 1);

} // namespace testing_support
