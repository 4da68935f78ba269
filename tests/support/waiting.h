#pragma once

#include <QObject>
#include <QTest>
#include <QTimer>

namespace testing_support {

// Runs the event loop until the condition holds, for five seconds at most. The checks that
// follow say what was not reached, with the values they compare.
template <typename Condition> void waitUntil(Condition condition, int milliseconds = 5000) {
    static_cast<void>(QTest::qWaitFor(condition, milliseconds));
}

// Runs the event loop until what is queued now has been handled: a zero timer fires after the
// events posted before it, and a second one after those that they posted in turn (a repaint
// that an update asked for). For checking that something did not happen.
inline void handleQueuedEvents() {
    QObject guard;
    bool done = false;
    QTimer::singleShot(0, &guard, [&] { QTimer::singleShot(0, &guard, [&] { done = true; }); });
    waitUntil([&] { return done; });
}

} // namespace testing_support
