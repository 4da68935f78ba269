#pragma once

#include <string>

namespace platform {

// A file that this process has made and that must not outlive it if it is stopped by a
// signal it can catch (interrupt, termination, hang-up, quit) before the file is released.
// The signal then removes the file and ends the process as it would have anyway. Any thread
// may hold one.
class RemovedOnSignal {
public:
    explicit RemovedOnSignal(const std::string &path);
    ~RemovedOnSignal() { release(); }
    RemovedOnSignal(const RemovedOnSignal &) = delete;
    RemovedOnSignal &operator=(const RemovedOnSignal &) = delete;

    // The file is to stay.
    void release();

private:
    int slot_ = -1;
};

} // namespace platform
