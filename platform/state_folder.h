#pragma once

#include <QProcessEnvironment>
#include <QString>

namespace platform {

// The folder the programs keep their own state in, between runs: scheme-editor under
// $XDG_STATE_HOME when that is an absolute path, else under $HOME/.local/state; empty when
// neither can be told.
QString stateFolder(const QProcessEnvironment &environment);

} // namespace platform
