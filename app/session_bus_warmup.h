#pragma once

#include <thread>

namespace app {

// Connects to the session bus on another thread once the application object exists, where Qt
// will connect on its own: on X11, its accessibility bridge connects at the window's first
// accessibility event and waits for the connection (with no bus address in the environment,
// D-Bus first runs dbus-launch to find one). Connected early, the window is built meanwhile,
// and the bridge finds the connection made. The destructor waits for the thread.
class SessionBusWarmUp {
public:
    SessionBusWarmUp();
    ~SessionBusWarmUp();
    SessionBusWarmUp(const SessionBusWarmUp &) = delete;
    SessionBusWarmUp &operator=(const SessionBusWarmUp &) = delete;

private:
    std::thread thread_;
};

} // namespace app
