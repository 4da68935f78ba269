#include "cli/output_file.h"

#include "cli/pair_output.h"
#include "cli/report.h"
#include "platform/file_calls.h"
#include "platform/run_error.h"
#include "support/child_process.h"
#include "support/file_faults.h"
#include "support/pixels.h"
#include "support/record_bytes.h"
#include "tools/folder_listing.h"

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <sys/stat.h>

namespace output_file_test {

namespace {

using platform::Staging;
using testing_support::fileBytes;
using testing_support::TempFolder;
using testing_support::writeFileBytes;
using tools_testing::namesIn;

std::string failureOf(const std::function<void()> &write) {
    try {
        write();
    } catch (const cli::FileFailure &failure) {
        return failure.cause();
    }
    return "";
}

class OutputFile : public testing::TestWithParam<Staging> {
protected:
    void write(const std::string &name, std::string_view bytes, bool force) {
        cli::writeOutputFile(folder.file(name), bytes, force, GetParam());
    }
    TempFolder folder;
};

TEST_P(OutputFile, AppearsWholeWithNothingBeside) {
    write("out.png", "new bytes", false);
    EXPECT_EQ(fileBytes(folder.file("out.png")), "new bytes");
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"out.png"});
}

TEST_P(OutputFile, LeavesAnExistingFileUnlessForced) {
    writeFileBytes(folder.file("out.png"), "old");
    EXPECT_EQ(failureOf([&] { write("out.png", "new", false); }), cli::AlreadyExists);
    EXPECT_EQ(fileBytes(folder.file("out.png")), "old");
    write("out.png", "new", true);
    EXPECT_EQ(fileBytes(folder.file("out.png")), "new");
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"out.png"});
}

TEST_P(OutputFile, NeverWritesThroughASymbolicLinkUnlessForcedAndThenReplacesTheLink) {
    writeFileBytes(folder.file("target"), "kept");
    std::filesystem::create_symlink("target", folder.file("out.png"));
    EXPECT_EQ(failureOf([&] { write("out.png", "new", false); }), cli::AlreadyExists);
    write("out.png", "new", true);
    EXPECT_EQ(fileBytes(folder.file("target")), "kept");
    EXPECT_EQ(fileBytes(folder.file("out.png")), "new");
}

struct Refusal {
    const char *what;
    std::string name; // relative to the folder
    std::optional<testing_support::FileFault> fault;
    std::string message;
};

void PrintTo(const Refusal &row, std::ostream *out) {
    *out << row.what;
}

class OutputFileRefuses : public testing::TestWithParam<std::tuple<Staging, Refusal>> {};

// Each failure names its cause and leaves the folder as it was: the old file whole, nothing
// new beside it.
TEST_P(OutputFileRefuses, AndLeavesTheFolderAsItWas) {
    auto [staging, row] = GetParam();
    TempFolder folder;
    writeFileBytes(folder.file("old.png"), "old");
    std::filesystem::create_directory(folder.file("folder.png"));
    std::set<std::string> before = namesIn(folder.path());
    std::optional<testing_support::InjectedFault> fault;
    if (row.fault)
        fault.emplace(*row.fault);
    EXPECT_EQ(failureOf([&] { cli::writeOutputFile(folder.file(row.name), "new", true, staging); }),
              row.message);
    fault.reset();
    EXPECT_EQ(namesIn(folder.path()), before);
    EXPECT_EQ(fileBytes(folder.file("old.png")), "old");
}

using testing_support::FaultCall;
using testing_support::FaultEffect;
using testing_support::FileFault;

INSTANTIATE_TEST_SUITE_P(
    Cases, OutputFileRefuses,
    testing::Combine(
        testing::Values(Staging::Unnamed, Staging::Named),
        testing::Values(
            Refusal{"FolderMissing", "no/such.png", std::nullopt, "Invalid filename"},
            Refusal{"NameIsAFolder", "folder.png", std::nullopt, "File access denied"},
            Refusal{"DiskFull", "old.png",
                    FileFault{FaultCall::Write, 1, FaultEffect::Error, ENOSPC}, "Disk full"},
            Refusal{"WriteStoresNothing", "old.png",
                    FileFault{FaultCall::Write, 1, FaultEffect::Error, EIO}, "I/O error 5"},
            Refusal{"FlushFails", "old.png",
                    FileFault{FaultCall::Fsync, 1, FaultEffect::Error, EIO}, "I/O error 5"},
            Refusal{"RenameFails", "old.png",
                    FileFault{FaultCall::Rename, 1, FaultEffect::Error, EACCES},
                    "File access denied"})),
    [](const auto &info) {
        return std::string(std::get<0>(info.param) == Staging::Unnamed ? "Unnamed" : "Named") +
               std::get<1>(info.param).what;
    });

std::string createdMeanwhile;

// Flushes the new contents after another program has created the file they are meant for.
int fsyncAfterAnotherCreates(int fd) {
    writeFileBytes(createdMeanwhile, "theirs");
    return ::fsync(fd);
}

// Another program may create the file while the new contents are written: it is left alone,
// however the contents are staged, also where the file system has no hard links and the
// temporary file is renamed into place instead.
TEST_P(OutputFile, NeverReplacesAFileCreatedMeanwhile) {
    for (bool hardLinks : {true, false}) {
        std::optional<testing_support::InjectedFault> noLinks;
        if (!hardLinks)
            noLinks.emplace(testing_support::FileFault{testing_support::FaultCall::Link, 1,
                                                       testing_support::FaultEffect::Error, EPERM});
        createdMeanwhile = folder.file(hardLinks ? "linked.png" : "renamed.png");
        platform::fileCalls().fsync = fsyncAfterAnotherCreates;
        EXPECT_EQ(
            failureOf([&] { cli::writeOutputFile(createdMeanwhile, "new", false, GetParam()); }),
            cli::AlreadyExists);
        platform::fileCalls() = platform::systemFileCalls();
        noLinks.reset();
        EXPECT_EQ(fileBytes(createdMeanwhile), "theirs");
    }
    EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"linked.png", "renamed.png"}));
}

// What another program puts at the name after the folder was listed without it.
enum class TakenBy { Nothing, File, Folder };

struct LateComer {
    const char *what;
    TakenBy taken;
    bool force;
    std::string message; // the failure, or "" when the new file is in place
};

void PrintTo(const LateComer &row, std::ostream *out) {
    *out << row.what;
}

class OutputFileListedFree : public testing::TestWithParam<std::tuple<Staging, LateComer>> {};

// A name the folder's listing did not hold is written without looking at the folder again;
// whatever took the name since is refused or replaced just as a file there before would be,
// and nothing is left beside it.
TEST_P(OutputFileListedFree, MeetsWhatTookTheNameSinceAsTheNamingDoes) {
    auto [staging, row] = GetParam();
    TempFolder folder;
    const std::string path = folder.file("out.png");
    if (row.taken == TakenBy::File)
        writeFileBytes(path, "theirs");
    if (row.taken == TakenBy::Folder)
        std::filesystem::create_directory(path);
    EXPECT_EQ(failureOf([&] {
                  cli::StagedOutput output = cli::stageOutputFile(path, "new", row.force, staging,
                                                                  platform::Flushing::BeforeNaming,
                                                                  cli::NameKnown::FreeWhenListed);
                  cli::publishOutputFile(output, nullptr);
              }),
              row.message);
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"out.png"});
    if (row.taken == TakenBy::Folder)
        EXPECT_TRUE(std::filesystem::is_directory(path));
    else
        EXPECT_EQ(fileBytes(path), row.message.empty() ? "new" : "theirs");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OutputFileListedFree,
    testing::Combine(
        testing::Values(Staging::Unnamed, Staging::Named),
        testing::Values(LateComer{"StillFree", TakenBy::Nothing, false, ""},
                        LateComer{"FileNotForced", TakenBy::File, false, cli::AlreadyExists},
                        LateComer{"FileForced", TakenBy::File, true, ""},
                        LateComer{"FolderNotForced", TakenBy::Folder, false, cli::AlreadyExists},
                        LateComer{"FolderForced", TakenBy::Folder, true, "File access denied"})),
    [](const auto &info) {
        return std::string(std::get<0>(info.param) == Staging::Unnamed ? "Unnamed" : "Named") +
               std::get<1>(info.param).what;
    });

// Many files written with their folders gathered: each file is flushed as it is written, and
// each folder once, when the gathering ends; before that, no folder.
TEST(OutputFileFolders, AreFlushedOnceEachWhenTheWritingEnds) {
    TempFolder folder;
    const std::string folders[] = {folder.file("a/"), folder.file("b/")};
    for (const std::string &path : folders)
        ::mkdir(path.c_str(), 0755);
    const int filesEach = 5;
    testing_support::InjectedFault counting(
        {testing_support::FaultCall::Fsync, 0, testing_support::FaultEffect::Error});
    {
        cli::FolderFlushes later;
        for (int i = 0; i < filesEach; ++i)
            for (const std::string &path : folders)
                cli::writeOutputFile(path + std::to_string(i) + ".png", "new", false,
                                     Staging::Unnamed, &later);
        EXPECT_EQ(counting.calls(testing_support::FaultCall::Fsync), 2 * filesEach);
    }
    EXPECT_EQ(counting.calls(testing_support::FaultCall::Fsync), 2 * filesEach + 2);
    for (const std::string &path : folders)
        EXPECT_EQ(namesIn(path).size(), std::size_t(filesEach));
}

TEST(OutputFileWithoutHardLinks, IsRenamedIntoPlace) {
    TempFolder folder;
    testing_support::InjectedFault noLinks(
        {testing_support::FaultCall::Link, 1, testing_support::FaultEffect::Error, EPERM});
    cli::writeOutputFile(folder.file("new.png"), "new", false, Staging::Named);
    EXPECT_EQ(fileBytes(folder.file("new.png")), "new");
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"new.png"});
}

// A file without a name is linked in by its descriptor's name when the user lacks the
// privilege to link it directly.
TEST(OutputFileOfAUser, AppearsWholeWithNothingBeside) {
    TempFolder folder;
    testing_support::openToEveryone(folder.path(), true);
    int ended = testing_support::runInChild([&] {
        testing_support::becomeUnprivileged();
        cli::writeOutputFile(folder.file("out.png"), "user's bytes", false, Staging::Unnamed);
    });
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(fileBytes(folder.file("out.png")), "user's bytes");
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"out.png"});
}

// A kill while the contents are written leaves nothing of them behind.
TEST(OutputFileKilled, MidWriteLeavesNothing) {
    TempFolder folder;
    writeFileBytes(folder.file("old.png"), "old");
    int ended = testing_support::runInChild([&] {
        testing_support::InjectedFault kill({FaultCall::Write, 1, FaultEffect::Kill});
        cli::writeOutputFile(folder.file("old.png"), "new", true, Staging::Unnamed);
    });
    EXPECT_EQ(ended, -SIGKILL);
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"old.png"});
    EXPECT_EQ(fileBytes(folder.file("old.png")), "old");
}

ssize_t terminatingWrite(int, const void *, std::size_t) {
    std::raise(SIGTERM);
    return -1;
}

// Under a temporary name, a signal the process can catch removes what it wrote.
TEST(OutputFileKilled, ByATerminationUnderATemporaryNameLeavesNothing) {
    TempFolder folder;
    int ended = testing_support::runInChild([&] {
        platform::fileCalls().write = terminatingWrite;
        cli::writeOutputFile(folder.file("new.png"), "new", false, Staging::Named);
    });
    EXPECT_EQ(ended, -SIGTERM);
    EXPECT_TRUE(namesIn(folder.path()).empty());
}

INSTANTIATE_TEST_SUITE_P(Stagings, OutputFile, testing::Values(Staging::Unnamed, Staging::Named),
                         [](const auto &info) {
                             return info.param == Staging::Unnamed ? "Unnamed" : "Named";
                         });

} // namespace

} // namespace output_file_test
