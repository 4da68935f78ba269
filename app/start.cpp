#include "app/start.h"

#include "app/library_start.h"
#include "app/settings.h"
#include "platform/shown_text.h"

#include <QFileInfo>

#include <cstdio>

namespace app {

namespace {

constexpr int StartFailedExitCode = 1;

QStringList argumentList(int argc, char **argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void print(std::FILE *stream, const QString &text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// A message on standard error, on one line whatever the names in it hold.
void printMessage(const QString &message) {
    std::fprintf(stderr, "scheme-editor: %s\n",
                 platform::shownText(message).toLocal8Bit().constData());
}

std::optional<QString> chosenFolder(const StartOptions &options, const LibraryPlaces &places) {
    if (options.userLibrary)
        return places.userLibrary;
    return options.libraryFolder;
}

} // namespace

Language startLanguage() {
    return resolveLanguage(choiceFromKey(settings::language()),
                           QProcessEnvironment::systemEnvironment());
}

std::optional<int> prepareStart(int argc, char **argv, StartOptions &options) {
    CommandLine line = readCommandLine(argumentList(argc, argv));
    print(stdout, line.output);
    print(stderr, line.errorOutput);
    if (line.exitCode)
        return line.exitCode;
    options = line.options;
    // FILE names a file where the editor was started, before it enters its library.
    if (options.schemeFile)
        options.schemeFile = QFileInfo(*options.schemeFile).absoluteFilePath();
    const LibraryPlaces places = libraryPlaces(startLanguage());
    const std::optional<QString> folder = chosenFolder(options, places);
    if (!folder)
        return std::nullopt;
    if (folder->isEmpty()) {
        printMessage("cannot tell the user's library folder: HOME is not set");
        return StartFailedExitCode;
    }
    if (QString problem = enterLibrary(*folder, places); !problem.isEmpty()) {
        printMessage(problem);
        return StartFailedExitCode;
    }
    return std::nullopt;
}

} // namespace app
