#pragma once

namespace app {

// Work that start-up runs on a thread of its own (a std::jthread in main), beside work that
// needs none of it.

// Loads the font configuration and the font caches, while the application object connects to
// the display. The window's first text needs them, and loading them is most of what that first
// text costs; the display connection needs no fonts. Join it before the first text: a second
// load beside the first would be wasted.
void loadFontConfiguration();

// Connects to the session bus once the application object exists, where Qt will connect on its
// own: on X11, its accessibility bridge connects at the window's first accessibility event and
// waits for the connection (with no bus address in the environment, D-Bus first runs
// dbus-launch to find one). Connected early, the window is built meanwhile, and the bridge finds
// the connection made. Does nothing on other platforms.
void connectSessionBus();

} // namespace app
