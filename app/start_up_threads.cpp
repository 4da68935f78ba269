#include "app/start_up_threads.h"

#include <QDBusConnection>

#include <fontconfig/fontconfig.h>

namespace app {

// FcInit sets the process's current configuration, the one every later font lookup uses.
void loadFontConfiguration() {
    FcInit();
}

void connectSessionBus() {
    if (platformUsesSessionBus(qgetenv("QT_QPA_PLATFORM")))
        QDBusConnection::sessionBus();
}

// The variable may list platforms to try in turn, each with its options after a colon; the
// first is the one a display offers.
bool platformUsesSessionBus(const QByteArray &chosenPlatform) {
    const QByteArray first = chosenPlatform.split(';').first().split(':').first().trimmed();
    return first.isEmpty() || first == "xcb" || first.startsWith("wayland");
}

} // namespace app
