/*
 * Builds the path of the user's library folder from the given environment alone; an unset or
 * relative variable counts as absent.
 */
#include "model/library_folder.h"

#include <QDir>

namespace model {

QString userLibraryFolder(const QProcessEnvironment &environment) {
    QString data = environment.value("XDG_DATA_HOME");
    if (!QDir::isAbsolutePath(data)) {
        const QString home = environment.value("HOME");
        if (!QDir::isAbsolutePath(home))
            return {};
        data = home + "/.local/share";
    }
    return QDir::cleanPath(data + "/scheme-editor/library");
}

} // namespace model
