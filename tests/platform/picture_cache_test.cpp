// Pictures shared by the image objects of a run that draws many schemes.
#include "platform/picture.h"
#include "platform/picture_cache.h"

#include "support/pixels.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>
#include <vector>

namespace picture_cache_test {

namespace {

using testing_support::TempFolder;

std::string failureOfLoading(platform::Picture &picture, const std::string &name) {
    try {
        picture.LoadFromFile(name);
    } catch (const platform::RunError &error) {
        return error.what();
    }
    return "";
}

// Each file is read once: what image objects sharing the cache load later is what was read
// first, a picture and a failure alike; an image object without the cache reads the file again.
TEST(PictureCache, ReadsEachFileOnceForAllTheImageObjects) {
    TempFolder folder;
    const platform::Bitmap first(8, 6, platform::Red);
    testing_support::writeBmp(folder.file("a.bmp"), first);
    const std::string missing = folder.file("late.bmp");
    platform::PictureCache cache;
    platform::Picture reader;
    reader.setCache(&cache);
    EXPECT_EQ(failureOfLoading(reader, folder.file("a.bmp")), "");
    const std::string failure = failureOfLoading(reader, missing);
    EXPECT_NE(failure, "");

    testing_support::writeBmp(folder.file("a.bmp"), platform::Bitmap(4, 4, platform::Black));
    testing_support::writeBmp(missing, platform::Bitmap(4, 4, platform::Black));
    platform::Picture another;
    another.setCache(&cache);
    EXPECT_EQ(failureOfLoading(another, folder.file("a.bmp")), "");
    EXPECT_EQ(another.bitmap(), first);
    EXPECT_EQ(failureOfLoading(another, missing), failure);
    // The failed load left the picture loaded before it.
    EXPECT_EQ(another.bitmap(), first);

    platform::Picture uncached;
    EXPECT_EQ(failureOfLoading(uncached, missing), "");
    EXPECT_EQ(uncached.Width(), 4);
}

// Threads loading the same pictures at once, each through its own image object, all get the
// pictures as the files hold them, and the failure of a file that is not there.
TEST(PictureCache, IsSharedByThreadsLoadingAtOnce) {
    TempFolder folder;
    const std::vector<platform::Color> colours = {platform::Red, platform::Black, platform::White};
    for (std::size_t i = 0; i < colours.size(); ++i)
        testing_support::writeBmp(folder.file(std::to_string(i) + ".bmp"),
                                  platform::Bitmap(int(i) + 3, 5, colours[i]));
    platform::PictureCache cache;
    std::vector<int> wrong(8, 0);
    {
        std::vector<std::jthread> threads;
        for (std::size_t t = 0; t < wrong.size(); ++t)
            threads.emplace_back([&, t] {
                platform::Picture picture;
                picture.setCache(&cache);
                for (int round = 0; round < 50; ++round) {
                    std::size_t i = (t + round) % colours.size();
                    bool loaded =
                        failureOfLoading(picture, folder.file(std::to_string(i) + ".bmp")) == "";
                    wrong[t] +=
                        !loaded || picture.bitmap() != platform::Bitmap(int(i) + 3, 5, colours[i]);
                    wrong[t] += failureOfLoading(picture, folder.file("none.bmp")) == "";
                }
            });
    }
    EXPECT_EQ(wrong, std::vector<int>(wrong.size(), 0));
}

} // namespace

} // namespace picture_cache_test
