#include "cli/output_queue.h"

#include <algorithm>
#include <system_error>

namespace cli {

OutputQueue::OutputQueue(int waiting, FolderFlushes &folders)
    : folders_(folders), most_(static_cast<std::size_t>(std::max(1, waiting))) {}

OutputQueue::~OutputQueue() {
    {
        std::lock_guard lock(mutex_);
        ending_ = true;
    }
    queuedOne_.notify_all();
    for (std::thread &thread : threads_)
        thread.join();
}

void OutputQueue::write(const std::string &path, std::string_view bytes, bool force,
                        platform::Staging staging, Done done, NameKnown known) {
    Waiting waiting{
        stageOutputFile(path, bytes, force, staging, platform::Flushing::BeforeNaming, known),
        std::move(done)};
    {
        std::unique_lock lock(mutex_);
        doneOne_.wait(lock, [&] { return unfinished_ < most_; });
        ++unfinished_;
        // A thread is started only when none is free, so a run that writes slowly keeps few.
        if (idle_ == 0 && threads_.size() < most_) {
            try {
                threads_.emplace_back([this] { publishWaiting(); });
            } catch (const std::system_error &) {
                // No thread to be had (a limit on processes): without any, this one publishes.
                if (threads_.empty()) {
                    lock.unlock();
                    publish(waiting);
                    finished();
                    return;
                }
            }
        }
        queued_.push_back(std::move(waiting));
    }
    // Woken with the lock free, so that the queue's thread does not at once wait for it.
    queuedOne_.notify_one();
}

void OutputQueue::publish(Waiting &waiting) {
    std::optional<FileFailure> failure;
    try {
        publishOutputFile(waiting.output, &folders_);
    } catch (const FileFailure &error) {
        failure = error;
    }
    waiting.output.contents.reset();
    waiting.done(failure);
}

void OutputQueue::finished() {
    {
        std::lock_guard lock(mutex_);
        --unfinished_;
    }
    doneOne_.notify_all();
}

void OutputQueue::publishWaiting() {
    for (;;) {
        std::optional<Waiting> next;
        {
            std::unique_lock lock(mutex_);
            ++idle_;
            queuedOne_.wait(lock, [&] { return ending_ || !queued_.empty(); });
            --idle_;
            if (queued_.empty())
                return;
            next.emplace(std::move(queued_.front()));
            queued_.pop_front();
        }
        publish(*next);
        finished();
    }
}

void OutputQueue::finish() {
    std::unique_lock lock(mutex_);
    doneOne_.wait(lock, [&] { return unfinished_ == 0; });
}

} // namespace cli
