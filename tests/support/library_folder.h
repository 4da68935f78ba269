#pragma once

#include "platform/bitmap.h"
#include "support/pixels.h"

#include <QString>

#include <string>

namespace testing_support {

// The picture p<i>.bmp of a test library: every pixel its own colour, so a picture drawn
// shifted, flipped or for the wrong entry shows.
platform::Bitmap libraryPicture(int i);

// A temporary folder that is the working directory while it lives, holding the pictures
// p0.bmp to p30.bmp and, once written, a Bmp.txt.
class LibraryFolder {
public:
    LibraryFolder();
    ~LibraryFolder();
    LibraryFolder(const LibraryFolder &) = delete;
    LibraryFolder &operator=(const LibraryFolder &) = delete;

    void writeLibrary(const std::string &bytes) const;
    // Lines "p0.bmp C0", "p1.bmp C1", ... with CR LF line ends.
    void writeLibrary(int entries) const;
    std::string file(const std::string &name) const { return folder_.file(name); }

private:
    TempFolder folder_;
    QString previous_;
};

} // namespace testing_support
