#include "app/start_up_threads.h"

#include <QDBusConnection>
#include <QGuiApplication>

#include <fontconfig/fontconfig.h>

namespace app {

// FcInit sets the process's current configuration, the one every later font lookup uses.
void loadFontConfiguration() {
    FcInit();
}

void connectSessionBus() {
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        QDBusConnection::sessionBus();
}

} // namespace app
