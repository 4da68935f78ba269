#include "programs/scheme-render/thread_crew.h"

#include <algorithm>
#include <system_error>

namespace scheme_render {

ThreadCrew::ThreadCrew(int threads) : size_(std::max(1, threads)) {
    if (size_ > 1)
        try {
            first_ = std::jthread([this] { lead(size_ - 2); });
        } catch (const std::system_error &) {
            // No thread to be had (a limit on processes): the caller does all the work.
        }
}

// The first thread's part: it starts the others, works with them, and ends when they have.
void ThreadCrew::lead(int helpers) {
    std::vector<std::jthread> others;
    try {
        for (int t = 0; t < helpers; ++t)
            others.emplace_back([this] {
                waitForWork();
                workOnItems();
            });
    } catch (const std::system_error &) {
        // Fewer threads than asked for do the same work.
    }
    waitForWork();
    workOnItems();
}

ThreadCrew::~ThreadCrew() {
    bool begun;
    {
        std::lock_guard lock(mutex_);
        begun = begun_;
    }
    if (!begun)
        begin(0, nullptr);
}

void ThreadCrew::begin(std::size_t count, const std::function<void(std::size_t)> *work) {
    {
        std::lock_guard lock(mutex_);
        count_ = count;
        work_ = work;
        begun_ = true;
    }
    begins_.notify_all();
}

void ThreadCrew::waitForWork() {
    std::unique_lock lock(mutex_);
    begins_.wait(lock, [this] { return begun_; });
}

void ThreadCrew::workOnItems() {
    for (std::size_t i; (i = next_++) < count_;)
        (*work_)(i);
}

void ThreadCrew::run(std::size_t count, const std::function<void(std::size_t)> &work,
                     const std::function<void()> &lead) {
    begin(count, &work);
    if (lead)
        lead();
    workOnItems();
    if (first_.joinable())
        first_.join();
}

void forEachOnThreads(std::size_t count, int threads, const std::function<void(std::size_t)> &work,
                      const std::function<void()> &lead) {
    ThreadCrew crew(std::clamp<int>(threads, 1, std::max<int>(1, static_cast<int>(count))));
    crew.run(count, work, lead);
}

} // namespace scheme_render
