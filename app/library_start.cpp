#include "app/library_start.h"

#include "app/command_line.h"
#include "model/library_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>

#include <unistd.h>

namespace app {

namespace {

QString absoluteClean(const QString &path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

void removeFolder(const QString &path) {
    QDir(path).removeRecursively();
}

// Copies the regular files of from into the new folder to, or none of them.
bool copyFiles(const QString &from, const QString &to) {
    if (!QDir().mkdir(to))
        return false;
    const QStringList names = QDir(from).entryList(QDir::Files | QDir::Readable, QDir::Name);
    for (const QString &name : names) {
        if (!QFile::copy(from + "/" + name, to + "/" + name)) {
            removeFolder(to);
            return false;
        }
    }
    return true;
}

// The library file of the new copy becomes the one with the language's captions.
bool useCaptions(const QString &copy, const QString &captions) {
    if (captions.isEmpty() || !QFileInfo(captions).isFile())
        return true;
    const QString libraryFile = copy + "/Bmp.txt";
    return QFile::remove(libraryFile) && QFile::copy(captions, libraryFile);
}

// Makes the user's library folder from the sample library: the copy is made beside it under
// a name of this process and then renamed, so a failure or a crash leaves no half library
// that a later start would take for the user's own.
QString makeUserLibrary(const QString &folder, const LibraryPlaces &places) {
    const QString samples = places.sampleLibrary;
    if (!QFileInfo(samples + "/Bmp.txt").isFile())
        return commandLineText(
                   QT_TRANSLATE_NOOP("CommandLine", "the sample library is not installed at %1"))
            .arg(samples);
    const QString parent = QFileInfo(folder).absolutePath();
    if (!QDir().mkpath(parent))
        return commandLineText(QT_TRANSLATE_NOOP("CommandLine", "cannot make the folder %1"))
            .arg(parent);
    const QString copy = QString("%1.new-%2").arg(folder).arg(::getpid());
    removeFolder(copy);
    if (!copyFiles(samples, copy) || !useCaptions(copy, places.captions)) {
        removeFolder(copy);
        return commandLineText(
                   QT_TRANSLATE_NOOP("CommandLine", "cannot copy the sample library %1 into %2"))
            .arg(samples, parent);
    }
    if (!QDir().rename(copy, folder)) {
        removeFolder(copy);
        // Another editor may have made it in the meantime; that one serves as well.
        if (!QFileInfo(folder).isDir())
            return commandLineText(
                       QT_TRANSLATE_NOOP("CommandLine", "cannot make the library folder %1"))
                .arg(folder);
    }
    return {};
}

} // namespace

QString sampleLibraryFolder(const QString &programPath) {
    return QDir::cleanPath(QFileInfo(programPath).absolutePath() +
                           "/../share/scheme-editor/library");
}

QString captionsFile(const QString &programPath, Language language) {
    const QString code = languageCode(language);
    if (code.isEmpty())
        return {};
    return QDir::cleanPath(QFileInfo(programPath).absolutePath() +
                           "/../share/scheme-editor/captions/Bmp." + code + ".txt");
}

LibraryPlaces libraryPlaces(Language language) {
    const QString program = QFileInfo("/proc/self/exe").canonicalFilePath();
    return {sampleLibraryFolder(program),
            model::userLibraryFolder(QProcessEnvironment::systemEnvironment()),
            captionsFile(program, language)};
}

QString enterLibrary(const QString &folder, const LibraryPlaces &places) {
    if (folder.isEmpty())
        return commandLineText(QT_TRANSLATE_NOOP("CommandLine", "no library folder is given"));
    const bool userOwn =
        !places.userLibrary.isEmpty() && absoluteClean(folder) == absoluteClean(places.userLibrary);
    if (userOwn && !QFileInfo::exists(folder)) {
        if (QString problem = makeUserLibrary(absoluteClean(folder), places); !problem.isEmpty())
            return problem;
    }
    const QFileInfo info(folder);
    if (!info.exists())
        return commandLineText(
                   QT_TRANSLATE_NOOP("CommandLine", "the library folder %1 does not exist"))
            .arg(folder);
    if (!info.isDir())
        return commandLineText(QT_TRANSLATE_NOOP("CommandLine", "%1 is not a folder")).arg(folder);
    if (!QDir::setCurrent(folder))
        return commandLineText(
                   QT_TRANSLATE_NOOP("CommandLine", "cannot enter the library folder %1"))
            .arg(folder);
    return {};
}

} // namespace app
