// Picture files that are not what they claim, loaded in a child process with bounds on time and
// memory: each gives a clear message, and a picture of the largest accepted size still loads.
#include "platform/picture.h"

#include "support/bounded_child.h"
#include "support/pixels.h"
#include "support/record_bytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

namespace hostile_pictures_test {

namespace {

using testing_support::Bounds;
using testing_support::TempFolder;

struct PictureCase {
    const char *name;
    // Returns void because the ASSERT_ macros need that; a failing one ends only this function,
    // not the test that called it.
    std::function<void(const std::string &)> make;
    std::string reason; // after "Cannot open file "...". ", or the whole message when no file
    bool opens;         // the file opens, so the message is the whole reason
    Bounds bounds;
};

const std::string NotValid = "Bitmap image is not valid";
constexpr Bounds Quick{10, 40};

// Opening a pipe that has no writer normally blocks, and /dev/zero never ends, so both have to be
// refused before any reading. The last two rows sit on either side of the size limit: 1024 by 1024
// loads, one column more does not.
const PictureCase PictureCases[] = {
    {"NamedPipe", [](const std::string &path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
     "Permission denied", false, Quick},
    {"LinkToDevZero",
     [](const std::string &path) { std::filesystem::create_symlink("/dev/zero", path); },
     "Permission denied", false, Quick},
    {"HugeFile",
     [](const std::string &path) {
         testing_support::writeFileBytes(path, testing_support::bmpHeader(32, 32));
         // Grows the file to 104857600 bytes without writing them; the added part reads as zeros,
         // far more than a 32 by 32 picture needs.
         ASSERT_EQ(::truncate(path.c_str(), 100LL << 20), 0);
     },
     NotValid, true, Quick},
    {"HeaderOf60000By60000",
     [](const std::string &path) { testing_support::writeBlankBmp(path, 60000, 60000); }, NotValid,
     true, Quick},
    {"HeaderOf60000By60000CutShort",
     [](const std::string &path) {
         // Only the header is written here. It promises 3.6 billion pixels, a count that no longer
         // fits a signed 32-bit integer.
         testing_support::writeFileBytes(path, testing_support::bmpHeader(60000, 60000));
     },
     NotValid, true, Quick},
    {"OnePixelTooMany",
     [](const std::string &path) { testing_support::writeBlankBmp(path, 1025, 1024); }, NotValid,
     true, Quick},
    {"LargestAccepted",
     [](const std::string &path) { testing_support::writeBlankBmp(path, 1024, 1024); },
     "",
     true,
     {10, 40}},
};

class HostilePicture : public testing::TestWithParam<PictureCase> {};

TEST_P(HostilePicture, GivesItsMessageWithinBounds) {
    const PictureCase &c = GetParam();
    TempFolder folder;
    std::string path = folder.file("p.bmp");
    c.make(path);
    // LargestAccepted has an empty reason and opens, so the expected message is empty, which is
    // also what a load without an exception leaves.
    std::string expected = c.opens ? c.reason : "Cannot open file \"" + path + "\". " + c.reason;
    testing_support::BoundedRun run = testing_support::runBounded(
        [&] {
            platform::Picture picture;
            std::string message;
            try {
                picture.LoadFromFile(path);
            } catch (const platform::RunError &error) {
                message = error.what();
            }
            // Compared inside the lambda because it runs in the child process, whose variables the
            // parent does not see.
            EXPECT_EQ(message, expected);
        },
        c.bounds);
    std::cout << "bomb picture " << c.name << ": " << run.seconds << " s, " << run.peakMegabytes
              << " MB\n";
    EXPECT_FALSE(run.overTime);
    EXPECT_FALSE(run.overMemory);
    EXPECT_EQ(run.ended, 0);
}

// Names each test after its row instead of its index; GoogleTest wants such names unique and free
// of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Files, HostilePicture, testing::ValuesIn(PictureCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace

} // namespace hostile_pictures_test
