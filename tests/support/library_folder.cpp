/*
 * Sets up a folder of numbered pictures as the working directory, so that relative names in a
 * library resolve there, and writes the library text on request.
 */
#include "support/library_folder.h"

#include <QDir>

#include <fstream>

namespace testing_support {

platform::Bitmap libraryPicture(int i) {
    platform::Bitmap image(32, 32);
    // Red tells the entry, green the column, blue the row: i=2, x=3, y=5 gives 17, 12, 20.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            image.setPixel(
                x, y, static_cast<platform::Color>(((8 * i + 1) << 16) | (x * 4 << 8) | y * 4));
    return image;
}

LibraryFolder::LibraryFolder() : previous_(QDir::currentPath()) {
    QDir::setCurrent(QString::fromStdString(folder_.path()));
    for (int i = 0; i <= 30; ++i)
        writeBmp(folder_.file("p" + std::to_string(i) + ".bmp"), libraryPicture(i));
}

LibraryFolder::~LibraryFolder() {
    // Runs before folder_ is destroyed, so the working directory has moved away when the folder is
    // removed.
    QDir::setCurrent(previous_);
}

void LibraryFolder::writeLibrary(const std::string &bytes) const {
    std::ofstream(folder_.file("Bmp.txt"), std::ios::binary) << bytes;
}

void LibraryFolder::writeLibrary(int entries) const {
    std::string bytes;
    for (int i = 0; i < entries; ++i)
        bytes += "p" + std::to_string(i) + ".bmp C" + std::to_string(i) + "\r\n";
    writeLibrary(bytes);
}

} // namespace testing_support
