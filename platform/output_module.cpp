#include "platform/output_module.h"

#include "platform/run_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

namespace platform {

namespace {

using ModuleEntry = const OutputModule *(*)();

[[noreturn]] void raiseCannotLoad(const QString &fileName, const QString &reason) {
    throw RunError(("Cannot load module \"" + QDir::toNativeSeparators(fileName) + "\". " + reason)
                       .toStdString());
}

} // namespace

const OutputModule &loadOutputModule(const QString &fileName) {
    // Kept loaded for the rest of the run: the functions of its table are called at any time.
    QLibrary library(fileName);
    if (!library.load())
        raiseCannotLoad(fileName, library.errorString());
    auto entry = reinterpret_cast<ModuleEntry>(library.resolve(OutputModuleEntry));
    if (!entry)
        raiseCannotLoad(fileName, library.errorString());
    return *entry();
}

const OutputModule &outputModule() {
    // Found from the running program, where the build tree and the installed one both have it.
    // Loaded once, whichever thread asks first (scheme-render draws on several); a load that
    // raises leaves it unloaded, and the next call tries again.
    static const OutputModule &loaded = loadOutputModule(
        QDir::cleanPath(QFileInfo(QFile::symLinkTarget("/proc/self/exe")).absolutePath() + "/" +
                        QStringLiteral(SCHEME_OUTPUT_MODULE)));
    return loaded;
}

} // namespace platform
