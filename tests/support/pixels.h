#pragma once

#include "platform/bitmap.h"

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

struct Point {
    int x;
    int y;
};

// The pixels of one colour inside a box (x1..x2-1, y1..y2-1).
std::vector<Point> pixelsOf(const platform::Bitmap &bitmap, platform::Color color, int x1 = 0,
                            int y1 = 0, int x2 = -1, int y2 = -1);

// Every point of a polyline as the canvas draws it: from each point up to, not including,
// the next one.
std::vector<Point> polylinePixels(const std::vector<Point> &corners);

// A bitmap whose pixels all differ from their neighbours, so that any pixel a drawing sets or
// leaves by mistake shows.
platform::Bitmap scrambledBitmap(int width, int height);

// Writes a 24-bit Windows bitmap of one colour, or of a pattern, to a file.
void writeBmp(const std::string &path, int width, int height, platform::Color color);
void writeBmp(const std::string &path, const platform::Bitmap &image);

// The header of a 24-bit Windows bitmap of the given size, without its pixels.
std::string bmpHeader(std::int32_t width, std::int32_t height);
// A black 24-bit bitmap of any size, written at once as a sparse file.
void writeBlankBmp(const std::string &path, std::int32_t width, std::int32_t height);

// A fresh temporary folder, removed at the end of the test; in the system's temporary folder
// or in the one given.
class TempFolder {
public:
    TempFolder();
    explicit TempFolder(const std::string &base);
    ~TempFolder();
    const std::string &path() const { return path_; }
    std::string file(const std::string &name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

} // namespace testing_support
