#pragma once

#include "sample_pen.h"

#include <array>
#include <string_view>

namespace samples {

// One symbol of the library: its file name, its caption (UTF-8 here, Windows-1251 on disk)
// and how it is drawn.
struct Sample {
    std::string_view file;
    std::string_view caption;
    void (*draw)(Pen &);
};

// The library in palette order.
extern const std::array<Sample, 28> Library;

} // namespace samples
