#include "platform/signal_cleanup.h"

#include "platform/run_error.h"

#include <array>
#include <atomic>
#include <csignal>
#include <cstring>
#include <mutex>
#include <unistd.h>

namespace platform {

namespace {

// Enough for every thread of a large machine to hold a file or two at once.
constexpr std::size_t Slots = 256;
constexpr std::size_t PathCapacity = 4096;
constexpr std::array<int, 4> CaughtSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

enum SlotState : int { Free, Claimed, Held };

// A slot is claimed by one thread, its path written, and only then marked held: the handler
// reads the paths of held slots only, and a lock-free atomic is safe to read in a handler.
std::array<std::array<char, PathCapacity>, Slots> paths;
std::array<std::atomic<int>, Slots> states{};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void removeAndStop(int signal) {
    for (std::size_t i = 0; i < Slots; ++i)
        if (states[i].load() == Held)
            ::unlink(paths[i].data());
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Catches the signals once; a signal the process was started to ignore stays ignored.
void catchSignals() {
    for (int signal : CaughtSignals) {
        struct sigaction previous {};
        ::sigaction(signal, nullptr, &previous);
        if (previous.sa_handler == SIG_IGN)
            continue;
        struct sigaction action {};
        action.sa_handler = removeAndStop;
        sigemptyset(&action.sa_mask);
        for (int other : CaughtSignals)
            sigaddset(&action.sa_mask, other);
        ::sigaction(signal, &action, nullptr);
    }
}

} // namespace

RemovedOnSignal::RemovedOnSignal(const std::string &path) {
    static std::once_flag caught;
    std::call_once(caught, catchSignals);
    if (path.size() >= PathCapacity)
        throw RunError("Invalid filename");
    for (std::size_t i = 0; i < Slots; ++i) {
        int free = Free;
        if (!states[i].compare_exchange_strong(free, Claimed))
            continue;
        std::memcpy(paths[i].data(), path.c_str(), path.size() + 1);
        states[i].store(Held);
        slot_ = static_cast<int>(i);
        return;
    }
    throw RunError("Too many open files");
}

void RemovedOnSignal::release() {
    if (slot_ >= 0)
        states[static_cast<std::size_t>(slot_)].store(Free);
    slot_ = -1;
}

} // namespace platform
