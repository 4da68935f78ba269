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

// The canvas view's commands, which the window runs in place of a handler of the editor.
enum class ViewCommand { None, ZoomIn, ZoomOut, ActualSize, Fit };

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
    void (Editor::*handler)();
    bool checkable = false;
    bool modeGroup = false;               // one of the exclusive editing modes
    ViewCommand view = ViewCommand::None; // in place of a handler
    bool startsGroup = false;             // a separator comes before it in its menu
};

std::span<const Command> commandTable();

const Command &command(const char *name);

// The command's keys: Qt's standard ones on this platform, and its own keys, each once.
QList<QKeySequence> commandKeys(const Command &command);

// The tooltip with the command's first key, as a button shows it: "Saves the scheme (Ctrl+S)".
QString commandToolTip(const Command &command);

} // namespace app
