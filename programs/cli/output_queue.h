#pragma once

#include "cli/output_file.h"
#include "cli/report.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace cli {

// Output files written as writeOutputFile writes them, with the wait for the disk taken off
// the caller's thread: the contents are written beside the file at once, then flushed and
// given the name on a thread of the queue, so that a caller drawing many files goes on
// drawing while the disk works. A file still gets its name only once it is whole on disk.
// Safe to use from several threads.
class OutputQueue {
public:
    // With the failure of the flush or of the naming; none when the file is in place.
    using Done = std::function<void(const std::optional<FileFailure> &)>;

    // Up to `waiting` files wait for the disk at once, each on a thread of its own; writing
    // one more then waits until one is done. The names go into folders.
    OutputQueue(int waiting, FolderFlushes &folders);
    ~OutputQueue();
    OutputQueue(const OutputQueue &) = delete;
    OutputQueue &operator=(const OutputQueue &) = delete;

    // Writes bytes beside path, looking at its name as stageOutputFile does. What fails there (a
    // file of that name without force, a folder of that name, a failed write) raises FileFailure,
    // and done is never called; else done is called later, on a thread of the queue.
    void write(const std::string &path, std::string_view bytes, bool force,
               platform::Staging staging, Done done, NameKnown known = NameKnown::Unknown);
    // Returns once every file written is in place or has failed, and its done has returned.
    void finish();

private:
    struct Waiting {
        StagedOutput output;
        Done done;
    };
    // Flushes and names one file and calls its done.
    void publish(Waiting &waiting);
    // Counts a published file finished, making room for another.
    void finished();
    void publishWaiting();

    FolderFlushes &folders_;
    const std::size_t most_;
    std::mutex mutex_;
    std::condition_variable queuedOne_; // for the queue's threads
    std::condition_variable doneOne_;   // for writers waiting for room, and finish
    std::deque<Waiting> queued_;
    std::size_t unfinished_ = 0; // queued or being published
    std::size_t idle_ = 0;       // threads waiting for a file
    bool ending_ = false;
    std::vector<std::thread> threads_;
};

} // namespace cli
