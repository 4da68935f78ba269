/*
 * Checks the record file functions on real files, each test in a temporary folder of its own,
 * mostly by the text of the RunError they raise. Two tables of causes, one for reading and one for
 * writing, feed parameterized tests; single tests cover the rest. Disk failures are brought about
 * by an InjectedFault that lives for the length of the test. Tests that change resource limits,
 * signal handling or the user do so in a child process, so that the test program keeps its own
 * settings.
 */
#include "platform/record_file.h"

#include "platform/run_error.h"
#include "support/child_process.h"
#include "support/file_faults.h"
#include "support/pixels.h"
#include "support/record_bytes.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace record_file_test {

namespace {

using testing_support::FaultCall;
using testing_support::FaultEffect;
using testing_support::fileBytes;
using testing_support::InjectedFault;
using testing_support::TempFolder;
using testing_support::writeFileBytes;

// The message a file operation raised, or "" when it succeeded.
std::string messageOf(const std::function<void()> &operation) {
    try {
        // Only a RunError becomes text. An exception of another type passes through and fails the
        // test, and an operation that wrongly succeeds gives "", which matches none of the
        // expected messages.
        operation();
    } catch (const platform::RunError &error) {
        return error.what();
    }
    return "";
}

// The arguments after the path are the record size and the most records to read. The file has 10
// bytes, so records of 4 give two whole ones and the trailing "cc" is dropped; a limit of 1 stops
// after "aaaa"; a record of 11 bytes never fits, which gives an empty result and no error.
TEST(ReadRecords, ReadsWholeRecordsUpToTheLimit) {
    TempFolder folder;
    writeFileBytes(folder.file("f"), "aaaabbbbcc");
    EXPECT_EQ(platform::readRecords(folder.file("f"), 4, 10), "aaaabbbb");
    EXPECT_EQ(platform::readRecords(folder.file("f"), 4, 1), "aaaa");
    EXPECT_EQ(platform::readRecords(folder.file("f"), 11, 10), "");
}

struct ReadFailure {
    const char *what;
    // A function rather than a path, because the table is built before the test has made its
    // folder. It also sets up whatever the failure needs.
    std::function<std::string(const TempFolder &)> prepare; // gives the path to read
    const char *message;
};

// Test names and messages show the case, not its bytes.
void PrintTo(const ReadFailure &row, std::ostream *out) {
    *out << row.what;
}

class ReadRecordsFails : public testing::TestWithParam<ReadFailure> {};

TEST_P(ReadRecordsFails, WithTheRunTimeMessageOfItsCause) {
    TempFolder folder;
    std::string path = GetParam().prepare(folder);
    EXPECT_EQ(messageOf([&] { platform::readRecords(path, 4, 10); }), GetParam().message);
}

// On Linux, open reports ENOENT for a missing file and for a missing folder alike, yet the two
// rows expect different messages, so the error number alone can't choose between them.
INSTANTIATE_TEST_SUITE_P(
    Causes, ReadRecordsFails,
    testing::Values(ReadFailure{"MissingFile", [](const TempFolder &f) { return f.file("none"); },
                                "File not found"},
                    ReadFailure{"MissingFolder", [](const TempFolder &f) { return f.file("no/f"); },
                                "Invalid filename"},
                    ReadFailure{"FileAsFolder",
                                [](const TempFolder &f) {
                                    writeFileBytes(f.file("plain"), "x");
                                    return f.file("plain/f");
                                },
                                "Invalid filename"},
                    ReadFailure{"FolderAsName",
                                [](const TempFolder &f) {
                                    std::filesystem::create_directory(f.file("dir"));
                                    return f.file("dir");
                                },
                                "File access denied"},
                    ReadFailure{"LinkLoop",
                                [](const TempFolder &f) {
                                    // A link that points to itself makes open fail with ELOOP, 40
                                    // on Linux. It has no wording of its own, so the message
                                    // carries the number.
                                    std::filesystem::create_symlink(f.file("loop"), f.file("loop"));
                                    return f.file("loop");
                                },
                                "I/O error 40"}),
    [](const testing::TestParamInfo<ReadFailure> &info) { return info.param.what; });

TEST(ReadRecords, FindsTheFileCutWhileItIsRead) {
    TempFolder folder;
    writeFileBytes(folder.file("f"), "aaaabbbb");
    InjectedFault fault({FaultCall::Read, 1, FaultEffect::Short});
    EXPECT_EQ(messageOf([&] { platform::readRecords(folder.file("f"), 4, 10); }),
              "Read beyond end of file");
    // The eight bytes written above are gone: the fault really cuts the file, so the read meets a
    // file shorter than it was at the start.
    EXPECT_EQ(fileBytes(folder.file("f")), "");
}

TEST(ReadRecords, ReportsAFailingReadByItsNumber) {
    TempFolder folder;
    writeFileBytes(folder.file("f"), "aaaa");
    InjectedFault fault({FaultCall::Read, 1, FaultEffect::Error, EIO});
    EXPECT_EQ(messageOf([&] { platform::readRecords(folder.file("f"), 4, 10); }), "I/O error 5");
}

// The limit on open files holds for root too. It is lifted again before the message is read:
// the sanitizers' checks of that call need to open files of their own.
TEST(ReadRecords, ReportsTooManyOpenFiles) {
    TempFolder folder;
    writeFileBytes(folder.file("f"), "aaaa");
    int ended = testing_support::runInChild([&] {
        // dup returns the lowest free descriptor, and closing it frees that number again. As a
        // limit it forbids just the next open: with 0 to 4 in use, lowest is 5, and a limit of 5
        // allows no descriptor above 4.
        int lowest = ::dup(0);
        ::close(lowest);
        rlimit usual;
        ::getrlimit(RLIMIT_NOFILE, &usual);
        // The hard limit stays as it was, since the soft limit can be raised again only up to it.
        rlimit limit{static_cast<rlim_t>(lowest), usual.rlim_max};
        ::setrlimit(RLIMIT_NOFILE, &limit);
        std::string message;
        // The catch is written out instead of using messageOf, because the limit has to be
        // restored between catching the error and calling what().
        try {
            platform::readRecords(folder.file("f"), 4, 10);
        } catch (const platform::RunError &error) {
            ::setrlimit(RLIMIT_NOFILE, &usual);
            message = error.what();
        }
        EXPECT_EQ(message, "Too many open files");
    });
    EXPECT_EQ(ended, 0);
}

// Reading needs read access only; writing is refused. Permission bits refuse root nothing, so
// the check runs as an unprivileged user.
TEST(RecordFiles, ReadOnlyFileIsReadButNotWritten) {
    TempFolder folder;
    writeFileBytes(folder.file("f"), "aaaa");
    ::chmod(folder.file("f").c_str(), 0444);
    testing_support::openToEveryone(folder.path(), false);
    int ended = testing_support::runInChild([&] {
        // Done in the child, as a process that has given up its privileges can't in general take
        // them back.
        testing_support::becomeUnprivileged();
        EXPECT_EQ(platform::readRecords(folder.file("f"), 4, 10), "aaaa");
        EXPECT_EQ(messageOf([&] { platform::checkWritable(folder.file("f")); }),
                  "File access denied");
        // Creating a file needs write permission on the folder, not on a file, so this check rests
        // on how the folder was opened to others above.
        EXPECT_EQ(messageOf([&] { platform::writeNewFile(folder.file("new"), "x", {}); }),
                  "File access denied");
    });
    EXPECT_EQ(ended, 0);
    testing_support::openToEveryone(folder.path(), true);
}

TEST(CheckWritable, GivesTheOwnerOfAnExistingFileAndNothingForANewOne) {
    TempFolder folder;
    writeFileBytes(folder.file("f"), "");
    ::chmod(folder.file("f").c_str(), 0640);
    std::optional<platform::FileOwner> owner = platform::checkWritable(folder.file("f"));
    ASSERT_TRUE(owner);
    // The mode also holds the file type, so the mask leaves just the permission, set-id and sticky
    // bits.
    EXPECT_EQ(owner->mode & 07777, 0640u);
    EXPECT_FALSE(platform::checkWritable(folder.file("none")));
    std::filesystem::create_directory(folder.file("dir"));
    EXPECT_EQ(messageOf([&] { platform::checkWritable(folder.file("dir")); }),
              "File access denied");
}

TEST(WriteNewFile, KeepsThePermissionBitsOfTheFileItReplaces) {
    TempFolder folder;
    // 0100604 is the regular file type 0100000 with permissions 0604. The usual mask of 022 would
    // turn 0666 into 0644, so 0604 shows that the given bits were applied. The owner is the
    // current user, so no privilege is needed.
    platform::writeNewFile(folder.file("f"), "abc",
                           platform::FileOwner{0100604, ::getuid(), ::getgid()});
    EXPECT_EQ(fileBytes(folder.file("f")), "abc");
    struct stat status;
    ::stat(folder.file("f").c_str(), &status);
    EXPECT_EQ(status.st_mode & 07777, 0604u);
}

struct WriteFailure {
    const char *what;
    testing_support::FileFault fault;
    const char *message;
};

// Test names and messages show the case, not its bytes.
void PrintTo(const WriteFailure &row, std::ostream *out) {
    *out << row.what;
}

class WriteNewFileFails : public testing::TestWithParam<WriteFailure> {};

TEST_P(WriteNewFileFails, AndLeavesNoFile) {
    TempFolder folder;
    InjectedFault fault(GetParam().fault);
    EXPECT_EQ(messageOf([&] { platform::writeNewFile(folder.file("f"), "0123456789", {}); }),
              GetParam().message);
    EXPECT_FALSE(platform::fileExists(folder.file("f")));
}

// The error number decides the message, not the call that failed: ENOSPC gives "Disk full" from a
// write and from a flush, while EIO from a flush keeps its number. A short write counts as a full
// disk too.
INSTANTIATE_TEST_SUITE_P(
    Causes, WriteNewFileFails,
    testing::Values(
        WriteFailure{"ShortWrite", {FaultCall::Write, 1, FaultEffect::Short}, "Disk full"},
        WriteFailure{"NoSpace", {FaultCall::Write, 1, FaultEffect::Error, ENOSPC}, "Disk full"},
        WriteFailure{
            "QuotaExceeded", {FaultCall::Write, 1, FaultEffect::Error, EDQUOT}, "Disk full"},
        WriteFailure{"FlushFails", {FaultCall::Fsync, 1, FaultEffect::Error, EIO}, "I/O error 5"},
        WriteFailure{
            "FlushFindsNoSpace", {FaultCall::Fsync, 1, FaultEffect::Error, ENOSPC}, "Disk full"}),
    [](const testing::TestParamInfo<WriteFailure> &info) { return info.param.what; });

// A file size limit stops a write part-way for root too, as a full disk would.
TEST(WriteNewFile, StoppedPartWayByTheFileSizeLimitGivesDiskFull) {
    TempFolder folder;
    int ended = testing_support::runInChild([&] {
        // By default SIGXFSZ ends the process. Once it is ignored, a write at the limit fails with
        // EFBIG instead: of the 180 bytes, 100 fit and the rest are refused.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        EXPECT_EQ(
            messageOf([&] { platform::writeNewFile(folder.file("f"), std::string(180, 'x'), {}); }),
            "Disk full");
        EXPECT_FALSE(platform::fileExists(folder.file("f")));
    });
    EXPECT_EQ(ended, 0);
}

TEST(FolderEntries, ListsNamesWithoutDots) {
    TempFolder folder;
    writeFileBytes(folder.file("b"), "");
    writeFileBytes(folder.file(".a"), "");
    std::vector<std::string> names = platform::folderEntries(folder.path());
    // Directory order is unspecified, so the names are sorted before comparing. ".a" must stay in
    // the list: only the entries "." and ".." are left out.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".a", "b"}));
    EXPECT_TRUE(platform::folderEntries(folder.file("none")).empty());
}

} // namespace

} // namespace record_file_test
