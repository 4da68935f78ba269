#include "cli/output_queue.h"

#include "platform/file_calls.h"
#include "support/file_faults.h"
#include "support/pixels.h"
#include "support/record_bytes.h"
#include "tools/folder_listing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace output_queue_test {

namespace {

using platform::Staging;
using testing_support::fileBytes;
using testing_support::TempFolder;
using testing_support::writeFileBytes;
using tools_testing::namesIn;

// What each file's done was given: "" for a file in place, else the failure's cause.
class Outcomes {
public:
    cli::OutputQueue::Done doneFor(const std::string &name) {
        return [this, name](const std::optional<cli::FileFailure> &failure) {
            std::lock_guard lock(mutex_);
            ++calls_[name];
            causes_[name] = failure ? failure->cause() : "";
        };
    }
    std::map<std::string, std::string> causes() {
        std::lock_guard lock(mutex_);
        return causes_;
    }
    std::map<std::string, int> calls() {
        std::lock_guard lock(mutex_);
        return calls_;
    }

private:
    std::mutex mutex_;
    std::map<std::string, std::string> causes_;
    std::map<std::string, int> calls_;
};

std::atomic<int> flushing = 0;
std::atomic<int> mostFlushingAtOnce = 0;

int fsyncCountingThoseAtOnce(int fd) {
    int now = ++flushing;
    int most = mostFlushingAtOnce;
    while (now > most && !mostFlushingAtOnce.compare_exchange_weak(most, now)) {
    }
    int result = ::fsync(fd);
    --flushing;
    return result;
}

// Files written from several threads at once are all put in place whole, each done is
// called once, never more files wait for the disk than the queue allows, and once the queue
// has finished, or has ended without finishing, every file is there: with the writers
// sharing one lane, and with each writer a lane of its own that it also flushes from when
// it is full.
TEST(OutputQueue, PutsEveryFileInPlaceWholeAndCallsEachDoneOnce) {
    for (auto [finish, lanes] : {std::pair{true, 1}, {false, 1}, {true, 4}, {false, 4}}) {
        TempFolder folder;
        Outcomes outcomes;
        const int writers = 4, filesEach = 10, waiting = 3;
        mostFlushingAtOnce = 0;
        platform::fileCalls().fsync = fsyncCountingThoseAtOnce;
        {
            cli::FolderFlushes folders;
            cli::OutputQueue queue(waiting, folders, lanes);
            std::vector<std::jthread> threads;
            for (int w = 0; w < writers; ++w)
                threads.emplace_back([&, w] {
                    for (int i = 0; i < filesEach; ++i) {
                        std::string name = std::to_string(w) + "-" + std::to_string(i) + ".png";
                        queue.write(folder.file(name), "bytes of " + name, false, Staging::Unnamed,
                                    outcomes.doneFor(name));
                    }
                });
            threads.clear();
            if (finish) {
                queue.finish();
                EXPECT_EQ(outcomes.calls().size(), std::size_t(writers * filesEach));
            }
        }
        platform::fileCalls() = platform::systemFileCalls();
        EXPECT_LE(mostFlushingAtOnce, waiting);
        std::set<std::string> names = namesIn(folder.path());
        EXPECT_EQ(names.size(), std::size_t(writers * filesEach));
        for (const std::string &name : names)
            EXPECT_EQ(fileBytes(folder.file(name)), "bytes of " + name);
        for (const auto &[name, calls] : outcomes.calls())
            EXPECT_EQ(calls, 1) << name;
        for (const auto &[name, cause] : outcomes.causes())
            EXPECT_EQ(cause, "") << name;
    }
}

std::string createdMeanwhile;

int fsyncAfterAnotherCreates(int fd) {
    writeFileBytes(createdMeanwhile, "theirs");
    return ::fsync(fd);
}

struct Failure {
    const char *what;
    bool there; // "old.png" holds "old" before the write
    bool force;
    std::optional<testing_support::FileFault> fault;
    bool createdMeanwhile; // another program creates the file while it waits for the disk
    std::string raised;    // the cause write raises, or ""
    std::string given;     // the cause done is given, or "" (or nothing, when write raised)
};

void PrintTo(const Failure &row, std::ostream *out) {
    *out << row.what;
}

class OutputQueueFailure : public testing::TestWithParam<Failure> {};

// A failure before the wait for the disk is raised by write, and done is never called; one
// during it goes to done. Either way the file is as it was and nothing is left beside it.
TEST_P(OutputQueueFailure, IsReportedOnceAndLeavesTheFileAsItWas) {
    const Failure &row = GetParam();
    TempFolder folder;
    std::string path = folder.file("old.png");
    if (row.there)
        writeFileBytes(path, "old");
    createdMeanwhile = path;
    Outcomes outcomes;
    std::string raised;
    {
        std::optional<testing_support::InjectedFault> fault;
        if (row.fault)
            fault.emplace(*row.fault);
        if (row.createdMeanwhile)
            platform::fileCalls().fsync = fsyncAfterAnotherCreates;
        cli::FolderFlushes folders;
        cli::OutputQueue queue(2, folders);
        try {
            queue.write(path, "new", row.force, Staging::Unnamed, outcomes.doneFor("old.png"));
        } catch (const cli::FileFailure &failure) {
            raised = failure.cause();
        }
        queue.finish();
        fault.reset();
        platform::fileCalls() = platform::systemFileCalls();
    }
    EXPECT_EQ(raised, row.raised);
    if (row.raised.empty())
        EXPECT_EQ(outcomes.causes(), (std::map<std::string, std::string>{{"old.png", row.given}}));
    else
        EXPECT_TRUE(outcomes.calls().empty());
    std::string before = row.createdMeanwhile ? "theirs" : row.there ? "old" : "";
    EXPECT_EQ(namesIn(folder.path()),
              before.empty() ? std::set<std::string>{} : std::set<std::string>{"old.png"});
    if (!before.empty())
        EXPECT_EQ(fileBytes(path), before);
}

using testing_support::FaultCall;
using testing_support::FaultEffect;
using testing_support::FileFault;

INSTANTIATE_TEST_SUITE_P(
    Cases, OutputQueueFailure,
    testing::Values(
        Failure{"ThereAndNotForced", true, false, std::nullopt, false, cli::AlreadyExists, ""},
        Failure{"WriteFails", true, true, FileFault{FaultCall::Write, 1, FaultEffect::Error, EIO},
                false, "I/O error 5", ""},
        Failure{"FlushFails", true, true, FileFault{FaultCall::Fsync, 1, FaultEffect::Error, EIO},
                false, "", "I/O error 5"},
        Failure{"NewFileFlushFails", false, false,
                FileFault{FaultCall::Fsync, 1, FaultEffect::Error, EIO}, false, "", "I/O error 5"},
        Failure{"CreatedMeanwhile", false, false, std::nullopt, true, "", cli::AlreadyExists}),
    [](const auto &info) { return std::string(info.param.what); });

} // namespace

} // namespace output_queue_test
