#pragma once

#include "cli/output_file.h"
#include "cli/report.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <semaphore>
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
    // one more then waits until one is done. The names go into folders. Up to `writers`
    // threads writing at once (at most `waiting`) each have an equal share of the waiting
    // files and their threads, so that they never wait for each other here.
    OutputQueue(int waiting, FolderFlushes &folders, int writers = 1);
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
    class Lane;
    // The lane of the calling thread: the writers take the lanes in turn.
    Lane &laneOfThisThread();

    FolderFlushes &folders_;
    const std::uint64_t id_;
    std::vector<std::unique_ptr<Lane>> lanes_;
    std::atomic<std::size_t> nextLane_ = 0;
};

} // namespace cli
