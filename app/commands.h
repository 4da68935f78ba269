#pragma once

#include <QKeySequence>
#include <QList>

#include <span>

namespace app {

class Editor;

// The menus that commands show in, by the object name of the menu.
inline constexpr const char *FileMenu = "fileMenu";
inline constexpr const char *EditMenu = "editMenu";
inline constexpr const char *SchemeMenu = "schemeMenu";
inline constexpr const char *ViewMenu = "viewMenu";
inline constexpr const char *HelpMenu = "helpMenu";

// One command of the editor: its action, where it shows, its keys and its handler. The window
// builds one action from each record and shows it in its menu and on its button; the action's
// keys are its shortcuts, so a key, a button and a menu item reach the handler the same way.
struct Command {
    const char *name;                      // the action's object name
    const char *text;                      // the menu item's text
    const char *menu;                      // the object name of the menu it shows in
    const char *button;                    // the object name of its button, or none
    QKeySequence::StandardKey standardKey; // Qt's key for it, or QKeySequence::UnknownKey
    const char *keys;    // the keys besides Qt's standard ones, "; " between them, or none
    const char *tooltip; // what it does, without its key
    void (Editor::*handler)(); // none for the window's own commands and the zoom
    bool checkable = false;
    bool modeGroup = false;   // one of the exclusive editing modes
    int zoom = 0;             // View > Zoom: the window's scale it sets, in place of a handler
    bool startsGroup = false; // a separator comes before it in its menu
};

std::span<const Command> commandTable();

const Command &command(const char *name);

// The command's keys: Qt's standard ones on this platform, and its own keys, each once.
QList<QKeySequence> commandKeys(const Command &command);

// The menu item's text and what the command does, in the window's language.
QString commandText(const Command &command);
QString commandStatusTip(const Command &command);

// The tooltip with the command's first key, as a button shows it: "Saves the scheme (Ctrl+S)".
QString commandToolTip(const Command &command);

} // namespace app
