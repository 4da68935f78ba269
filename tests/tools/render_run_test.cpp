#include "programs/scheme-render/render_run.h"

#include "programs/scheme-render/cpu_quota.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <sched.h>
#include <thread>
#include <vector>

namespace render_run_test {

namespace {

// The default number of jobs follows the cores the process may run on, as taskset or a
// container's CPU set limits them, not the machine's count, and no more than a time quota of
// the control groups it runs in allows.
TEST(UsableCores, AreTheCoresTheProcessMayRunOn) {
    const int quota = scheme_render::cgroupCoreQuota();
    auto allowedBy = [quota](std::size_t cores) {
        const int count = static_cast<int>(cores);
        return quota > 0 ? std::min(count, quota) : count;
    };
    cpu_set_t original;
    ASSERT_EQ(sched_getaffinity(0, sizeof original, &original), 0);
    std::vector<int> allowed;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &original))
            allowed.push_back(cpu);
    for (std::size_t count = 1; count <= std::min<std::size_t>(3, allowed.size()); ++count) {
        cpu_set_t fewer;
        CPU_ZERO(&fewer);
        for (std::size_t i = 0; i < count; ++i)
            CPU_SET(allowed[i], &fewer);
        ASSERT_EQ(sched_setaffinity(0, sizeof fewer, &fewer), 0);
        EXPECT_EQ(scheme_render::usableCores(), allowedBy(count));
    }
    sched_setaffinity(0, sizeof original, &original);
    EXPECT_EQ(scheme_render::usableCores(), allowedBy(allowed.size()));
}

struct Spread {
    std::size_t count;
    int threads;
};

class ForEachOnThreads : public testing::TestWithParam<Spread> {};

// Every item is worked on once, the lead runs on the calling thread whatever the count, and
// the call returns only when all are done.
TEST_P(ForEachOnThreads, WorksOnEachItemOnceAndRunsTheLeadHere) {
    const Spread spread = GetParam();
    std::vector<std::atomic<int>> calls(spread.count);
    std::thread::id leadThread;
    scheme_render::forEachOnThreads(
        spread.count, spread.threads, [&](std::size_t i) { ++calls[i]; },
        [&] { leadThread = std::this_thread::get_id(); });
    EXPECT_EQ(leadThread, std::this_thread::get_id());
    for (std::size_t i = 0; i < spread.count; ++i)
        EXPECT_EQ(calls[i], 1) << "item " << i;
}

// A crew started before its work is known, as the drawing's is, also when it is larger than
// the work: every item is worked on once, by the calling thread too; a crew never given any
// work ends its threads.
TEST_P(ForEachOnThreads, AStartedCrewWorksOnEachItemOnce) {
    const Spread spread = GetParam();
    { scheme_render::ThreadCrew idle(spread.threads); }
    scheme_render::ThreadCrew crew(spread.threads);
    EXPECT_EQ(crew.size(), std::max(1, spread.threads));
    std::vector<std::atomic<int>> calls(spread.count);
    std::atomic<bool> here = spread.count == 0;
    const std::thread::id caller = std::this_thread::get_id();
    crew.run(spread.count, [&](std::size_t i) {
        ++calls[i];
        if (std::this_thread::get_id() == caller)
            here = true;
    });
    for (std::size_t i = 0; i < spread.count; ++i)
        EXPECT_EQ(calls[i], 1) << "item " << i;
    if (spread.threads <= 1) {
        EXPECT_TRUE(here);
    }
}

INSTANTIATE_TEST_SUITE_P(Spreads, ForEachOnThreads,
                         testing::Values(Spread{0, 4}, Spread{1, 8}, Spread{50, 1}, Spread{200, 4},
                                         Spread{3, 0}),
                         [](const auto &info) {
                             return std::to_string(info.param.count) + "On" +
                                    std::to_string(info.param.threads);
                         });

} // namespace

} // namespace render_run_test
