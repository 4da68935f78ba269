#include "platform/picture.h"

#include "support/pixels.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <fstream>

namespace {

using testing_support::TempFolder;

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
    QString previous = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(folder.path()));
    EXPECT_EQ(loadError("b.bmp"), "");
    EXPECT_EQ(loadError("missing.bmp"),
              "Cannot open file \"" + folder.file("missing.bmp") + "\". No such file or directory");
    QDir::setCurrent(previous);
}

TEST(Picture, FailuresGiveTheLoadersMessages) {
    TempFolder folder;
    std::ofstream(folder.file("text.bmp")) << "not a bitmap";
    QImage png(8, 8, QImage::Format_RGB32);
    png.fill(Qt::red);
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
    EXPECT_NO_THROW(platform::decodeBmp(QByteArray::fromStdString(bytes)));
    EXPECT_THROW(platform::decodeBmp(QByteArray::fromStdString(bytes.substr(0, 20))),
                 platform::RunError);
}

} // namespace
