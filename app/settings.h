#pragma once

#include "app/window_place.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

// What the editor remembers between runs, in the user's configuration folder
// ($XDG_CONFIG_HOME/scheme-editor/scheme-editor.conf).
namespace app::settings {

// While one lives, the settings read and written on its thread go through one opening of the
// file instead of one each, as start-up reads several of them; written ones reach the file
// when it ends, as they would at once otherwise.
class OneReading {
public:
    OneReading();
    ~OneReading();
    OneReading(const OneReading &) = delete;
    OneReading &operator=(const OneReading &) = delete;

private:
    bool nested_ = false;
};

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

// The window's place when it last closed; none before the first.
std::optional<WindowPlace> windowPlace();
void setWindowPlace(const WindowPlace &place);

// The canvas zoom factor, 1 to 8, or 0 for Fit; 1 before the first change.
int zoom();
void setZoom(int factor);

// The keys the user gave a command (its object name), in portable text with "; " between
// them, empty for none; nothing when the user has not changed its keys.
std::optional<QString> shortcut(const QString &command);
// The keys of every command the user gave keys, by command, in one reading of the settings.
QHash<QString, QString> shortcuts();
void setShortcut(const QString &command, const QString &keys);
// Every command back to its own keys.
void resetShortcuts();

} // namespace app::settings
