#pragma once

#include "support/pixels.h"
#include "support/scheme_building.h"

#include <string>
#include <vector>

namespace testing_support {

// A drawing example: element centres, each with a picture file of the example's folder (or a
// missing one), the links, and the grid.
struct DrawingExample {
    const char *name;
    std::vector<Centre> centres;
    std::vector<const char *> pictures;
    std::vector<LinkFields> links;
    bool grid = false;
};

// The drawing's worked examples: both link kinds, a middle beyond the target, the self hook, a
// picture larger than the frame, and the grid.
inline const std::vector<DrawingExample> &drawingExamples() {
    static const std::vector<DrawingExample> examples = {
        {"kind 1", {{100, 100}, {300, 200}}, {"a.bmp", "a.bmp"}, {{1, 2, 1, 200}}},
        {"kind 1, middle beyond the target",
         {{100, 100}, {300, 200}},
         {"a.bmp", "a.bmp"},
         {{1, 2, 1, 350}}},
        {"the self hook", {{100, 100}}, {"a.bmp"}, {{1, 1, 1, 150, -5, 5}}},
        {"kind 2", {{100, 100}, {200, 300}}, {"a.bmp", "a.bmp"}, {{1, 2, 2, 200, 4, -6}}},
        {"a 40 x 40 picture", {{100, 100}, {300, 200}}, {"big.bmp", "a.bmp"}, {{2, 1, 1, 180}}},
        {"the grid", {{96, 104}}, {"a.bmp"}, {}, true},
    };
    return examples;
}

// Every pixel its own colour, so a picture drawn shifted or scaled shows.
inline platform::Bitmap colourRamp(int width, int height) {
    platform::Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.setPixel(x, y, static_cast<platform::Color>(0x204000 + 6 * x + 0x700 * y));
    return bitmap;
}

// The examples' pictures: a.bmp of 32 x 32 and big.bmp of 40 x 40.
inline void writeExamplePictures(const TempFolder &folder) {
    writeBmp(folder.file("a.bmp"), colourRamp(32, 32));
    writeBmp(folder.file("big.bmp"), colourRamp(40, 40));
}

// The example's scheme, its pictures named by their paths in the folder.
inline model::Scheme exampleScheme(const DrawingExample &example, const TempFolder &folder) {
    model::Scheme scheme = makeScheme({}, example.links);
    for (std::size_t i = 0; i < example.centres.size(); ++i) {
        std::string picture = folder.file(example.pictures[i]);
        addElement(scheme, {example.centres[i].x, example.centres[i].y, picture.c_str()});
    }
    return scheme;
}

} // namespace testing_support
