#pragma once

#include "support/pixels.h"

#include <QProcessEnvironment>
#include <QString>

namespace testing_support {

// The environment of a program a test starts: `base` with HOME and the XDG folders moved into
// `home`, so that nothing the program reads or writes is in the real home folder.
inline QProcessEnvironment ownHomeEnvironment(const TempFolder &home,
                                              QProcessEnvironment base = QProcessEnvironment()) {
    base.insert("HOME", QString::fromStdString(home.path()));
    for (const char *name :
         {"XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        base.insert(name, QString::fromStdString(home.file(name)));
    return base;
}

} // namespace testing_support
