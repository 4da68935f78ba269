#pragma once

#include <QString>
#include <QStringList>

// What the editor remembers between runs, in the user's configuration folder
// ($XDG_CONFIG_HOME/scheme-editor/scheme-editor.conf).
namespace app::settings {

bool grid();
void setGrid(bool shown);

// The folder that the file dialogs last used; empty before the first.
QString lastFolder();
void setLastFolder(const QString &folder);

// The elements files of the schemes last opened or saved, newest first.
QStringList recentSchemes();
void setRecentSchemes(const QStringList &files);

// The language chosen in the preferences: "system", "en", "ru" or "as-written".
QString language();
void setLanguage(const QString &key);

} // namespace app::settings
