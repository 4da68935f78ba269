#pragma once

#include <functional>

namespace testing_support {

// The most a piece of work may take: wall time and memory beyond what the test had already.
struct Bounds {
    double seconds;
    long megabytes;
};

// How a piece of work run in a child process went.
struct BoundedRun {
    int ended = 0;         // as runInChild: 0 when its expectations held
    bool overTime = false; // killed for running past the bound
    bool overMemory = false;
    double seconds = 0;
    long peakMegabytes = 0; // the child's peak resident memory beyond the test's at the start
};

// Runs body in a forked copy of the test, killing it once it passes either bound.
BoundedRun runBounded(const std::function<void()> &body, Bounds bounds);

} // namespace testing_support
