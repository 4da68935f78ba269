#include "app/start.h"

#include "app/library_start.h"
#include "app/settings.h"
#include "model/library_file.h"
#include "platform/shown_text.h"

#include <QDir>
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

// Started with no library named in a folder that holds none, the editor works in the user's
// own library, made from the installed sample library on first use with the captions of the
// window's language. False, with the working directory unchanged, when there is no sample
// library, or the user's library cannot be made or entered or holds no library file: the
// window then reports the missing library file.
bool enterUserLibraryInstead(const LibraryPlaces &places) {
    if (QFileInfo::exists(model::LibraryFileName) || places.userLibrary.isEmpty() ||
        !QFileInfo(places.sampleLibrary + "/" + model::LibraryFileName).isFile())
        return false;
    const QString startedIn = QDir::currentPath();
    if (enterLibrary(places.userLibrary, places).isEmpty() &&
        QFileInfo(model::LibraryFileName).isFile())
        return true;
    QDir::setCurrent(startedIn);
    return false;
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
    return enterStartLibrary(options, libraryPlaces(startLanguage()));
}

std::optional<int> enterStartLibrary(StartOptions &options, const LibraryPlaces &places) {
    const std::optional<QString> folder = chosenFolder(options, places);
    if (!folder) {
        if (enterUserLibraryInstead(places))
            options.libraryInstead = QDir::currentPath();
        return std::nullopt;
    }
    if (folder->isEmpty()) {
        printMessage(commandLineText(QT_TRANSLATE_NOOP(
            "CommandLine", "cannot tell the user's library folder: HOME is not set")));
        return StartFailedExitCode;
    }
    if (QString problem = enterLibrary(*folder, places); !problem.isEmpty()) {
        printMessage(problem);
        return StartFailedExitCode;
    }
    return std::nullopt;
}

} // namespace app
