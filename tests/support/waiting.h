#pragma once

#include <QTest>

namespace testing_support {

// Runs the event loop until the condition holds, for five seconds at most. The checks that
// follow say what was not reached, with the values they compare.
template <typename Condition> void waitUntil(Condition condition, int milliseconds = 5000) {
    static_cast<void>(QTest::qWaitFor(condition, milliseconds));
}

} // namespace testing_support
