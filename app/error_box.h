#pragma once

#include "platform/dialogs.h"
#include "render/image_failures.h"

#include <string>

namespace app {

// The error box for a failure's message, after the mouse capture is released.
void showErrorBox(platform::Dialogs &dialogs, const std::string &message);

// The same error box with a second button offering a way on; true when that is chosen.
bool showErrorBoxOffering(platform::Dialogs &dialogs, const std::string &message,
                          const QString &offer);

// One error box for each picture that a drawing could not show.
void showReports(platform::Dialogs &dialogs, const render::Reports &reports);

} // namespace app
