#pragma once

#include <thread>

namespace app {

// Loads the font configuration and the font caches on another thread while the application
// object connects to the display. The window's first text needs them, and loading them is
// most of what that first text costs; the display connection needs no fonts, so the two run
// side by side. wait() before the first text: a second load beside the first would be wasted.
class FontConfigLoad {
public:
    FontConfigLoad();
    ~FontConfigLoad();
    FontConfigLoad(const FontConfigLoad &) = delete;
    FontConfigLoad &operator=(const FontConfigLoad &) = delete;

    void wait();

private:
    std::thread thread_;
};

} // namespace app
