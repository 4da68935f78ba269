#include "app/commands.h"

#include "app/editor.h"

#include <QString>

#include <cstring>
#include <stdexcept>

namespace app {

namespace {

using Key = QKeySequence;

const Command Commands[] = {
    {"viewGridAction", "View Grid", FileMenu, nullptr, Key::UnknownKey, "Ctrl+G",
     "Shows or hides the grid of dots", &Editor::gridChanged, true},
    {"newAction", "New", FileMenu, "newButton", Key::New, nullptr, "Starts an empty scheme",
     &Editor::newScheme, false, false, ViewCommand::None, true},
    {"openAction", "Open…", FileMenu, "openButton", Key::Open, nullptr,
     "Opens the pair of a chosen file", &Editor::openScheme},
    {"saveAction", "Save", FileMenu, "saveButton", Key::Save, nullptr,
     "Saves the scheme under its name", &Editor::saveScheme},
    {"saveAsAction", "Save as…", FileMenu, "saveAsButton", Key::SaveAs, "Ctrl+Shift+S",
     "Saves the scheme under a new name", &Editor::saveSchemeAs},
    {"exportAction", "Export…", FileMenu, nullptr, Key::UnknownKey, "Ctrl+E",
     "Writes the scheme as a PNG, SVG or PDF file", &Editor::exportScheme, false, false,
     ViewCommand::None, true},
    {"printAction", "Print…", FileMenu, nullptr, Key::Print, nullptr,
     "Prints the scheme on one page", &Editor::print},
    {"printPreviewAction", "Print Preview…", FileMenu, nullptr, Key::UnknownKey, "Ctrl+Shift+P",
     "Shows the printed page first", &Editor::printPreview},
    {"quitAction", "Quit", FileMenu, nullptr, Key::Quit, "Ctrl+Q",
     "Closes the editor, asking first about unsaved changes", &Editor::quit, false, false,
     ViewCommand::None, true},
    {"undoAction", "Undo", EditMenu, nullptr, Key::Undo, "Ctrl+Z", "Takes back the last change",
     &Editor::undo},
    {"redoAction", "Redo", EditMenu, nullptr, Key::Redo, "Ctrl+Shift+Z; Ctrl+Y",
     "Makes the change taken back again", &Editor::redo},
    {"moveAction", "Move", SchemeMenu, "moveButton", Key::UnknownKey, "M",
     "Move mode: drag an element or a link segment", &Editor::chooseMoveMode, true, true},
    {"addAction", "Add", SchemeMenu, "addButton", Key::UnknownKey, "A",
     "Add mode: press on an element, release on another to link them", &Editor::chooseAddMode, true,
     true},
    {"deleteSelectionAction", "Delete", SchemeMenu, "deleteButton", Key::Delete, nullptr,
     "Deletes what the last press on the canvas reached", &Editor::deleteSelection},
    {"cancelGestureAction", "Cancel drag", SchemeMenu, nullptr, Key::Cancel, nullptr,
     "Ends the drag on the canvas with no change", &Editor::cancelGesture},
    {"palettePageUpAction", "Palette page up", ViewMenu, nullptr, Key::MoveToPreviousPage, nullptr,
     "Scrolls the palette up by a page", &Editor::palettePageUp},
    {"palettePageDownAction", "Palette page down", ViewMenu, nullptr, Key::MoveToNextPage, nullptr,
     "Scrolls the palette down by a page", &Editor::palettePageDown},
    {"zoomInAction", "Zoom in", ViewMenu, nullptr, Key::ZoomIn,
     "Ctrl++; Ctrl+=", "Shows the canvas larger, each pixel one step bigger", nullptr, false, false,
     ViewCommand::ZoomIn, true},
    {"zoomOutAction", "Zoom out", ViewMenu, nullptr, Key::ZoomOut, "Ctrl+-",
     "Shows the canvas smaller, each pixel one step less", nullptr, false, false,
     ViewCommand::ZoomOut},
    {"actualSizeAction", "Actual size", ViewMenu, nullptr, Key::UnknownKey, "Ctrl+1",
     "Shows the canvas at its own size", nullptr, false, false, ViewCommand::ActualSize},
    {"fitAction", "Fit", ViewMenu, nullptr, Key::UnknownKey, "Ctrl+0",
     "Shows the whole canvas as large as the view allows", nullptr, false, false, ViewCommand::Fit},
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

QString commandToolTip(const Command &command) {
    QString tip = QString::fromUtf8(command.tooltip);
    QList<QKeySequence> keys = commandKeys(command);
    if (!keys.isEmpty())
        tip += QString(" (%1)").arg(keys.first().toString(QKeySequence::NativeText));
    return tip;
}

} // namespace app
