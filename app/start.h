#pragma once

#include "app/command_line.h"
#include "app/language.h"
#include "app/library_start.h"

#include <optional>

namespace app {

// Acts on the command line before the window opens: prints the help or the version, or enters
// the library folder it names. Returns the exit code when the run ends here.
std::optional<int> prepareStart(int argc, char **argv, StartOptions &options);

// Enters the library the options name, or, when they name none and the working directory
// holds no library file, the user's own library instead (noted in the options); returns the
// exit code when the run ends here, after saying why on standard error.
std::optional<int> enterStartLibrary(StartOptions &options, const LibraryPlaces &places);

// The language this run speaks: the one of the preferences, else the desktop's.
Language startLanguage();

} // namespace app
