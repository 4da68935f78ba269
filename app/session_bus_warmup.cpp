/*
 * Makes Qt's shared session bus connection ahead of its first use.
 */
#include "app/session_bus_warmup.h"

#include <QDBusConnection>
#include <QGuiApplication>

namespace app {

SessionBusWarmUp::SessionBusWarmUp() {
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        thread_ = std::thread([] { QDBusConnection::sessionBus(); });
}

SessionBusWarmUp::~SessionBusWarmUp() {
    // Destroying a std::thread that is still joinable calls std::terminate.
    if (thread_.joinable())
        thread_.join();
}

} // namespace app
