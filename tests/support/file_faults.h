#pragma once

namespace testing_support {

enum class FaultCall { Read, Write, Fsync, Rename, Link, Unlink };

enum class FaultEffect {
    Error,     // the call fails with the given error number
    Short,     // a read finds the file cut at its position; a write stores half its bytes
    Kill,      // the process is killed just before the call
    KillAfter, // the process is killed just after the call
};

// One failing call of the file layer: the nth call of its kind, counted from 1.
struct FileFault {
    FaultCall call;
    int nth;
    FaultEffect effect;
    int error = 0;
};

// Makes the file layer's calls fail as told while it lives, and counts them.
class InjectedFault {
public:
    explicit InjectedFault(FileFault fault);
    ~InjectedFault();
    InjectedFault(const InjectedFault &) = delete;
    InjectedFault &operator=(const InjectedFault &) = delete;

    // How many calls of a kind were made.
    int calls(FaultCall call) const;
};

} // namespace testing_support
