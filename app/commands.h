#pragma once

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QtGlobal>

#include <span>

namespace app {

class Editor;

// The menus that commands show in, by the object name of the menu.
inline constexpr const char *FileMenu = "fileMenu";
inline constexpr const char *EditMenu = "editMenu";
inline constexpr const char *SchemeMenu = "schemeMenu";
inline constexpr const char *ViewMenu = "viewMenu";
inline constexpr const char *HelpMenu = "helpMenu";

// An item of the canvas's popup menu: its action's object name and its text, marked for
// translation in the context "Window".
struct PopupItem {
    const char *name;
    const char *text;
};

// One command of the editor, the one place its texts and keys are written, marked for
// translation (the menu text and the tooltip in the context "Commands", the button's caption in
// "Window"); the texts as written are the program's own. The window builds
// one action from each row and shows it in its menu, on its button and in the canvas's popup
// menu; the action's keys are its shortcuts, so a key, a button and a menu item reach the
// handler the same way, through the editor's dispatcher.
struct Command {
    const char *name;    // the action's object name
    const char *text;    // the menu item's text
    const char *menu;    // the object name of its menu
    const char *tooltip; // what it does, without its key
    QKeySequence::StandardKey standardKey = QKeySequence::UnknownKey; // Qt's key for it
    const char *keys = nullptr;       // the keys besides Qt's standard ones, "; " between them
    const char *button = nullptr;     // the object name of its button, or none
    const char *buttonText = nullptr; // the button's caption
    PopupItem popup = {};             // its item in the canvas's popup menu, if any
    // The handler, run inside the dispatcher; none for the window's own commands (the canvas
    // view's zoom, the preferences and the help).
    void (*run)(Editor &editor) = nullptr;
    bool checkable = false;
    bool modeGroup = false;   // one of the exclusive editing modes
    bool startsGroup = false; // a separator comes before it in its menu
};

std::span<const Command> commandTable();

const Command &command(const char *name);

// The command's keys in use: the ones the user gave it in the preferences, else its own.
QList<QKeySequence> commandKeys(const Command &command);
// The same with the keys the user gave, by command, read beforehand: for many commands at once.
QList<QKeySequence> commandKeys(const Command &command, const QHash<QString, QString> &chosen);
// The command's own keys: Qt's standard ones on this platform, and its own keys, each once.
QList<QKeySequence> defaultCommandKeys(const Command &command);

// The menu item's text and what the command does, in the window's language.
QString commandText(const Command &command);
QString commandStatusTip(const Command &command);

// The tooltip with the command's first key, as a button shows it: "Saves the scheme (Ctrl+S)".
QString commandToolTip(const Command &command);
// The same with the keys given, which are the command's keys in use.
QString commandToolTip(const Command &command, const QList<QKeySequence> &keys);

} // namespace app
