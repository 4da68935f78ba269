#include "platform/staged_file.h"

#include "platform/file_calls.h"
#include "platform/run_error.h"
#include "platform/signal_cleanup.h"
#include "support/child_process.h"
#include "support/file_faults.h"
#include "support/pixels.h"
#include "support/record_bytes.h"

#include <gtest/gtest.h>

#include <barrier>
#include <csignal>
#include <filesystem>
#include <set>
#include <sys/stat.h>
#include <thread>

namespace staged_file_test {

namespace {

using platform::Staging;
using testing_support::fileBytes;
using testing_support::TempFolder;
using testing_support::writeFileBytes;

std::set<std::string> namesIn(const TempFolder &folder) {
    std::set<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(folder.path()))
        names.insert(entry.path().filename().string());
    return names;
}

mode_t permissions(const std::string &path) {
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_mode & 07777;
}

class StagedFile : public testing::TestWithParam<Staging> {
protected:
    TempFolder folder;
};

// Another program may create the file while the new contents are written: it is left alone,
// also where the file system has no hard links and the temporary file is renamed instead.
TEST_P(StagedFile, NeverReplacesAFileCreatedMeanwhile) {
    for (bool hardLinks : {true, false}) {
        std::optional<testing_support::InjectedFault> noLinks;
        if (!hardLinks)
            noLinks.emplace(testing_support::FileFault{testing_support::FaultCall::Link, 1,
                                                       testing_support::FaultEffect::Error, EPERM});
        std::string path = folder.file(hardLinks ? "linked.png" : "renamed.png");
        {
            platform::StagedFile staged(path, "new", GetParam());
            writeFileBytes(path, "theirs");
            EXPECT_FALSE(staged.publishNew()) << "replaced " << path;
        }
        EXPECT_EQ(fileBytes(path), "theirs");
        noLinks.reset();
    }
    EXPECT_EQ(namesIn(folder), (std::set<std::string>{"linked.png", "renamed.png"}));
}

// Given the owner of the file it replaces, the new file has its permission bits, whichever
// way it was staged and whatever the process's mask.
TEST_P(StagedFile, TakesTheOwnerItIsGiven) {
    std::string path = folder.file("out.png");
    writeFileBytes(path, "old");
    for (mode_t mode : {0600, 0640, 0755}) {
        platform::FileOwner owner{S_IFREG | mode, ::getuid(), ::getgid()};
        platform::StagedFile(path, "new", GetParam(), owner).publishOver();
        EXPECT_EQ(permissions(path), mode);
    }
    EXPECT_EQ(fileBytes(path), "new");
    EXPECT_EQ(namesIn(folder), std::set<std::string>{"out.png"});
}

// What is never published is never seen, under any name.
TEST_P(StagedFile, LeavesNothingWhenDroppedUnpublished) {
    { platform::StagedFile staged(folder.file("out.png"), "new", GetParam()); }
    EXPECT_TRUE(namesIn(folder).empty());
}

// Without the privilege to link a file by its descriptor, the contents still reach a free
// name and replace an old file, with nothing beside them.
TEST_P(StagedFile, OfAUserAppearsAndReplacesWithNothingBeside) {
    testing_support::openToEveryone(folder.path(), true);
    std::string path = folder.file("out.png");
    int ended = testing_support::runInChild([&] {
        testing_support::becomeUnprivileged();
        platform::StagedFile(path, "first", GetParam()).publishOver();
        platform::StagedFile(path, "second", GetParam()).publishOver();
    });
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(fileBytes(path), "second");
    EXPECT_EQ(namesIn(folder), std::set<std::string>{"out.png"});
}

std::string flushedName;
std::vector<std::string> heldAtFlush; // what the name held at each flush

int fsyncNotingTheName(int fd) {
    heldAtFlush.push_back(std::filesystem::exists(flushedName) ? fileBytes(flushedName) : "(none)");
    return ::fsync(fd);
}

// Contents to be flushed before naming are flushed once, when they are given the name, and
// are on disk before the name holds them.
TEST_P(StagedFile, FlushedBeforeNamingAreOnDiskBeforeTheNameHoldsThem) {
    for (bool over : {false, true}) {
        flushedName = folder.file(over ? "over.png" : "new.png");
        if (over)
            writeFileBytes(flushedName, "old");
        heldAtFlush.clear();
        platform::fileCalls().fsync = fsyncNotingTheName;
        {
            platform::StagedFile staged(flushedName, "new", GetParam(), std::nullopt,
                                        platform::Flushing::BeforeNaming);
            EXPECT_TRUE(heldAtFlush.empty());
            if (over)
                staged.publishOver();
            else
                EXPECT_TRUE(staged.publishNew());
        }
        platform::fileCalls() = platform::systemFileCalls();
        EXPECT_EQ(heldAtFlush, std::vector<std::string>{over ? "old" : "(none)"});
        EXPECT_EQ(fileBytes(flushedName), "new");
    }
}

INSTANTIATE_TEST_SUITE_P(Stagings, StagedFile, testing::Values(Staging::Unnamed, Staging::Named),
                         [](const auto &info) {
                             return info.param == Staging::Unnamed ? "Unnamed" : "Named";
                         });

// Threads of a pool each hold files of their own; a termination removes every one of them.
TEST(RemovedOnSignal, RemovesTheFilesOfEveryThread) {
    TempFolder folder;
    constexpr int Threads = 12, FilesEach = 4;
    int ended = testing_support::runInChild([&] {
        std::barrier held(Threads + 1);
        std::vector<std::jthread> pool;
        for (int t = 0; t < Threads; ++t)
            pool.emplace_back([&, t] {
                std::vector<std::unique_ptr<platform::RemovedOnSignal>> guards;
                for (int i = 0; i < FilesEach; ++i) {
                    std::string path = folder.file(std::to_string(t) + "-" + std::to_string(i));
                    writeFileBytes(path, "partial");
                    guards.push_back(std::make_unique<platform::RemovedOnSignal>(path));
                }
                held.arrive_and_wait();
                held.arrive_and_wait(); // never: the process ends first
            });
        held.arrive_and_wait();
        std::raise(SIGTERM);
    });
    EXPECT_EQ(ended, -SIGTERM);
    EXPECT_TRUE(namesIn(folder).empty());
}

} // namespace

} // namespace staged_file_test
