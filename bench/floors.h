#pragma once

#include "model/scheme.h"

#include <cstdint>
#include <string>

namespace bench {

// What the machine needs for a repaint: every picture file read whole with read(), and one
// fill of a raster of the surface's size.
void readAndFill(const model::Scheme &scheme, int width, int height);
void readAndFill(const model::Library &library, int cells, int width, int height);

// What a press scan needs: each element and each link tested once, in plain integers.
int testEachOnce(const model::Scheme &scheme, std::int32_t x, std::int32_t y);

// What a Save needs: the same writes, fsyncs, links and renames as the editor's pair
// replacement, by plain calls and without a single check.
void replaceTwoFiles(const std::string &folder, const std::string &first,
                     const std::string &second);

// What an Open needs: the same calls as the editor's, by plain calls and without a single
// check: the folder locked for reading, one look for a replacement's journal, then each file
// opened, its size taken and read whole.
void readTwoFiles(const std::string &folder, const std::string &first, const std::string &second);

} // namespace bench
