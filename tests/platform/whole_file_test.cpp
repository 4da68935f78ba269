/*
 * Checks that replacing a file either leaves exactly the new bytes at the path or throws a run
 * error with the folder unchanged. Two direct tests cover an ordinary write over a missing and an
 * existing file, and a path that is a symbolic link. The parameterised suite runs one body over a
 * table of causes: a row prepares a temporary folder, may inject a failing system call, and gives
 * the message to expect. Comparing folder listings from before and after the call reveals leftover
 * files as well as lost ones.
 */
#include "platform/whole_file.h"

#include "platform/record_file.h"
#include "platform/run_error.h"
#include "support/file_faults.h"
#include "support/pixels.h"
#include "support/record_bytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace whole_file_test {

namespace {

using testing_support::FaultCall;
using testing_support::FaultEffect;
using testing_support::fileBytes;
using testing_support::InjectedFault;
using testing_support::TempFolder;
using testing_support::writeFileBytes;

// Sorted because directory iteration has no fixed order, while the callers compare whole lists.
std::vector<std::string> namesIn(const TempFolder &folder) {
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(folder.path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ReplaceWholeFile, WritesANewFileAndReplacesAnOldOneKeepingItsPermissions) {
    TempFolder folder;
    std::string path = folder.file("a.png");
    platform::replaceWholeFile(path, "first");
    EXPECT_EQ(fileBytes(path), "first");
    ::chmod(path.c_str(), 0640);
    // The mode 0640 was set on the old file just before, so it can be there afterwards only if the
    // replacement carried it over.
    platform::replaceWholeFile(path, "second, longer");
    EXPECT_EQ(fileBytes(path), "second, longer");
    struct stat status;
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    // st_mode also holds the file type; the mask keeps the nine permission bits.
    EXPECT_EQ(status.st_mode & 0777, 0640u);
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"a.png"});
}

struct WriteFailure {
    const char *what;
    // Prepares the folder and gives the path to write.
    std::function<std::string(const TempFolder &)> prepare;
    testing_support::FileFault fault; // nth 0: none
    const char *message;
};

// GoogleTest finds this function by argument-dependent lookup and prints the row's name instead of
// its raw bytes.
void PrintTo(const WriteFailure &row, std::ostream *out) {
    *out << row.what;
}

class ReplaceWholeFileFails : public testing::TestWithParam<WriteFailure> {};

// The old file, if any, keeps its bytes, and nothing else is left in the folder.
TEST_P(ReplaceWholeFileFails, WithTheRunTimeMessageAndNothingChanged) {
    TempFolder folder;
    std::string path = GetParam().prepare(folder);
    std::vector<std::string> before = namesIn(folder);
    // A missing path or a folder has no bytes to keep, so those rows rest on the listing alone.
    std::string old = std::filesystem::is_regular_file(path) ? fileBytes(path) : "";
    std::string message;
    {
        // Stays empty for a row without a fault. It is destroyed at the end of this block, before
        // the checks read the folder and the file again.
        std::optional<InjectedFault> fault;
        if (GetParam().fault.nth > 0)
            fault.emplace(GetParam().fault);
        // If the call returns without throwing, message stays empty; no row expects an empty
        // message, so the comparison below fails.
        try {
            platform::replaceWholeFile(path, "new bytes");
        } catch (const platform::RunError &error) {
            message = error.what();
        }
    }
    EXPECT_EQ(message, GetParam().message);
    EXPECT_EQ(namesIn(folder), before);
    if (std::filesystem::is_regular_file(path)) {
        EXPECT_EQ(fileBytes(path), old);
    }
}

// Matches the signature of WriteFailure::prepare, so rows name it directly; the link test calls it
// to make its target.
std::string oldFile(const TempFolder &folder) {
    writeFileBytes(folder.file("old.png"), "old bytes");
    return folder.file("old.png");
}

INSTANTIATE_TEST_SUITE_P(
    Causes, ReplaceWholeFileFails,
    testing::Values(
        WriteFailure{"MissingFolder",
                     [](const TempFolder &f) { return f.file("no/a.png"); },
                     {},
                     "Invalid filename"},
        WriteFailure{"Folder",
                     [](const TempFolder &f) {
                         // The path exists here but is not a regular file, so the test skips the
                         // byte comparison and requires the listing to stay at dir.png.
                         std::filesystem::create_directory(f.file("dir.png"));
                         return f.file("dir.png");
                     },
                     {},
                     "File access denied"},
        WriteFailure{"DiskFull", oldFile, {FaultCall::Write, 1, FaultEffect::Short}, "Disk full"},
        WriteFailure{
            "WriteError", oldFile, {FaultCall::Write, 1, FaultEffect::Error, EIO}, "I/O error 5"},
        WriteFailure{"RenameError",
                     oldFile,
                     {FaultCall::Rename, 1, FaultEffect::Error, EACCES},
                     "File access denied"}),
    [](const testing::TestParamInfo<WriteFailure> &info) { return info.param.what; });

// A link is neither written through nor turned into a file.
TEST(ReplaceWholeFile, RefusesASymbolicLink) {
    TempFolder folder;
    std::string target = oldFile(folder);
    std::string link = folder.file("link.png");
    std::filesystem::create_symlink(target, link);
    try {
        platform::replaceWholeFile(link, "new bytes");
        ADD_FAILURE() << "the link was replaced";
    } catch (const platform::RunError &error) {
        EXPECT_EQ(error.what(), platform::linkedFileMessage(link));
    }
    // is_symlink looks at the link itself without following it, so a regular file put in its place
    // would fail here.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(fileBytes(target), "old bytes");
}

} // namespace

} // namespace whole_file_test
