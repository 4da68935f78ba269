#include "app/start_up_threads.h"

#include <gtest/gtest.h>

namespace start_up_threads_test {

namespace {

struct PlatformCase {
    const char *chosen;
    bool connects;
};

// The session bus is connected ahead of Qt only where Qt's accessibility bridge would connect
// anyway: never for the platforms without a screen that the tests run on, where it would start
// a bus of its own.
TEST(StartUpThreads, TheBusIsConnectedEarlyOnlyOnPlatformsWhoseBridgeConnects) {
    const PlatformCase cases[] = {
        {"", true},
        {"xcb", true},
        {"xcb:nograb", true},
        {"wayland", true},
        {"wayland-egl;xcb", true},
        {" xcb ", true},
        {"offscreen", false},
        {"offscreen;xcb", false},
        {"minimal", false},
        {"vnc:size=800x600", false},
        {"eglfs", false},
    };
    for (const PlatformCase &c : cases)
        EXPECT_EQ(app::platformUsesSessionBus(c.chosen), c.connects) << '"' << c.chosen << '"';
}

} // namespace

} // namespace start_up_threads_test
