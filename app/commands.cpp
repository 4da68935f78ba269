/*
 * Holds the fixed table of the editor's commands and works out, for a row of it, the keys in use
 * and the texts to show. CommandActions walks the table once to build its actions and again
 * whenever texts are shown anew. Keys are settled in layers: the user's choice replaces the
 * defaults entirely, and the defaults join Qt's standard bindings for the platform with the keys
 * written in the row. Tooltips sit on top, taking a translated description and adding the first of
 * those keys. The functions keep no results between calls, so translations and settings are asked
 * for again at each one.
 */
#include "app/commands.h"

#include "app/editor.h"
#include "app/settings.h"

#include <QCoreApplication>
#include <QString>

#include <cstring>
#include <optional>
#include <stdexcept>

namespace app {

namespace {

using Key = QKeySequence;

// Designated initializers must follow the order in which Command declares its members, so a new
// field goes in at its place there. Names must be unique: CommandActions keys its hash by them,
// and a repeated one would replace the earlier action. A row with no run is passed by name to the
// window's callback. The lambdas capture nothing, which lets them convert to the plain function
// pointer that run is. The row moveAction has to stay, since CommandActions checks it at
// construction. QT_TRANSLATE_NOOP only marks a text; the lookup happens in commandText and
// commandStatusTip.
const Command Commands[] = {
    {.name = "viewGridAction",
     .text = QT_TRANSLATE_NOOP("Commands", "View Grid"),
     .menu = FileMenu,
     .tooltip = QT_TRANSLATE_NOOP("Commands", "Shows or hides the grid of dots"),
     .keys = "Ctrl+G",
     .run = [](Editor &e) { e.canvas().DrawScheme(); },
     .checkable = true},
    {.name = "newAction",
     .text = QT_TRANSLATE_NOOP("Commands", "New"),
     .menu = FileMenu,
     .tooltip = QT_TRANSLATE_NOOP("Commands", "Starts an empty scheme"),
     .standardKey = Key::New,
     .button = "newButton",
     .buttonText = QT_TRANSLATE_NOOP("Window", "New"),
     .run = [](Editor &e) { e.session().newScheme(); },
     .startsGroup = true},
    {.name = "openAction",
     .text = QT_TRANSLATE_NOOP("Commands", "Open…"),
     .menu = FileMenu,
     .tooltip = QT_TRANSLATE_NOOP("Commands", "Opens the pair of a chosen file"),
     .standardKey = Key::Open,
     .button = "openButton",
     .buttonText = QT_TRANSLATE_NOOP("Window", "Open"),
     .run = [](Editor &e) { e.session().openScheme(); }},
    {.name = "saveAction",
     .text = QT_TRANSLATE_NOOP("Commands", "Save"),
     .menu = FileMenu,
     .tooltip = QT_TRANSLATE_NOOP("Commands", "Saves the scheme under its name"),
     .standardKey = Key::Save,
     .button = "saveButton",
     .buttonText = QT_TRANSLATE_NOOP("Window", "Save"),
     .run = [](Editor &e) { e.session().saveScheme(); }},
    {.name = "saveAsAction",
     .text = QT_TRANSLATE_NOOP("Commands", "Save as…"),
     .menu = FileMenu,
     .tooltip = QT_TRANSLATE_NOOP("Commands", "Saves the scheme under a new name"),
     .standardKey = Key::SaveAs,
     .keys = "Ctrl+Shift+S",
     .button = "saveAsButton",
     .buttonText = QT_TRANSLATE_NOOP("Window", "Save as"),
     .run = [](Editor &e) { e.session().saveSchemeAs(); }},
    {.name = "earlierVersionsAction",
     .text = QT_TRANSLATE_NOOP("Commands", "Earlier Versions…"),
     .menu = FileMenu,
     .tooltip =
         QT_TRANSLATE_NOOP("Commands", "Shows the versions that saves replaced, to restore one")},
    {.name = "exportAction",
     .text = QT_TRANSLATE_NOOP("Commands", "Export…"),
     .menu = FileMenu,
     .tooltip = QT_TRANSLATE_NOOP("Commands", "Writes the scheme as a PNG, SVG or PDF file"),
     .keys = "Ctrl+E",
     .run = [](Editor &e) { e.output().exportScheme(); },
     .startsGroup = true},
    {.name = "printAction",
     .text = QT_TRANSLATE_NOOP("Commands", "Print…"),
     .menu = FileMenu,
     .tooltip = QT_TRANSLATE_NOOP("Commands", "Prints the scheme on one page"),
     .standardKey = Key::Print,
     .run = [](Editor &e) { e.output().printScheme(false); }},
    {.name = "printPreviewAction",
     .text = QT_TRANSLATE_NOOP("Commands", "Print Preview…"),
     .menu = FileMenu,
     .tooltip = QT_TRANSLATE_NOOP("Commands", "Shows the printed page first"),
     .keys = "Ctrl+Shift+P",
     .run = [](Editor &e) { e.output().printScheme(true); }},
    {.name = "quitAction",
     .text = QT_TRANSLATE_NOOP("Commands", "Quit"),
     .menu = FileMenu,
     .tooltip =
         QT_TRANSLATE_NOOP("Commands", "Closes the editor, asking first about unsaved changes"),
     .standardKey = Key::Quit,
     .keys = "Ctrl+Q",
     .run = [](Editor &e) { e.quit(); },
     .startsGroup = true},
    {.name = "undoAction",
     .text = QT_TRANSLATE_NOOP("Commands", "Undo"),
     .menu = EditMenu,
     .tooltip = QT_TRANSLATE_NOOP("Commands", "Takes back the last change"),
     .standardKey = Key::Undo,
     .keys = "Ctrl+Z",
     .run = [](Editor &e) { e.session().undo(); }},
    {.name = "redoAction",
     .text = QT_TRANSLATE_NOOP("Commands", "Redo"),
     .menu = EditMenu,
     .tooltip = QT_TRANSLATE_NOOP("Commands", "Makes the change taken back again"),
     .standardKey = Key::Redo,
     .keys = "Ctrl+Shift+Z; Ctrl+Y",
     .run = [](Editor &e) { e.session().redo(); }},
    {.name = "cutAction",
     .text = QT_TRANSLATE_NOOP("Commands", "Cut"),
     .menu = EditMenu,
     .tooltip = QT_TRANSLATE_NOOP("Commands", "Puts the selection on the clipboard and deletes it"),
     .standardKey = Key::Cut,
     .popup = {"cutPopupAction", QT_TRANSLATE_NOOP("Window", "Cut")},
     .run = [](Editor &e) { e.canvas().cut(); },
     .startsGroup = true},
    {.name = "copyAction",
     .text = QT_TRANSLATE_NOOP("Commands", "Copy"),
     .menu = EditMenu,
     .tooltip = QT_TRANSLATE_NOOP(
         "Commands", "Puts the selected elements and the links between them on the clipboard"),
     .standardKey = Key::Copy,
     .popup = {"copyPopupAction", QT_TRANSLATE_NOOP("Window", "Copy")},
     .run = [](Editor &e) { e.canvas().copy(); }},
    {.name = "pasteAction",
     .text = QT_TRANSLATE_NOOP("Commands", "Paste"),
     .menu = EditMenu,
     .tooltip = QT_TRANSLATE_NOOP("Commands",
                                  "Adds the elements and links of the clipboard, at the pointer"),
     .standardKey = Key::Paste,
     .popup = {"pastePopupAction", QT_TRANSLATE_NOOP("Window", "Paste")},
     .run = [](Editor &e) { e.canvas().paste(); }},
    {.name = "duplicateAction",
     .text = QT_TRANSLATE_NOOP("Commands", "Duplicate"),
     .menu = EditMenu,
     .tooltip = QT_TRANSLATE_NOOP("Commands", "Adds a copy of the selection beside it"),
     .keys = "Ctrl+D",
     .popup = {"duplicatePopupAction", QT_TRANSLATE_NOOP("Window", "Duplicate")},
     .run = [](Editor &e) { e.canvas().duplicate(); }},
    {.name = "selectAllAction",
     .text = QT_TRANSLATE_NOOP("Commands", "Select all"),
     .menu = EditMenu,
     .tooltip = QT_TRANSLATE_NOOP("Commands", "Selects every element and link"),
     .standardKey = Key::SelectAll,
     .keys = "Ctrl+A",
     .popup = {"selectAllPopupAction", QT_TRANSLATE_NOOP("Window", "Select all")},
     .run = [](Editor &e) { e.canvas().selectAll(); }},
    {.name = "copyPictureAction",
     .text = QT_TRANSLATE_NOOP("Commands", "Copy as Picture"),
     .menu = EditMenu,
     .tooltip = QT_TRANSLATE_NOOP(
         "Commands", "Puts the picture of the selection, or of the whole scheme, on the clipboard"),
     .keys = "Ctrl+Shift+C",
     .run = [](Editor &e) { e.canvas().copyAsPicture(); }},
    {.name = "preferencesAction",
     .text = QT_TRANSLATE_NOOP("Commands", "Preferences…"),
     .menu = EditMenu,
     .tooltip = QT_TRANSLATE_NOOP("Commands", "Chooses the window's language"),
     .standardKey = Key::Preferences,
     .startsGroup = true},
    {.name = "moveAction",
     .text = QT_TRANSLATE_NOOP("Commands", "Move"),
     .menu = SchemeMenu,
     .tooltip = QT_TRANSLATE_NOOP("Commands", "Move mode: drag an element or a link segment"),
     .keys = "M",
     .button = "moveButton",
     .buttonText = QT_TRANSLATE_NOOP("Window", "Move"),
     .run = [](Editor &e) { e.canvas().setMode(edit::Mode::Move); },
     .checkable = true,
     .modeGroup = true},
    {.name = "addAction",
     .text = QT_TRANSLATE_NOOP("Commands", "Add"),
     .menu = SchemeMenu,
     .tooltip = QT_TRANSLATE_NOOP("Commands",
                                  "Add mode: press on an element, release on another to link them"),
     .keys = "A",
     .button = "addButton",
     .buttonText = QT_TRANSLATE_NOOP("Window", "Add"),
     .run = [](Editor &e) { e.canvas().setMode(edit::Mode::Add); },
     .checkable = true,
     .modeGroup = true},
    {.name = "deleteSelectionAction",
     .text = QT_TRANSLATE_NOOP("Commands", "Delete"),
     .menu = SchemeMenu,
     .tooltip = QT_TRANSLATE_NOOP("Commands", "Deletes the selected elements and links"),
     .standardKey = Key::Delete,
     .button = "deleteButton",
     .buttonText = QT_TRANSLATE_NOOP("Window", "delete"),
     .popup = {"deleteAction", QT_TRANSLATE_NOOP("Window", "удалить")},
     .run = [](Editor &e) { e.canvas().deleteSelection(); }},
    {.name = "linkFromHereAction",
     .text = QT_TRANSLATE_NOOP("Commands", "Link from here"),
     .menu = SchemeMenu,
     .tooltip = QT_TRANSLATE_NOOP(
         "Commands",
         "Begins a link from the focused element: Tab chooses its target, Enter makes it"),
     .keys = "L",
     .run = [](Editor &e) { e.canvas().beginKeyboardLink(); }},
    {.name = "cancelGestureAction",
     .text = QT_TRANSLATE_NOOP("Commands", "Cancel drag"),
     .menu = SchemeMenu,
     .tooltip = QT_TRANSLATE_NOOP(
         "Commands", "Ends the drag on the canvas with no change, or clears the selection"),
     .standardKey = Key::Cancel,
     .run = [](Editor &e) { e.canvas().escape(); }},
    {.name = "nudgeLeftAction",
     .text = QT_TRANSLATE_NOOP("Commands", "Nudge left"),
     .menu = SchemeMenu,
     .tooltip = QT_TRANSLATE_NOOP("Commands", "Moves the selected elements one grid step"),
     .keys = "Left",
     .run = [](Editor &e) { e.canvas().nudge(-1, 0); },
     .startsGroup = true},
    {.name = "nudgeRightAction",
     .text = QT_TRANSLATE_NOOP("Commands", "Nudge right"),
     .menu = SchemeMenu,
     .tooltip = QT_TRANSLATE_NOOP("Commands", "Moves the selected elements one grid step"),
     .keys = "Right",
     .run = [](Editor &e) { e.canvas().nudge(1, 0); }},
    {.name = "nudgeUpAction",
     .text = QT_TRANSLATE_NOOP("Commands", "Nudge up"),
     .menu = SchemeMenu,
     .tooltip = QT_TRANSLATE_NOOP("Commands", "Moves the selected elements one grid step"),
     .keys = "Up",
     .run = [](Editor &e) { e.canvas().nudge(0, -1); }},
    {.name = "nudgeDownAction",
     .text = QT_TRANSLATE_NOOP("Commands", "Nudge down"),
     .menu = SchemeMenu,
     .tooltip = QT_TRANSLATE_NOOP("Commands", "Moves the selected elements one grid step"),
     .keys = "Down",
     .run = [](Editor &e) { e.canvas().nudge(0, 1); }},
    {.name = "alignLeftAction",
     .text = QT_TRANSLATE_NOOP("Commands", "Align left"),
     .menu = SchemeMenu,
     .tooltip =
         QT_TRANSLATE_NOOP("Commands", "Puts the selected centres on the leftmost one's grid line"),
     .run = [](Editor &e) { e.canvas().align(edit::Alignment::Left); },
     .startsGroup = true},
    {.name = "alignCentreAction",
     .text = QT_TRANSLATE_NOOP("Commands", "Align centre"),
     .menu = SchemeMenu,
     .tooltip = QT_TRANSLATE_NOOP("Commands",
                                  "Puts the selected centres on the grid line midway across them"),
     .run = [](Editor &e) { e.canvas().align(edit::Alignment::Centre); }},
    {.name = "alignRightAction",
     .text = QT_TRANSLATE_NOOP("Commands", "Align right"),
     .menu = SchemeMenu,
     .tooltip = QT_TRANSLATE_NOOP("Commands",
                                  "Puts the selected centres on the rightmost one's grid line"),
     .run = [](Editor &e) { e.canvas().align(edit::Alignment::Right); }},
    {.name = "alignTopAction",
     .text = QT_TRANSLATE_NOOP("Commands", "Align top"),
     .menu = SchemeMenu,
     .tooltip =
         QT_TRANSLATE_NOOP("Commands", "Puts the selected centres on the topmost one's grid line"),
     .run = [](Editor &e) { e.canvas().align(edit::Alignment::Top); }},
    {.name = "alignMiddleAction",
     .text = QT_TRANSLATE_NOOP("Commands", "Align middle"),
     .menu = SchemeMenu,
     .tooltip = QT_TRANSLATE_NOOP("Commands",
                                  "Puts the selected centres on the grid line midway down them"),
     .run = [](Editor &e) { e.canvas().align(edit::Alignment::Middle); }},
    {.name = "alignBottomAction",
     .text = QT_TRANSLATE_NOOP("Commands", "Align bottom"),
     .menu = SchemeMenu,
     .tooltip =
         QT_TRANSLATE_NOOP("Commands", "Puts the selected centres on the lowest one's grid line"),
     .run = [](Editor &e) { e.canvas().align(edit::Alignment::Bottom); }},
    {.name = "distributeAcrossAction",
     .text = QT_TRANSLATE_NOOP("Commands", "Distribute horizontally"),
     .menu = SchemeMenu,
     .tooltip =
         QT_TRANSLATE_NOOP("Commands", "Spaces the selected elements evenly from left to right"),
     .run = [](Editor &e) { e.canvas().distribute(edit::Spread::Horizontally); },
     .startsGroup = true},
    {.name = "distributeDownAction",
     .text = QT_TRANSLATE_NOOP("Commands", "Distribute vertically"),
     .menu = SchemeMenu,
     .tooltip =
         QT_TRANSLATE_NOOP("Commands", "Spaces the selected elements evenly from top to bottom"),
     .run = [](Editor &e) { e.canvas().distribute(edit::Spread::Vertically); }},
    {.name = "palettePageUpAction",
     .text = QT_TRANSLATE_NOOP("Commands", "Palette page up"),
     .menu = ViewMenu,
     .tooltip = QT_TRANSLATE_NOOP("Commands", "Scrolls the palette up by a page"),
     .standardKey = Key::MoveToPreviousPage,
     .run = [](Editor &e) { e.palette().pageUp(); }},
    {.name = "palettePageDownAction",
     .text = QT_TRANSLATE_NOOP("Commands", "Palette page down"),
     .menu = ViewMenu,
     .tooltip = QT_TRANSLATE_NOOP("Commands", "Scrolls the palette down by a page"),
     .standardKey = Key::MoveToNextPage,
     .run = [](Editor &e) { e.palette().pageDown(); }},
    {.name = "zoomInAction",
     .text = QT_TRANSLATE_NOOP("Commands", "Zoom in"),
     .menu = ViewMenu,
     .tooltip = QT_TRANSLATE_NOOP("Commands", "Shows the canvas larger, each pixel a step bigger"),
     .standardKey = Key::ZoomIn,
     .keys = "Ctrl++; Ctrl+=",
     .startsGroup = true},
    {.name = "zoomOutAction",
     .text = QT_TRANSLATE_NOOP("Commands", "Zoom out"),
     .menu = ViewMenu,
     .tooltip = QT_TRANSLATE_NOOP("Commands", "Shows the canvas smaller, each pixel a step less"),
     .standardKey = Key::ZoomOut,
     .keys = "Ctrl+-"},
    {.name = "actualSizeAction",
     .text = QT_TRANSLATE_NOOP("Commands", "Actual size"),
     .menu = ViewMenu,
     .tooltip = QT_TRANSLATE_NOOP("Commands", "Shows the canvas at its own size"),
     .keys = "Ctrl+1"},
    {.name = "fitAction",
     .text = QT_TRANSLATE_NOOP("Commands", "Fit"),
     .menu = ViewMenu,
     .tooltip = QT_TRANSLATE_NOOP("Commands", "Shows the whole canvas as large as the view allows"),
     .keys = "Ctrl+0"},
    {.name = "manualAction",
     .text = QT_TRANSLATE_NOOP("Commands", "Manual"),
     .menu = HelpMenu,
     .tooltip = QT_TRANSLATE_NOOP("Commands", "Shows the manual of the editor"),
     .standardKey = Key::HelpContents,
     .keys = "F1"},
    {.name = "shortcutsAction",
     .text = QT_TRANSLATE_NOOP("Commands", "Keyboard shortcuts"),
     .menu = HelpMenu,
     .tooltip = QT_TRANSLATE_NOOP("Commands", "Lists the keys of every command")},
    {.name = "aboutAction",
     .text = QT_TRANSLATE_NOOP("Commands", "About"),
     .menu = HelpMenu,
     .tooltip = QT_TRANSLATE_NOOP("Commands", "Shows the version, the licence and the folders"),
     .startsGroup = true},
};

} // namespace

// The span views a static array, so its rows and the strings they point to stay valid for the
// whole run. CommandActions relies on this when its lambdas keep c.run and c.name after the loop
// has ended.
std::span<const Command> commandTable() {
    return Commands;
}

// Finds a row by the content of its name, not by pointer, so a name built at run time works as
// well as a literal; it must not be null. The result refers to the row in the table itself, and is
// best kept as a reference: ownedByAnother tells rows apart by address.
const Command &command(const char *name) {
    // Names of buttons and popup items are not searched. For instance "deleteAction" is the popup
    // item of deleteSelectionAction, so asking for it here finds no row.
    for (const Command &c : Commands)
        if (std::strcmp(c.name, name) == 0)
            return c;
    // A name with no row is a mistake in the program, not in the user's input, so it throws
    // instead of returning something to test. CommandActions::action differs: it gives a null
    // pointer for an unknown name.
    throw std::logic_error(std::string("no command ") + name);
}

namespace {

// The keys the user chose for the command, if any, else its own.
QList<QKeySequence> keysInUse(const Command &command, const std::optional<QString> &chosen) {
    // No stored choice and an empty one mean different things: nullopt falls back to the defaults,
    // while an empty string leaves the command with no key at all.
    if (!chosen)
        return defaultCommandKeys(command);
    // Parsing the empty text would give a list of one empty sequence instead of an empty list, and
    // commandToolTip would then add a pair of brackets with nothing in them.
    if (chosen->isEmpty())
        return {};
    // The chosen keys stand alone, with no defaults added and no check against other commands.
    // Portable text reads the same on each platform and in each language; "; " separates the
    // sequences, so "Ctrl+Shift+Z; Ctrl+Y" gives two.
    return QKeySequence::listFromString(*chosen, QKeySequence::PortableText);
}

} // namespace

// Asks the settings for this one command at each call. For a walk over the table, the overload
// that takes the hash lets the caller read the choices once, as the constructor of CommandActions
// does.
QList<QKeySequence> commandKeys(const Command &command) {
    return keysInUse(command, settings::shortcut(QString::fromLatin1(command.name)));
}

QList<QKeySequence> commandKeys(const Command &command, const QHash<QString, QString> &chosen) {
    // The lookup uses constFind because value() would return an empty string for a missing
    // command, which keysInUse takes as a choice of no keys: commands the user never touched would
    // lose their defaults.
    const auto found = chosen.constFind(QString::fromLatin1(command.name));
    return keysInUse(command,
                     found == chosen.cend() ? std::nullopt : std::optional<QString>(*found));
}

namespace {

// The keys written in the row, in the order written, with no regard to the platform or the user:
// "Ctrl++; Ctrl+=" of zoomInAction gives Ctrl++ and then Ctrl+=.
QList<QKeySequence> ownKeys(const Command &command) {
    // Rows such as openAction write no keys and leave the pointer null. Returning early keeps an
    // empty sequence out of the list.
    if (!command.keys)
        return {};
    return QKeySequence::listFromString(QString::fromLatin1(command.keys),
                                        QKeySequence::PortableText);
}

// Whether another command names the key as its own: the platform's standard keys differ
// (X11 adds Ctrl+D to Delete), and a key that two commands hold fires neither.
bool ownedByAnother(const Command &command, const QKeySequence &key) {
    // The command is told from the others by its address, so it has to be the row itself. A copy
    // would find its own row as another owner; its written keys would still be added back by
    // defaultCommandKeys, but perhaps in a different order. Only the keys written in other rows
    // count here, not their standard keys or what the user chose for them.
    for (const Command &other : Commands)
        if (&other != &command && ownKeys(other).contains(key))
            return true;
    return false;
}

} // namespace

// The order of the result matters, as the tooltip shows the first key: standard keys come before
// the written ones. With both kinds missing, as for alignLeftAction, the list is empty and the
// command is reached without a key.
QList<QKeySequence> defaultCommandKeys(const Command &command) {
    QList<QKeySequence> keys;
    // The standard key yields a list that varies by platform, and none for UnknownKey. Where
    // Delete brings both Del and Ctrl+D, deleteSelectionAction keeps Del and drops Ctrl+D, because
    // duplicateAction writes that one.
    for (const QKeySequence &key : QKeySequence::keyBindings(command.standardKey))
        if (!ownedByAnother(command, key))
            keys << key;
    // A key that the platform already supplied is not added twice: if Redo brings Ctrl+Shift+Z,
    // redoAction ends with Ctrl+Shift+Z and Ctrl+Y. Written keys are not tested against other
    // rows, so two rows that wrote the same key would both keep it; the table itself has to keep
    // them distinct.
    for (const QKeySequence &key : ownKeys(command))
        if (!keys.contains(key))
            keys << key;
    return keys;
}

// The context must be the one the table marks its texts with, or the lookup misses and the text
// comes back as written. Since it is looked up at each call, showTexts gets the new wording by
// calling again after a change of language.
QString commandText(const Command &command) {
    return QCoreApplication::translate("Commands", command.text);
}

// The table's tooltip without a key serves as the status tip, and commandToolTip builds on the
// same text.
QString commandStatusTip(const Command &command) {
    return QCoreApplication::translate("Commands", command.tooltip);
}

// Looks the keys up in the settings first. CommandActions::showTexts passes the action's own
// shortcuts to the other overload instead, so what it shows matches what the action answers to.
QString commandToolTip(const Command &command) {
    return commandToolTip(command, commandKeys(command));
}

// The keys are used for display alone and are taken as given, without checking that they belong to
// the command.
QString commandToolTip(const Command &command, const QList<QKeySequence> &keys) {
    QString tip = commandStatusTip(command);
    // Native text names the key as the platform shows it to the user, unlike the portable form
    // used for parsing. With Ctrl+S first, "Saves the scheme under its name" becomes "Saves the
    // scheme under its name (Ctrl+S)"; further keys are left out, and with no keys the description
    // stands alone.
    if (!keys.isEmpty())
        tip += QString(" (%1)").arg(keys.first().toString(QKeySequence::NativeText));
    return tip;
}

} // namespace app
