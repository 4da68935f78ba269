/*
 * Keeps a static table of temporary file names to delete when a stopping signal arrives.
 * Constructing an entry installs the handlers on first use and claims a free slot; the handler
 * unlinks the names in the slots in use, and a release frees the slot. The table has a fixed size
 * because a signal handler must not allocate.
 */
#include "cli/signal_cleanup.h"

#include "platform/run_error.h"

#include <array>
#include <csignal>
#include <cstring>
#include <unistd.h>

namespace cli {

namespace {

constexpr std::size_t Slots = 8;
constexpr std::size_t PathCapacity = 4096;
constexpr std::array<int, 4> CaughtSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// Written only outside the handler; a slot's path is complete before it is marked in use.
std::array<std::array<char, PathCapacity>, Slots> paths;
std::array<volatile std::sig_atomic_t, Slots> inUse{};

extern "C" void removeAndStop(int signal) {
    for (std::size_t i = 0; i < Slots; ++i)
        if (inUse[i])
            ::unlink(paths[i].data());
    // The signal is blocked while its handler runs, so the raise takes effect on return and ends
    // the process with the signal's own status.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Catches the signals once; a signal the process was started to ignore stays ignored.
void catchSignals() {
    static bool caught = false;
    if (caught)
        return;
    caught = true;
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
    catchSignals();
    // The longest path that fits has 4095 bytes, as the closing zero needs one more.
    if (path.size() >= PathCapacity)
        throw platform::RunError("Invalid filename");
    for (std::size_t i = 0; i < Slots; ++i) {
        if (inUse[i])
            continue;
        std::memcpy(paths[i].data(), path.c_str(), path.size() + 1);
        inUse[i] = 1;
        slot_ = static_cast<int>(i);
        return;
    }
    throw platform::RunError("Too many open files");
}

// A second call does nothing, because the slot number is -1 by then.
void RemovedOnSignal::release() {
    if (slot_ >= 0)
        inUse[static_cast<std::size_t>(slot_)] = 0;
    slot_ = -1;
}

} // namespace cli
