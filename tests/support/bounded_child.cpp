#include "support/bounded_child.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#if defined(SCHEME_SANITIZED)
// Freed blocks are held back before reuse, up to 256 MB by default; a smaller hold keeps a
// test's peak near its real one and still catches a block used soon after it was freed.
extern "C" const char *__asan_default_options() {
    return "quarantine_size_mb=32";
}
#endif

namespace testing_support {

namespace {

// The resident memory of a process in megabytes, 0 when it is gone.
long residentMegabytes(pid_t process) {
    std::ifstream statm("/proc/" + std::to_string(process) + "/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * ::sysconf(_SC_PAGESIZE) / (1 << 20);
}

// Under AddressSanitizer the code runs a few times slower and every block carries red zones:
// the bounds widen to match, still well below what any of the bombs would take.
#if defined(SCHEME_SANITIZED)
constexpr double SlowerBy = 3;
constexpr long LargerBy = 2;
#else
constexpr double SlowerBy = 1;
constexpr long LargerBy = 1;
#endif

} // namespace

BoundedRun runBounded(const std::function<void()> &body, Bounds bounds) {
    bounds.seconds *= SlowerBy;
    bounds.megabytes *= LargerBy;
    long before = residentMegabytes(::getpid());
    auto start = std::chrono::steady_clock::now();
    pid_t child = ::fork();
    if (child == 0) {
        body();
        ::_exit(testing::Test::HasFailure() ? 1 : 0);
    }
    BoundedRun run;
    int status = 0;
    rusage usage{};
    while (::wait4(child, &status, WNOHANG, &usage) == 0) {
        run.seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        long grown = residentMegabytes(child) - before;
        run.overTime = run.overTime || run.seconds > bounds.seconds;
        run.overMemory = run.overMemory || grown > bounds.megabytes;
        if (run.overTime || run.overMemory)
            ::kill(child, SIGKILL);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakMegabytes = std::max(0L, usage.ru_maxrss / 1024 - before);
    run.ended = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return run;
}

} // namespace testing_support
