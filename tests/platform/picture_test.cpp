/*
 * Loads small bitmaps written to a temporary folder and checks size, pixels and the exact text of
 * failures. The cases cover how a name is turned into a path (working directory, list of folders,
 * absolute name) and how the bytes are decoded, including files that are cut short, in another
 * format or stored from the top down. Failures arrive as RunError, and most tests read them
 * through loadError.
 */
#include "platform/picture.h"

#include "support/pixels.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <fstream>

namespace picture_test {

namespace {

using testing_support::TempFolder;

// Uses a new Picture for each call, so no earlier load can affect the result. An empty string
// means the load succeeded; exceptions other than RunError pass through and fail the test.
std::string loadError(const std::string &name) {
    platform::Picture picture;
    try {
        picture.LoadFromFile(name);
    } catch (const platform::RunError &error) {
        return error.what();
    }
    return "";
}

TEST(Picture, LoadsAWindowsBitmapAtItsOwnSize) {
    TempFolder folder;
    platform::Bitmap image(40, 30, platform::Red);
    // One odd corner pixel makes a flipped or mirrored picture compare unequal, which a plain red
    // one would not.
    image.setPixel(0, 0, platform::Black);
    testing_support::writeBmp(folder.file("a.bmp"), image);
    platform::Picture picture;
    picture.LoadFromFile(folder.file("a.bmp"));
    EXPECT_EQ(picture.Width(), 40);
    EXPECT_EQ(picture.Height(), 30);
    EXPECT_EQ(picture.bitmap(), image);
}

TEST(Picture, RelativeNamesResolveAgainstTheWorkingDirectory) {
    TempFolder folder;
    testing_support::writeBmp(folder.file("b.bmp"), 32, 32, platform::White);
    // The working directory belongs to the whole process, so it is put back at the end for the
    // tests that follow. The EXPECT_ checks in between do not return early.
    QString previous = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(folder.path()));
    EXPECT_EQ(loadError("b.bmp"), "");
    EXPECT_EQ(loadError("missing.bmp"),
              "Cannot open file \"" + folder.file("missing.bmp") + "\". No such file or directory");
    QDir::setCurrent(previous);
}

TEST(Picture, RelativeNamesAreLookedForInTheFoldersInTheirOrder) {
    TempFolder folder;
    for (const char *name : {"first", "second"})
        QDir().mkpath(QString::fromStdString(folder.file(name)));
    // The colour tells which file was loaded: both.bmp is red in the first folder and black in the
    // second, so red proves the order. A name found in neither is reported with its path in the
    // first folder.
    testing_support::writeBmp(folder.file("first/both.bmp"), 8, 8, platform::Red);
    testing_support::writeBmp(folder.file("second/both.bmp"), 8, 8, platform::Black);
    testing_support::writeBmp(folder.file("second/only.bmp"), 8, 8, platform::Black);
    testing_support::writeBmp(folder.file("absolute.bmp"), 8, 8, platform::White);
    struct Case {
        std::string name;
        platform::Color colour; // of the picture loaded; unused when error is not empty
        std::string error;
    } cases[] = {
        {"both.bmp", platform::Red, ""},
        {"only.bmp", platform::Black, ""},
        {folder.file("absolute.bmp"), platform::White, ""},
        {"none.bmp", platform::White,
         "Cannot open file \"" + folder.file("first/none.bmp") + "\". No such file or directory"},
    };
    for (const Case &c : cases) {
        platform::Picture picture;
        picture.setFolders({QString::fromStdString(folder.file("first")),
                            QString::fromStdString(folder.file("second"))});
        std::string error;
        try {
            picture.LoadFromFile(c.name);
        } catch (const platform::RunError &failure) {
            error = failure.what();
        }
        EXPECT_EQ(error, c.error) << c.name;
        if (c.error.empty()) {
            EXPECT_EQ(picture.bitmap().pixel(0, 0), c.colour) << c.name;
        }
    }
}

TEST(Picture, FailuresGiveTheLoadersMessages) {
    TempFolder folder;
    std::ofstream(folder.file("text.bmp")) << "not a bitmap";
    QImage png(8, 8, QImage::Format_RGB32);
    png.fill(Qt::red);
    // The explicit format overrides the .bmp suffix, giving PNG content under a bitmap's name; the
    // load must judge the content.
    png.save(QString::fromStdString(folder.file("png.bmp")), "PNG");
    EXPECT_EQ(loadError(folder.file("text.bmp")), "Bitmap image is not valid");
    EXPECT_EQ(loadError(folder.file("png.bmp")), "Bitmap image is not valid");
    EXPECT_EQ(loadError(folder.file("none.bmp")),
              "Cannot open file \"" + folder.file("none.bmp") + "\". No such file or directory");
    EXPECT_EQ(loadError(folder.path()),
              "Cannot open file \"" + folder.path() + "\". Is a directory");
    EXPECT_EQ(loadError(""), "Cannot open file \"\". No such file or directory");
}

TEST(Picture, ABitmapCutShortIsNotValid) {
    TempFolder folder;
    testing_support::writeBmp(folder.file("c.bmp"), 32, 32, platform::White);
    std::ifstream in(folder.file("c.bmp"), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // The complete bytes must decode first, so that the exception below can only come from the
    // cut. Twenty bytes end inside the headers, which take 54.
    EXPECT_NO_THROW(platform::decodeBmp(QByteArray::fromStdString(bytes)));
    EXPECT_THROW(platform::decodeBmp(QByteArray::fromStdString(bytes.substr(0, 20))),
                 platform::RunError);
}

// A picture whose rows are stored from the top down, with a negative height in its header, is
// a valid bitmap and loads the right way up.
TEST(Picture, LoadsABitmapStoredFromTheTopDown) {
    TempFolder folder;
    // Appends the low byte first, as bitmap headers store numbers: 70 in four bytes becomes 46 00
    // 00 00 in hex.
    auto le = [](std::string &to, std::uint32_t v, int size) {
        for (int i = 0; i < size; ++i)
            to.push_back(static_cast<char>(v >> (8 * i) & 0xFF));
    };
    std::string bytes = "BM";
    // The file size: 14 + 40 bytes of headers, then two rows of 8. A row holds 2 pixels of 3
    // bytes, padded from 6 to a multiple of four.
    le(bytes, 54 + 2 * 8, 4);
    le(bytes, 0, 4);
    le(bytes, 54, 4);
    // Header size, width and height; -2 is stored as 0xFFFFFFFE, and its sign marks the top row as
    // coming first.
    for (std::uint32_t field : {40u, 2u, static_cast<std::uint32_t>(-2)})
        le(bytes, field, 4);
    le(bytes, 1, 2);
    le(bytes, 24, 2);
    // Six zero fields complete the 40-byte header: 3 * 4 + 2 * 2 + 6 * 4.
    for (int i = 0; i < 6; ++i)
        le(bytes, 0, 4);
    // The top row red, green; the bottom row blue, white; blue, green, red per pixel.
    bytes += std::string("\x00\x00\xFF\x00\xFF\x00\x00\x00", 8);
    // The length is passed because the literal contains zero bytes, at which a plain C string
    // would end.
    bytes += std::string("\xFF\x00\x00\xFF\xFF\xFF\x00\x00", 8);
    std::ofstream(folder.file("down.bmp"), std::ios::binary) << bytes;
    platform::Picture picture;
    picture.LoadFromFile(folder.file("down.bmp"));
    // ASSERT_ stops the test on a wrong size, before pixels that might not exist are read.
    ASSERT_EQ(picture.Width(), 2);
    ASSERT_EQ(picture.Height(), 2);
    // Four different colours expose both mistakes: swapped rows or swapped red and blue would each
    // put blue here.
    EXPECT_EQ(picture.bitmap().pixel(0, 0), platform::Red);
    EXPECT_EQ(picture.bitmap().pixel(1, 0), 0x00FF00u);
    EXPECT_EQ(picture.bitmap().pixel(0, 1), 0x0000FFu);
    EXPECT_EQ(picture.bitmap().pixel(1, 1), platform::White);
}

} // namespace

} // namespace picture_test
