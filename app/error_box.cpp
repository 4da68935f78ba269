/*
 * Shows error messages in a box, releasing the mouse capture before it opens. The explanation is
 * made from the bare message and the current error scene, so the box has to come before
 * Editor::dispatch() clears that scene.
 */
#include "app/error_box.h"

#include "app/error_explanation.h"
#include "platform/run_error.h"

#include <QString>

namespace app {

void showErrorBox(platform::Dialogs &dialogs, const std::string &message) {
    dialogs.releaseMouseCapture();
    dialogs.showError(QString::fromStdString(platform::errorBoxText(message)),
                      explainError(QString::fromStdString(message), errorScene()));
}

bool showErrorBoxOffering(platform::Dialogs &dialogs, const std::string &message,
                          const QString &offer) {
    dialogs.releaseMouseCapture();
    return dialogs.showErrorOffering(QString::fromStdString(platform::errorBoxText(message)),
                                     explainError(QString::fromStdString(message), errorScene()),
                                     offer);
}

void showReports(platform::Dialogs &dialogs, const render::Reports &reports) {
    // One box for each report, in their order; no reports, no box.
    for (const std::string &message : reports)
        showErrorBox(dialogs, message);
}

} // namespace app
