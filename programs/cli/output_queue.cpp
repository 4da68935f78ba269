#include "cli/output_queue.h"

#include <algorithm>
#include <cstdint>
#include <system_error>

namespace cli {

// The files of some writers and the threads that flush and name them.
class OutputQueue::Lane {
public:
    Lane(std::size_t most, FolderFlushes &folders) : folders_(folders), most_(most) {}
    ~Lane() {
        end();
        for (std::thread &thread : threads_)
            thread.join();
    }
    Lane(const Lane &) = delete;
    Lane &operator=(const Lane &) = delete;

    void write(StagedOutput output, Done done) {
        Waiting waiting{std::move(output), std::move(done)};
        {
            std::unique_lock lock(mutex_);
            waitForRoom(lock);
            ++unfinished_;
            // A thread is started only when none is free, so a run that writes slowly keeps few.
            if (idle_ > 0) {
                --idle_;
            } else if (threads_.size() < most_) {
                try {
                    threads_.emplace_back([this] { publishWaiting(); });
                } catch (const std::system_error &) {
                    // No thread to be had (a limit on processes): without any, this one
                    // publishes.
                    if (threads_.empty()) {
                        lock.unlock();
                        publish(waiting);
                        finished(false);
                        return;
                    }
                }
            }
            files_.push_back(std::move(waiting));
        }
        queued_.release();
    }

    // Tells the threads to end once nothing is left queued: one more signal for each, and a
    // thread that finds nothing queued ends.
    void end() {
        if (!ended_)
            queued_.release(static_cast<std::ptrdiff_t>(threads_.size()));
        ended_ = true;
    }

    void finish() {
        std::unique_lock lock(mutex_);
        doneOne_.wait(lock, [&] { return unfinished_ == 0; });
    }

private:
    struct Waiting {
        StagedOutput output;
        Done done;
    };

    // Waits until fewer files than the most are unfinished. Meanwhile the writer flushes and
    // names the oldest file waiting itself, rather than wait for this lane's threads to be
    // given a processor, which on a busy machine may take longer than the flush.
    void waitForRoom(std::unique_lock<std::mutex> &lock) {
        while (unfinished_ >= most_) {
            // A file is taken with its signal, so that no thread wakes for it.
            if (!files_.empty() && queued_.try_acquire()) {
                Waiting oldest = std::move(files_.front());
                files_.pop_front();
                lock.unlock();
                publish(oldest);
                lock.lock();
                --unfinished_;
                continue;
            }
            doneOne_.wait(lock);
        }
    }

    // Flushes and names one file and calls its done.
    void publish(Waiting &waiting) {
        std::optional<FileFailure> failure;
        try {
            publishOutputFile(waiting.output, &folders_);
        } catch (const FileFailure &error) {
            failure = error;
        }
        waiting.output.contents.reset();
        waiting.done(failure);
    }

    // Counts a published file finished, making room for another; one published on a thread of
    // the lane leaves that thread free for the next.
    void finished(bool onItsThread) {
        {
            std::lock_guard lock(mutex_);
            --unfinished_;
            if (onItsThread)
                ++idle_;
        }
        doneOne_.notify_all();
    }

    void publishWaiting() {
        for (;;) {
            queued_.acquire();
            std::optional<Waiting> next;
            {
                std::lock_guard lock(mutex_);
                if (files_.empty())
                    return;
                next.emplace(std::move(files_.front()));
                files_.pop_front();
            }
            publish(*next);
            finished(true);
        }
    }

    FolderFlushes &folders_;
    const std::size_t most_;
    std::mutex mutex_;
    // Signalled once for each file queued, and once for each thread when the lane ends. A
    // semaphore, not a condition: signalling a condition may wait until the threads woken
    // before have run, which on a busy machine takes as long as drawing a scheme.
    std::counting_semaphore<> queued_{0};
    std::condition_variable doneOne_; // for writers waiting for room, and finish
    std::deque<Waiting> files_;
    std::size_t unfinished_ = 0; // queued or being published
    std::size_t idle_ = 0;       // threads done with their file and not yet given another
    std::vector<std::thread> threads_;
    bool ended_ = false; // set by the thread that ends the queue
};

namespace {

// Tells queues apart for the threads' memory of their lane, also one made where another was.
std::atomic<std::uint64_t> queuesMade = 0;

} // namespace

OutputQueue::OutputQueue(int waiting, FolderFlushes &folders, int writers)
    : folders_(folders), id_(++queuesMade) {
    // Never more lanes than files may wait, so that the waiting files stay as few as asked.
    const std::size_t most = static_cast<std::size_t>(std::max(1, waiting));
    const std::size_t lanes = std::min(most, static_cast<std::size_t>(std::max(1, writers)));
    for (std::size_t i = 0; i < lanes; ++i)
        lanes_.push_back(std::make_unique<Lane>(most / lanes, folders_));
}

OutputQueue::~OutputQueue() {
    // All the lanes' threads are told first, so that they end together rather than one lane
    // after another.
    for (const std::unique_ptr<Lane> &lane : lanes_)
        lane->end();
}

OutputQueue::Lane &OutputQueue::laneOfThisThread() {
    // Kept for the queue this thread wrote to last; a thread writing to another takes a lane
    // of that one.
    thread_local std::uint64_t queue = 0;
    thread_local std::size_t lane = 0;
    if (queue != id_) {
        queue = id_;
        lane = nextLane_++ % lanes_.size();
    }
    return *lanes_[lane];
}

void OutputQueue::write(const std::string &path, std::string_view bytes, bool force,
                        platform::Staging staging, Done done, NameKnown known) {
    StagedOutput output =
        stageOutputFile(path, bytes, force, staging, platform::Flushing::BeforeNaming, known);
    laneOfThisThread().write(std::move(output), std::move(done));
}

void OutputQueue::finish() {
    for (const std::unique_ptr<Lane> &lane : lanes_)
        lane->finish();
}

} // namespace cli
