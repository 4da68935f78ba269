#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace app {

// What the command line asks of a run that goes on to open the window.
struct StartOptions {
    // The folder to work in, as given; none: the working directory the editor was started in.
    std::optional<QString> libraryFolder;
    // --user-library: work in the user's own library folder, made on first use.
    bool userLibrary = false;
    // FILE: either file of a pair to open at start-up, as given.
    std::optional<QString> schemeFile;
    // Set by the start when no library was named and the working directory held none: the
    // user's own library it works in instead.
    std::optional<QString> libraryInstead;
};

// The command line read: either the options to start with, or the exit code of a run that
// ends at once, with what it prints on standard output and standard error.
struct CommandLine {
    StartOptions options;
    std::optional<int> exitCode;
    QString output;
    QString errorOutput;
};

inline constexpr int UsageExitCode = 2;

// Reads the arguments, the program's name first. --help and --version end the run with 0,
// an unknown option or a second file with the usage on standard error and 2.
CommandLine readCommandLine(const QStringList &arguments);

// A text of the command line and the start before the window, in the locale's language: the
// translation of context "CommandLine", read before the application exists.
QString commandLineText(const char *source);

// The program's version, as the build sets it.
QString programVersion();

} // namespace app
