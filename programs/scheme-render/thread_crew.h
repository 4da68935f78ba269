#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace scheme_render {

// Threads started before their work is known, so that they run by the time it is: a thread
// on an idle processor takes milliseconds to get going, as long as listing a large folder.
// The calling thread is one of the crew. It starts only the first thread, which starts the
// others, so that their making (a millisecond for 14) does not hold up the caller.
class ThreadCrew {
public:
    // Starts threads - 1 threads (at least none).
    explicit ThreadCrew(int threads);
    // Ends the threads, which never worked when run was not called.
    ~ThreadCrew();
    ThreadCrew(const ThreadCrew &) = delete;
    ThreadCrew &operator=(const ThreadCrew &) = delete;

    // The threads, the calling one included.
    int size() const { return size_; }
    // Calls work(0) to work(count - 1), each once, on the crew's threads and this one, and
    // returns when all have returned. This thread first calls lead, when given. Once only.
    void run(std::size_t count, const std::function<void(std::size_t)> &work,
             const std::function<void()> &lead = {});

private:
    void lead(int helpers);
    void waitForWork();
    void workOnItems();
    void begin(std::size_t count, const std::function<void(std::size_t)> *work);

    // The start is signalled once a run, so a plain lock and condition cost nothing here.
    std::mutex mutex_;
    std::condition_variable begins_;
    bool begun_ = false;
    std::size_t count_ = 0;
    const std::function<void(std::size_t)> *work_ = nullptr;
    std::atomic<std::size_t> next_ = 0;
    const int size_;
    std::jthread first_;
};

// Calls work(0) to work(count - 1), each once, on up to `threads` threads (this one among
// them), and returns when all have returned. This thread first calls lead, when given,
// while the others start.
void forEachOnThreads(std::size_t count, int threads, const std::function<void(std::size_t)> &work,
                      const std::function<void()> &lead = {});

} // namespace scheme_render
