<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Boxes</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Discard</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>View Grid</source>
        <translation>View Grid</translation>
    </message>
    <message>
        <source>Shows or hides the grid of dots</source>
        <translation>Shows or hides the grid of dots</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Starts an empty scheme</source>
        <translation>Starts an empty scheme</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>Opens the pair of a chosen file</source>
        <translation>Opens the pair of a chosen file</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Saves the scheme under its name</source>
        <translation>Saves the scheme under its name</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Save as…</translation>
    </message>
    <message>
        <source>Saves the scheme under a new name</source>
        <translation>Saves the scheme under a new name</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>Writes the scheme as a PNG, SVG or PDF file</source>
        <translation>Writes the scheme as a PNG, SVG or PDF file</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Prints the scheme on one page</source>
        <translation>Prints the scheme on one page</translation>
    </message>
    <message>
        <source>Print Preview…</source>
        <translation>Print Preview…</translation>
    </message>
    <message>
        <source>Shows the printed page first</source>
        <translation>Shows the printed page first</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Closes the editor, asking first about unsaved changes</source>
        <translation>Closes the editor, asking first about unsaved changes</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Takes back the last change</source>
        <translation>Takes back the last change</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Makes the change taken back again</source>
        <translation>Makes the change taken back again</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Preferences…</translation>
    </message>
    <message>
        <source>Chooses the window's language</source>
        <translation>Chooses the window's language</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Move mode: drag an element or a link segment</source>
        <translation>Move mode: drag an element or a link segment</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Add mode: press on an element, release on another to link them</source>
        <translation>Add mode: press on an element, release on another to link them</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Deletes what the last press on the canvas reached</source>
        <translation>Deletes what the last press on the canvas reached</translation>
    </message>
    <message>
        <source>Cancel drag</source>
        <translation>Cancel drag</translation>
    </message>
    <message>
        <source>Ends the drag on the canvas with no change</source>
        <translation>Ends the drag on the canvas with no change</translation>
    </message>
    <message>
        <source>Palette page up</source>
        <translation>Palette page up</translation>
    </message>
    <message>
        <source>Scrolls the palette up by a page</source>
        <translation>Scrolls the palette up by a page</translation>
    </message>
    <message>
        <source>Palette page down</source>
        <translation>Palette page down</translation>
    </message>
    <message>
        <source>Scrolls the palette down by a page</source>
        <translation>Scrolls the palette down by a page</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Shows the canvas larger, each pixel a step bigger</source>
        <translation>Shows the canvas larger, each pixel a step bigger</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Shows the canvas smaller, each pixel a step less</source>
        <translation>Shows the canvas smaller, each pixel a step less</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <source>Shows the canvas at its own size</source>
        <translation>Shows the canvas at its own size</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>Shows the whole canvas as large as the view allows</source>
        <translation>Shows the whole canvas as large as the view allows</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Shows the manual of the editor</source>
        <translation>Shows the manual of the editor</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>Lists the keys of every command</source>
        <translation>Lists the keys of every command</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Shows the version, the licence and the folders</source>
        <translation>Shows the version, the licence and the folders</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>The manual is not installed at %1.</source>
        <translation>The manual is not installed at %1.</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1 %2
An editor of schemes: pictures joined by links.
Free software under the GNU General Public License, version 3 or later.
Built with Qt %3, running on Qt %4.

Library: %5
Settings: %6</source>
        <translation>%1 %2
An editor of schemes: pictures joined by links.
Free software under the GNU General Public License, version 3 or later.
Built with Qt %3, running on Qt %4.

Library: %5
Settings: %6</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>About %1</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The printer could not be started</source>
        <translation>The printer could not be started</translation>
    </message>
    <message>
        <source>Удаляем?</source>
        <translation>Delete?</translation>
    </message>
    <message>
        <source>Есть линии. Удалять нельзя!</source>
        <translation>It has links. It cannot be deleted!</translation>
    </message>
</context>
<context>
    <name>Phrases</name>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Undo move</source>
        <translation>Undo move</translation>
    </message>
    <message>
        <source>Undo link</source>
        <translation>Undo link</translation>
    </message>
    <message>
        <source>Undo place</source>
        <translation>Undo place</translation>
    </message>
    <message>
        <source>Undo delete</source>
        <translation>Undo delete</translation>
    </message>
    <message>
        <source>Undo re-route</source>
        <translation>Undo re-route</translation>
    </message>
    <message>
        <source>Undo new</source>
        <translation>Undo new</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Redo move</source>
        <translation>Redo move</translation>
    </message>
    <message>
        <source>Redo link</source>
        <translation>Redo link</translation>
    </message>
    <message>
        <source>Redo place</source>
        <translation>Redo place</translation>
    </message>
    <message>
        <source>Redo delete</source>
        <translation>Redo delete</translation>
    </message>
    <message>
        <source>Redo re-route</source>
        <translation>Redo re-route</translation>
    </message>
    <message>
        <source>Redo new</source>
        <translation>Redo new</translation>
    </message>
    <message numerus="yes">
        <source>%n element(s)</source>
        <translation>
            <numerusform>%n element</numerusform><numerusform>%n elements</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n link(s)</source>
        <translation>
            <numerusform>%n link</numerusform><numerusform>%n links</numerusform></translation>
    </message>
    <message>
        <source>New scheme</source>
        <translation>New scheme</translation>
    </message>
    <message>
        <source>Opened %1: %2, %3</source>
        <translation>Opened %1: %2, %3</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Saved %1</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>Save changes?</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Save changes to %1?</translation>
    </message>
    <message>
        <source>Restore the unsaved scheme from %1?</source>
        <translation>Restore the unsaved scheme from %1?</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>As written</source>
        <translation>As written</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Language:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Тарвил</source>
        <translation>Scheme Editor</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>PNG scale:</source>
        <translation>PNG scale:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>Scheme</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Recent schemes</source>
        <translation>Recent schemes</translation>
    </message>
    <message>
        <source>Move: drag an element or a link segment</source>
        <translation>Move: drag an element or a link segment</translation>
    </message>
    <message>
        <source>Add: press on an element, release on another</source>
        <translation>Add: press on an element, release on another</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>element %1</source>
        <translation>element %1</translation>
    </message>
    <message>
        <source>itself</source>
        <translation>itself</translation>
    </message>
    <message>
        <source>at %1, %2; not linked</source>
        <translation>at %1, %2; not linked</translation>
    </message>
    <message>
        <source>at %1, %2; linked to %3</source>
        <translation>at %1, %2; linked to %3</translation>
    </message>
    <message>
        <source>link from %1 to %2</source>
        <translation>link from %1 to %2</translation>
    </message>
    <message>
        <source>not drawn: its kind is unknown</source>
        <translation>not drawn: its kind is unknown</translation>
    </message>
    <message>
        <source>horizontal first, middle segment at x %1</source>
        <translation>horizontal first, middle segment at x %1</translation>
    </message>
    <message>
        <source>vertical first, middle segment at y %1</source>
        <translation>vertical first, middle segment at y %1</translation>
    </message>
</context>
</TS>
