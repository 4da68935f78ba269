#include "app/commands.h"

#include "app/editor.h"

#include <QCoreApplication>
#include <QString>

#include <cstring>
#include <stdexcept>

namespace app {

namespace {

using Key = QKeySequence;

const Command Commands[] = {
    {"viewGridAction", QT_TRANSLATE_NOOP("Commands", "View Grid"), FileMenu, nullptr,
     Key::UnknownKey, "Ctrl+G", QT_TRANSLATE_NOOP("Commands", "Shows or hides the grid of dots"),
     &Editor::gridChanged, true},
    {"newAction", QT_TRANSLATE_NOOP("Commands", "New"), FileMenu, "newButton", Key::New, nullptr,
     QT_TRANSLATE_NOOP("Commands", "Starts an empty scheme"), &Editor::newScheme, false, false, 0,
     true},
    {"openAction", QT_TRANSLATE_NOOP("Commands", "Open…"), FileMenu, "openButton", Key::Open,
     nullptr, QT_TRANSLATE_NOOP("Commands", "Opens the pair of a chosen file"),
     &Editor::openScheme},
    {"saveAction", QT_TRANSLATE_NOOP("Commands", "Save"), FileMenu, "saveButton", Key::Save,
     nullptr, QT_TRANSLATE_NOOP("Commands", "Saves the scheme under its name"),
     &Editor::saveScheme},
    {"saveAsAction", QT_TRANSLATE_NOOP("Commands", "Save as…"), FileMenu, "saveAsButton",
     Key::SaveAs, "Ctrl+Shift+S",
     QT_TRANSLATE_NOOP("Commands", "Saves the scheme under a new name"), &Editor::saveSchemeAs},
    {"exportAction", QT_TRANSLATE_NOOP("Commands", "Export…"), FileMenu, nullptr, Key::UnknownKey,
     "Ctrl+E", QT_TRANSLATE_NOOP("Commands", "Writes the scheme as a PNG, SVG or PDF file"),
     &Editor::exportScheme, false, false, 0, true},
    {"printAction", QT_TRANSLATE_NOOP("Commands", "Print…"), FileMenu, nullptr, Key::Print, nullptr,
     QT_TRANSLATE_NOOP("Commands", "Prints the scheme on one page"), &Editor::print},
    {"printPreviewAction", QT_TRANSLATE_NOOP("Commands", "Print Preview…"), FileMenu, nullptr,
     Key::UnknownKey, "Ctrl+Shift+P", QT_TRANSLATE_NOOP("Commands", "Shows the printed page first"),
     &Editor::printPreview},
    {"quitAction", QT_TRANSLATE_NOOP("Commands", "Quit"), FileMenu, nullptr, Key::Quit, "Ctrl+Q",
     QT_TRANSLATE_NOOP("Commands", "Closes the editor, asking first about unsaved changes"),
     &Editor::quit, false, false, 0, true},
    {"undoAction", QT_TRANSLATE_NOOP("Commands", "Undo"), EditMenu, nullptr, Key::Undo, "Ctrl+Z",
     QT_TRANSLATE_NOOP("Commands", "Takes back the last change"), &Editor::undo},
    {"redoAction", QT_TRANSLATE_NOOP("Commands", "Redo"), EditMenu, nullptr, Key::Redo,
     "Ctrl+Shift+Z; Ctrl+Y", QT_TRANSLATE_NOOP("Commands", "Makes the change taken back again"),
     &Editor::redo},
    {"preferencesAction", QT_TRANSLATE_NOOP("Commands", "Preferences…"), EditMenu, nullptr,
     Key::Preferences, nullptr, QT_TRANSLATE_NOOP("Commands", "Chooses the window's language"),
     nullptr, false, false, 0, true},
    {"moveAction", QT_TRANSLATE_NOOP("Commands", "Move"), SchemeMenu, "moveButton", Key::UnknownKey,
     "M", QT_TRANSLATE_NOOP("Commands", "Move mode: drag an element or a link segment"),
     &Editor::chooseMoveMode, true, true},
    {"addAction", QT_TRANSLATE_NOOP("Commands", "Add"), SchemeMenu, "addButton", Key::UnknownKey,
     "A",
     QT_TRANSLATE_NOOP("Commands",
                       "Add mode: press on an element, release on another to link them"),
     &Editor::chooseAddMode, true, true},
    {"deleteSelectionAction", QT_TRANSLATE_NOOP("Commands", "Delete"), SchemeMenu, "deleteButton",
     Key::Delete, nullptr,
     QT_TRANSLATE_NOOP("Commands", "Deletes what the last press on the canvas reached"),
     &Editor::deleteSelection},
    {"cancelGestureAction", QT_TRANSLATE_NOOP("Commands", "Cancel drag"), SchemeMenu, nullptr,
     Key::Cancel, nullptr,
     QT_TRANSLATE_NOOP("Commands", "Ends the drag on the canvas with no change"),
     &Editor::cancelGesture},
    {"palettePageUpAction", QT_TRANSLATE_NOOP("Commands", "Palette page up"), ViewMenu, nullptr,
     Key::MoveToPreviousPage, nullptr,
     QT_TRANSLATE_NOOP("Commands", "Scrolls the palette up by a page"), &Editor::palettePageUp},
    {"palettePageDownAction", QT_TRANSLATE_NOOP("Commands", "Palette page down"), ViewMenu, nullptr,
     Key::MoveToNextPage, nullptr,
     QT_TRANSLATE_NOOP("Commands", "Scrolls the palette down by a page"), &Editor::palettePageDown},
    {"zoom1Action", QT_TRANSLATE_NOOP("Commands", "Zoom 1×"), ViewMenu, nullptr, Key::UnknownKey,
     "Ctrl+1", QT_TRANSLATE_NOOP("Commands", "Shows the canvas and the palette at their own size"),
     nullptr, true, false, 1},
    {"zoom2Action", QT_TRANSLATE_NOOP("Commands", "Zoom 2×"), ViewMenu, nullptr, Key::UnknownKey,
     "Ctrl+2",
     QT_TRANSLATE_NOOP("Commands", "Shows each pixel of the canvas and the palette as two by two"),
     nullptr, true, false, 2},
    {"zoom3Action", QT_TRANSLATE_NOOP("Commands", "Zoom 3×"), ViewMenu, nullptr, Key::UnknownKey,
     "Ctrl+3",
     QT_TRANSLATE_NOOP("Commands",
                       "Shows each pixel of the canvas and the palette as three by three"),
     nullptr, true, false, 3},
    {"manualAction", QT_TRANSLATE_NOOP("Commands", "Manual"), HelpMenu, nullptr, Key::HelpContents,
     "F1", QT_TRANSLATE_NOOP("Commands", "Shows the manual of the editor"), nullptr},
    {"shortcutsAction", QT_TRANSLATE_NOOP("Commands", "Keyboard shortcuts"), HelpMenu, nullptr,
     Key::UnknownKey, nullptr, QT_TRANSLATE_NOOP("Commands", "Lists the keys of every command"),
     nullptr},
    {"aboutAction", QT_TRANSLATE_NOOP("Commands", "About"), HelpMenu, nullptr, Key::UnknownKey,
     nullptr, QT_TRANSLATE_NOOP("Commands", "Shows the version, the licence and the folders"),
     nullptr, false, false, 0, true},
};

} // namespace

std::span<const Command> commandTable() {
    return Commands;
}

const Command &command(const char *name) {
    for (const Command &c : Commands)
        if (std::strcmp(c.name, name) == 0)
            return c;
    throw std::logic_error(std::string("no command ") + name);
}

QList<QKeySequence> commandKeys(const Command &command) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(command.standardKey);
    if (command.keys)
        for (const QKeySequence &key : QKeySequence::listFromString(
                 QString::fromLatin1(command.keys), QKeySequence::PortableText))
            if (!keys.contains(key))
                keys << key;
    return keys;
}

QString commandText(const Command &command) {
    return QCoreApplication::translate("Commands", command.text);
}

QString commandStatusTip(const Command &command) {
    return QCoreApplication::translate("Commands", command.tooltip);
}

QString commandToolTip(const Command &command) {
    QString tip = commandStatusTip(command);
    QList<QKeySequence> keys = commandKeys(command);
    if (!keys.isEmpty())
        tip += QString(" (%1)").arg(keys.first().toString(QKeySequence::NativeText));
    return tip;
}

} // namespace app
