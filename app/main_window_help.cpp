// The window's own commands: the canvas view's zoom, the earlier versions, the preferences and
// the help menu.
#include "app/main_window.h"

#include "app/help_windows.h"
#include "app/preferences_dialog.h"
#include "app/versions_dialog.h"

#include <QCoreApplication>
#include <QCursor>
#include <cstring>

namespace app {

void MainWindow::runWindowCommand(const char *name) {
    const struct {
        const char *name;
        void (MainWindow::*run)();
    } commands[] = {
        {"zoomInAction", &MainWindow::zoomIn},
        {"zoomOutAction", &MainWindow::zoomOut},
        {"actualSizeAction", &MainWindow::showActualSize},
        {"fitAction", &MainWindow::fitCanvas},
        {"earlierVersionsAction", &MainWindow::showEarlierVersions},
        {"preferencesAction", &MainWindow::showPreferences},
        {"manualAction", &MainWindow::showManual},
        {"shortcutsAction", &MainWindow::showShortcuts},
        {"aboutAction", &MainWindow::showAbout},
    };
    for (const auto &c : commands)
        if (std::strcmp(c.name, name) == 0)
            (this->*c.run)();
}

// The dialog only chooses; the restore runs through the dispatcher as any command does.
void MainWindow::showEarlierVersions() {
    Session &session = editor_->session();
    if (std::optional<std::string> chosen =
            chooseEarlierVersion(this, session.documentName(), session.earlierVersions()))
        editor_->dispatch([&] { session.restoreVersion(*chosen); });
}

void MainWindow::showPreferences() {
    app::showPreferences(this);
}

// One manual window at a time, in the language of the moment it opens.
void MainWindow::showManual() {
    if (manual_)
        manual_->close();
    manual_ =
        openManual(this, manualFile(QCoreApplication::applicationFilePath(), currentLanguage()));
}

void MainWindow::showShortcuts() {
    app::showShortcuts(this);
}

void MainWindow::showAbout() {
    app::showAbout(this);
}

} // namespace app
