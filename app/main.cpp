#include "app/deferred_icon_style.h"
#include "app/language.h"
#include "app/main_window.h"
#include "app/phrases.h"
#include "app/recovery.h"
#include "app/settings.h"
#include "app/start.h"
#include "app/start_up_threads.h"
#include "model/version_store.h"

#include <QApplication>
#include <QFile>
#include <QThread>
#include <QThreadPool>

#include <optional>
#include <thread>

int main(int argc, char **argv) {
    // The command line is read before the application object exists, so --help and --version
    // need no display.
    // Start-up reads its settings from one opening of the file, up to the window's showing.
    std::optional<app::settings::OneReading> startUpSettings(std::in_place);
    app::StartOptions options;
    if (std::optional<int> exitCode = app::prepareStart(argc, argv, options))
        return *exitCode;
    // Qt takes the first thread that uses its objects for the main one: this one, before the
    // side threads start.
    QThread::currentThread();
    // Each thread allocates from an allocation arena of its own, as the C library does by
    // default: the fonts thread allocates all through the making of the application object,
    // and sharing one arena with the main thread made each wait for the other's lock.
    std::jthread bus(app::connectSessionBus);
    std::jthread fonts(app::loadFontConfiguration);
    QApplication application(argc, argv);
    fonts.join();
    QApplication::setStyle(new app::DeferredIconStyle);
    // Qt's raster painter splits a tall fill over its thread pool, a thread per 64 rows (eight
    // for the palette's scroll bar), each with its own stack and allocation arena; in a window
    // this small one helper paints them as soon.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.schemeeditor.SchemeEditor"));
    app::runTranslations().use(app::startLanguage());
    app::MainWindow window;
    if (QString folder = app::recoveryFolder(QProcessEnvironment::systemEnvironment());
        !folder.isEmpty())
        window.editor().session().enableRecovery(folder, QCoreApplication::applicationPid());
    if (std::string versions = model::userVersionsFolder(QProcessEnvironment::systemEnvironment());
        !versions.empty())
        window.editor().session().enableVersions(QFile::decodeName(versions.c_str()));
    window.editor().watchDisk();
    if (options.libraryInstead)
        window.tellAtStartUp(app::phrases::libraryInstead());
    if (options.schemeFile)
        window.openAtStartUp(*options.schemeFile);
    window.show();
    startUpSettings.reset();
    return application.exec();
}
