#include "app/commands.h"

#include "app/editor.h"
#include "render/palette_painter.h"

#include <QString>

#include <cstring>
#include <stdexcept>

namespace app {

namespace {

using Key = QKeySequence;

const Command Commands[] = {
    {.name = "viewGridAction",
     .text = "View Grid",
     .menu = FileMenu,
     .tooltip = "Shows or hides the grid of dots",
     .keys = "Ctrl+G",
     .run = [](Editor &e) { e.canvas().DrawScheme(); },
     .checkable = true},
    {.name = "newAction",
     .text = "New",
     .menu = FileMenu,
     .tooltip = "Starts an empty scheme",
     .standardKey = Key::New,
     .button = "newButton",
     .buttonText = "New",
     .run = [](Editor &e) { e.session().newScheme(); },
     .startsGroup = true},
    {.name = "openAction",
     .text = "Open…",
     .menu = FileMenu,
     .tooltip = "Opens the pair of a chosen file",
     .standardKey = Key::Open,
     .button = "openButton",
     .buttonText = "Open",
     .run = [](Editor &e) { e.session().openScheme(); }},
    {.name = "saveAction",
     .text = "Save",
     .menu = FileMenu,
     .tooltip = "Saves the scheme under its name",
     .standardKey = Key::Save,
     .button = "saveButton",
     .buttonText = "Save",
     .run = [](Editor &e) { e.session().saveScheme(); }},
    {.name = "saveAsAction",
     .text = "Save as…",
     .menu = FileMenu,
     .tooltip = "Saves the scheme under a new name",
     .standardKey = Key::SaveAs,
     .keys = "Ctrl+Shift+S",
     .button = "saveAsButton",
     .buttonText = "Save as",
     .run = [](Editor &e) { e.session().saveSchemeAs(); }},
    {.name = "exportAction",
     .text = "Export…",
     .menu = FileMenu,
     .tooltip = "Writes the scheme as a PNG, SVG or PDF file",
     .keys = "Ctrl+E",
     .run = [](Editor &e) { e.output().exportScheme(); },
     .startsGroup = true},
    {.name = "printAction",
     .text = "Print…",
     .menu = FileMenu,
     .tooltip = "Prints the scheme on one page",
     .standardKey = Key::Print,
     .run = [](Editor &e) { e.output().printScheme(false); }},
    {.name = "printPreviewAction",
     .text = "Print Preview…",
     .menu = FileMenu,
     .tooltip = "Shows the printed page first",
     .keys = "Ctrl+Shift+P",
     .run = [](Editor &e) { e.output().printScheme(true); }},
    {.name = "quitAction",
     .text = "Quit",
     .menu = FileMenu,
     .tooltip = "Closes the editor, asking first about unsaved changes",
     .standardKey = Key::Quit,
     .keys = "Ctrl+Q",
     .run = [](Editor &e) { e.quit(); },
     .startsGroup = true},
    {.name = "undoAction",
     .text = "Undo",
     .menu = EditMenu,
     .tooltip = "Takes back the last change",
     .standardKey = Key::Undo,
     .keys = "Ctrl+Z",
     .run = [](Editor &e) { e.session().undo(); }},
    {.name = "redoAction",
     .text = "Redo",
     .menu = EditMenu,
     .tooltip = "Makes the change taken back again",
     .standardKey = Key::Redo,
     .keys = "Ctrl+Shift+Z; Ctrl+Y",
     .run = [](Editor &e) { e.session().redo(); }},
    {.name = "moveAction",
     .text = "Move",
     .menu = SchemeMenu,
     .tooltip = "Move mode: drag an element or a link segment",
     .keys = "M",
     .button = "moveButton",
     .buttonText = "Move",
     .run = [](Editor &e) { e.canvas().setMode(edit::Mode::Move); },
     .checkable = true,
     .modeGroup = true},
    {.name = "addAction",
     .text = "Add",
     .menu = SchemeMenu,
     .tooltip = "Add mode: press on an element, release on another to link them",
     .keys = "A",
     .button = "addButton",
     .buttonText = "Add",
     .run = [](Editor &e) { e.canvas().setMode(edit::Mode::Add); },
     .checkable = true,
     .modeGroup = true},
    {.name = "deleteSelectionAction",
     .text = "Delete",
     .menu = SchemeMenu,
     .tooltip = "Deletes what the last press on the canvas reached",
     .standardKey = Key::Delete,
     .button = "deleteButton",
     .buttonText = "delete",
     .popup = {"deleteAction", "удалить"},
     .run = [](Editor &e) { e.canvas().deleteSelection(); }},
    {.name = "cancelGestureAction",
     .text = "Cancel drag",
     .menu = SchemeMenu,
     .tooltip = "Ends the drag on the canvas with no change",
     .standardKey = Key::Cancel,
     .run = [](Editor &e) { e.canvas().cancelGesture(); }},
    {.name = "palettePageUpAction",
     .text = "Palette page up",
     .menu = ViewMenu,
     .tooltip = "Scrolls the palette up by a page",
     .standardKey = Key::MoveToPreviousPage,
     .run = [](Editor &e) { e.palette().scrollBy(-render::PaletteCells); }},
    {.name = "palettePageDownAction",
     .text = "Palette page down",
     .menu = ViewMenu,
     .tooltip = "Scrolls the palette down by a page",
     .standardKey = Key::MoveToNextPage,
     .run = [](Editor &e) { e.palette().scrollBy(render::PaletteCells); }},
    {.name = "zoom1Action",
     .text = "Zoom 1×",
     .menu = ViewMenu,
     .tooltip = "Shows the canvas and the palette at their own size",
     .keys = "Ctrl+1",
     .zoom = 1,
     .checkable = true},
    {.name = "zoom2Action",
     .text = "Zoom 2×",
     .menu = ViewMenu,
     .tooltip = "Shows each pixel of the canvas and the palette as two by two",
     .keys = "Ctrl+2",
     .zoom = 2,
     .checkable = true},
    {.name = "zoom3Action",
     .text = "Zoom 3×",
     .menu = ViewMenu,
     .tooltip = "Shows each pixel of the canvas and the palette as three by three",
     .keys = "Ctrl+3",
     .zoom = 3,
     .checkable = true},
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
