/*
 * Swaps the file layer's table of calls for wrappers that count each call and make one chosen call
 * fail, fall short or kill the process. A wrapper first asks strikes, which counts and decides; if
 * it says no, the real call runs and its result passes through done. The fault, the counts and the
 * pending kill are shared by the whole program, so one InjectedFault at a time can be in force.
 */
#include "support/file_faults.h"

#include "platform/file_calls.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <string>
#include <unistd.h>

namespace testing_support {

namespace {

FileFault active{FaultCall::Read, 0, FaultEffect::Error};
std::array<int, 6> counts{};
bool killWhenDone = false;

// True when this call is the one to fail; a kill before it happens at once, a kill after it
// once the call has been made.
bool strikes(FaultCall call) {
    // Counted before the comparison, so the first call is number 1 and calls() includes the
    // failing one. With nth 0 no call strikes and they are just counted.
    int count = ++counts[static_cast<std::size_t>(call)];
    if (active.call != call || active.nth != count)
        return false;
    if (active.effect == FaultEffect::Kill)
        ::raise(SIGKILL);
    if (active.effect == FaultEffect::KillAfter) {
        // The real call must still happen, so the kill is left to done, whose argument is
        // evaluated before its body runs.
        killWhenDone = true;
        return false;
    }
    errno = active.error;
    return true;
}

template <typename Result> Result done(Result result) {
    if (killWhenDone)
        ::raise(SIGKILL);
    return result;
}

// Cuts the file at the position it is read from, as another program could.
void cutAtPosition(int fd) {
    off_t position = ::lseek(fd, 0, SEEK_CUR);
    // Going through /proc opens the file anew for writing; ftruncate would refuse a descriptor
    // opened just for reading.
    std::string self = "/proc/self/fd/" + std::to_string(fd);
    [[maybe_unused]] int ignored = ::truncate(self.c_str(), position);
}

ssize_t faultyRead(int fd, void *buffer, std::size_t size) {
    if (!strikes(FaultCall::Read))
        return done(::read(fd, buffer, size));
    if (active.effect == FaultEffect::Error)
        return -1;
    cutAtPosition(fd);
    return ::read(fd, buffer, size);
}

ssize_t faultyWrite(int fd, const void *buffer, std::size_t size) {
    if (!strikes(FaultCall::Write))
        return done(::write(fd, buffer, size));
    // A short write returns the real count: of 10 bytes at most 5 are stored, and the caller has
    // to notice.
    return active.effect == FaultEffect::Error ? -1 : ::write(fd, buffer, size / 2);
}

int faultyFsync(int fd) {
    return strikes(FaultCall::Fsync) ? -1 : done(::fsync(fd));
}

int faultyRename(const char *from, const char *to) {
    return strikes(FaultCall::Rename) ? -1 : done(::rename(from, to));
}

int faultyLink(const char *from, const char *to) {
    return strikes(FaultCall::Link) ? -1 : done(::link(from, to));
}

int faultyUnlink(const char *path) {
    return strikes(FaultCall::Unlink) ? -1 : done(::unlink(path));
}

} // namespace

InjectedFault::InjectedFault(FileFault fault) {
    active = fault;
    counts = {};
    killWhenDone = false;
    platform::fileCalls() = {faultyRead,   faultyWrite, faultyFsync,
                             faultyRename, faultyLink,  faultyUnlink};
}

InjectedFault::~InjectedFault() {
    platform::fileCalls() = platform::systemFileCalls();
}

int InjectedFault::calls(FaultCall call) const {
    return counts[static_cast<std::size_t>(call)];
}

} // namespace testing_support
