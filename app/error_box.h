#pragma once

#include "platform/dialogs.h"
#include "render/image_failures.h"

#include <string>

namespace app {

// The error box for a failure's message, after the mouse capture is released.
void showErrorBox(platform::Dialogs &dialogs, const std::string &message);

// One error box for each picture that a drawing could not show.
void showReports(platform::Dialogs &dialogs, const render::Reports &reports);

} // namespace app
