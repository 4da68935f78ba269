#pragma once

#include <QProcessEnvironment>
#include <QString>

namespace model {

// The user's own library folder: under $XDG_DATA_HOME when that is an absolute path, else under
// $HOME/.local/share. Empty when neither can be told.
QString userLibraryFolder(const QProcessEnvironment &environment);

} // namespace model
