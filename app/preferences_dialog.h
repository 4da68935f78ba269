#pragma once

class QWidget;

namespace app {

// Edit > Preferences: the window's language, which takes effect as soon as it is chosen and is
// remembered between runs, and the keyboard shortcuts of the window (the parent), stored and
// taken at once.
void showPreferences(QWidget *parent);

} // namespace app
