/*
 * Builds the path as text from the environment passed in, creating nothing; an unset
 * XDG_STATE_HOME reads as empty, which is not absolute, so HOME decides.
 */
#include "platform/state_folder.h"

#include <QDir>

namespace platform {

QString stateFolder(const QProcessEnvironment &environment) {
    QString state = environment.value(QStringLiteral("XDG_STATE_HOME"));
    if (!QDir::isAbsolutePath(state)) {
        QString home = environment.value(QStringLiteral("HOME"));
        if (home.isEmpty())
            return {};
        state = home + QStringLiteral("/.local/state");
    }
    return QDir::cleanPath(state + QStringLiteral("/scheme-editor"));
}

} // namespace platform
