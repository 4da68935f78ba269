#pragma once

#include "app/command_line.h"
#include "app/language.h"

#include <optional>

namespace app {

// Acts on the command line before the window opens: prints the help or the version, or enters
// the library folder it names. Returns the exit code when the run ends here.
std::optional<int> prepareStart(int argc, char **argv, StartOptions &options);

// The language this run speaks: the one of the preferences, else the desktop's.
Language startLanguage();

} // namespace app
