#pragma once

#include <QByteArray>

namespace app {

// Work that start-up runs on threads of its own (std::jthreads in main), beside the application
// object's connection to the display, which needs none of it. Start them after the command line
// is read: Qt takes the first thread that uses it for the main one.

// Loads the font configuration and the font caches. The window's first text needs them, and
// loading them is most of what that first text costs. Join it before the first text: a second
// load beside the first would be wasted.
void loadFontConfiguration();

// Connects to the session bus where Qt will connect on its own: its accessibility bridge
// connects at the window's first accessibility event and waits for the connection (with no bus
// address in the environment, D-Bus first runs dbus-launch to find one). Connected while the
// application object is made, the bridge finds the connection made. Does nothing on platforms
// with no bridge.
void connectSessionBus();

// Whether Qt's accessibility bridge connects to the session bus on the platform named by
// QT_QPA_PLATFORM: on X11 and Wayland, the default ones, and not offscreen or on the others.
bool platformUsesSessionBus(const QByteArray &chosenPlatform);

} // namespace app
