<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Boxes</name>
    <message>
        <source>Schemes (*.ob *.OB *.Ob *.oB)</source>
        <translation>Schemes (*.ob *.OB *.Ob *.oB)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>All files (*)</translation>
    </message>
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
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Overwrite</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Save &amp;As</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Later</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Edits schemes: bitmap pictures from a library joined by three-segment links.</source>
        <translation>Edits schemes: bitmap pictures from a library joined by three-segment links.</translation>
    </message>
    <message>
        <source>Works in DIR: the library file Bmp.txt, its pictures and a Save with no location are looked up there, as if the editor were started in DIR.</source>
        <translation>Works in DIR: the library file Bmp.txt, its pictures and a Save with no location are looked up there, as if the editor were started in DIR.</translation>
    </message>
    <message>
        <source>Works in the user&apos;s own library, $XDG_DATA_HOME/scheme-editor/library (by default ~/.local/share/scheme-editor/library); made from the sample library when it is missing.</source>
        <translation>Works in the user&apos;s own library, $XDG_DATA_HOME/scheme-editor/library (by default ~/.local/share/scheme-editor/library); made from the sample library when it is missing.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Shows this help and exits.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Shows the version and exits.</translation>
    </message>
    <message>
        <source>Opens the pair of FILE, its .ob or .lin file, as Open does.</source>
        <translation>Opens the pair of FILE, its .ob or .lin file, as Open does.</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [FILE]</source>
        <translation>Usage: %1 [options] [FILE]</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>unexpected argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--library and --user-library name two folders; give one.</source>
        <translation>--library and --user-library name two folders; give one.</translation>
    </message>
    <message>
        <source>--library is given more than once.</source>
        <translation>--library is given more than once.</translation>
    </message>
    <message>
        <source>the sample library is not installed at %1</source>
        <translation>the sample library is not installed at %1</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>cannot make the folder %1</translation>
    </message>
    <message>
        <source>cannot copy the sample library %1 into %2</source>
        <translation>cannot copy the sample library %1 into %2</translation>
    </message>
    <message>
        <source>cannot make the library folder %1</source>
        <translation>cannot make the library folder %1</translation>
    </message>
    <message>
        <source>no library folder is given</source>
        <translation>no library folder is given</translation>
    </message>
    <message>
        <source>the library folder %1 does not exist</source>
        <translation>the library folder %1 does not exist</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 is not a folder</translation>
    </message>
    <message>
        <source>cannot enter the library folder %1</source>
        <translation>cannot enter the library folder %1</translation>
    </message>
    <message>
        <source>cannot tell the user&apos;s library folder: HOME is not set</source>
        <translation>cannot tell the user&apos;s library folder: HOME is not set</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unknown option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Missing value after &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Unexpected value after &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Unknown options: %1.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Arguments:</translation>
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
        <source>Chooses the window&apos;s language</source>
        <translation>Chooses the window&apos;s language</translation>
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
        <source>Cancel drag</source>
        <translation>Cancel drag</translation>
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
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Puts the selection on the clipboard and deletes it</source>
        <translation>Puts the selection on the clipboard and deletes it</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Puts the selected elements and the links between them on the clipboard</source>
        <translation>Puts the selected elements and the links between them on the clipboard</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Adds the elements and links of the clipboard, at the pointer</source>
        <translation>Adds the elements and links of the clipboard, at the pointer</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Adds a copy of the selection beside it</source>
        <translation>Adds a copy of the selection beside it</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Selects every element and link</source>
        <translation>Selects every element and link</translation>
    </message>
    <message>
        <source>Copy as Picture</source>
        <translation>Copy as Picture</translation>
    </message>
    <message>
        <source>Puts the picture of the selection, or of the whole scheme, on the clipboard</source>
        <translation>Puts the picture of the selection, or of the whole scheme, on the clipboard</translation>
    </message>
    <message>
        <source>Deletes the selected elements and links</source>
        <translation>Deletes the selected elements and links</translation>
    </message>
    <message>
        <source>Ends the drag on the canvas with no change, or clears the selection</source>
        <translation>Ends the drag on the canvas with no change, or clears the selection</translation>
    </message>
    <message>
        <source>Nudge left</source>
        <translation>Nudge left</translation>
    </message>
    <message>
        <source>Moves the selected elements one grid step</source>
        <translation>Moves the selected elements one grid step</translation>
    </message>
    <message>
        <source>Nudge right</source>
        <translation>Nudge right</translation>
    </message>
    <message>
        <source>Nudge up</source>
        <translation>Nudge up</translation>
    </message>
    <message>
        <source>Nudge down</source>
        <translation>Nudge down</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Align left</translation>
    </message>
    <message>
        <source>Puts the selected centres on the leftmost one&apos;s grid line</source>
        <translation>Puts the selected centres on the leftmost one&apos;s grid line</translation>
    </message>
    <message>
        <source>Align centre</source>
        <translation>Align centre</translation>
    </message>
    <message>
        <source>Puts the selected centres on the grid line midway across them</source>
        <translation>Puts the selected centres on the grid line midway across them</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Align right</translation>
    </message>
    <message>
        <source>Puts the selected centres on the rightmost one&apos;s grid line</source>
        <translation>Puts the selected centres on the rightmost one&apos;s grid line</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>Align top</translation>
    </message>
    <message>
        <source>Puts the selected centres on the topmost one&apos;s grid line</source>
        <translation>Puts the selected centres on the topmost one&apos;s grid line</translation>
    </message>
    <message>
        <source>Align middle</source>
        <translation>Align middle</translation>
    </message>
    <message>
        <source>Puts the selected centres on the grid line midway down them</source>
        <translation>Puts the selected centres on the grid line midway down them</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>Align bottom</translation>
    </message>
    <message>
        <source>Puts the selected centres on the lowest one&apos;s grid line</source>
        <translation>Puts the selected centres on the lowest one&apos;s grid line</translation>
    </message>
    <message>
        <source>Distribute horizontally</source>
        <translation>Distribute horizontally</translation>
    </message>
    <message>
        <source>Spaces the selected elements evenly from left to right</source>
        <translation>Spaces the selected elements evenly from left to right</translation>
    </message>
    <message>
        <source>Distribute vertically</source>
        <translation>Distribute vertically</translation>
    </message>
    <message>
        <source>Spaces the selected elements evenly from top to bottom</source>
        <translation>Spaces the selected elements evenly from top to bottom</translation>
    </message>
    <message>
        <source>Link from here</source>
        <translation>Link from here</translation>
    </message>
    <message>
        <source>Begins a link from the focused element: Tab chooses its target, Enter makes it</source>
        <translation>Begins a link from the focused element: Tab chooses its target, Enter makes it</translation>
    </message>
    <message>
        <source>Earlier Versions…</source>
        <translation>Earlier Versions…</translation>
    </message>
    <message>
        <source>Shows the versions that saves replaced, to restore one</source>
        <translation>Shows the versions that saves replaced, to restore one</translation>
    </message>
</context>
<context>
    <name>Explanations</name>
    <message>
        <source>The links file %1 is missing beside %2: a scheme is a pair of files. Put it back beside its elements file, or open another scheme.</source>
        <translation>The links file %1 is missing beside %2: a scheme is a pair of files. Put it back beside its elements file, or open another scheme.</translation>
    </message>
    <message>
        <source>The elements file %1 is missing beside %2: a scheme is a pair of files. Put it back beside its links file, or open another scheme.</source>
        <translation>The elements file %1 is missing beside %2: a scheme is a pair of files. Put it back beside its links file, or open another scheme.</translation>
    </message>
    <message>
        <source>There is no pair %1 and %2 in %3. Choose the .ob or .lin file of an existing scheme.</source>
        <translation>There is no pair %1 and %2 in %3. Choose the .ob or .lin file of an existing scheme.</translation>
    </message>
    <message>
        <source> The scheme on screen is kept as it was; scheme-tool check names each problem, and scheme-tool salvage keeps what can be kept.</source>
        <translation> The scheme on screen is kept as it was; scheme-tool check names each problem, and scheme-tool salvage keeps what can be kept.</translation>
    </message>
    <message>
        <source>%1 holds %2 elements: a scheme holds at most 20 elements.</source>
        <translation>%1 holds %2 elements: a scheme holds at most 20 elements.</translation>
    </message>
    <message>
        <source>%1 holds %2 links: a scheme holds at most 20 links.</source>
        <translation>%1 holds %2 links: a scheme holds at most 20 links.</translation>
    </message>
    <message>
        <source>The pair %1 is damaged: a picture name is longer than 50 characters, or a link joins an element that %2 does not hold.</source>
        <translation>The pair %1 is damaged: a picture name is longer than 50 characters, or a link joins an element that %2 does not hold.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder. Choose a file in a folder.</source>
        <translation>%1 is a file, not a folder. Choose a file in a folder.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Choose a file in an existing folder.</source>
        <translation>The folder %1 does not exist. Choose a file in an existing folder.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file of a scheme. The scheme on screen is kept as it was.</source>
        <translation>%1 is a folder, not a file of a scheme. The scheme on screen is kept as it was.</translation>
    </message>
    <message>
        <source>%1 cannot be read: it is a device, or a file you may not read. The scheme on screen is kept as it was.</source>
        <translation>%1 cannot be read: it is a device, or a file you may not read. The scheme on screen is kept as it was.</translation>
    </message>
    <message>
        <source>The pair %1 could not be opened. The scheme on screen is kept as it was.</source>
        <translation>The pair %1 could not be opened. The scheme on screen is kept as it was.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full. Free some space, or choose another folder; the old file is kept whole.</source>
        <translation>The disk that holds %1 is full. Free some space, or choose another folder; the old file is kept whole.</translation>
    </message>
    <message>
        <source>The folder %1 is read-only. Save the scheme elsewhere with Save as.</source>
        <translation>The folder %1 is read-only. Save the scheme elsewhere with Save as.</translation>
    </message>
    <message>
        <source>The file %1 is read-only. Make it writable, or save elsewhere with Save as.</source>
        <translation>The file %1 is read-only. Make it writable, or save elsewhere with Save as.</translation>
    </message>
    <message>
        <source>%1 could not be written; an old file of that name is kept whole.</source>
        <translation>%1 could not be written; an old file of that name is kept whole.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file. Save the scheme under another name with Save as.</source>
        <translation>%1 is a folder, not a file. Save the scheme under another name with Save as.</translation>
    </message>
    <message>
        <source>There is no library file %1: the editor works in %2, which holds no library. Start it from the menu, or with --library DIR on a folder that holds Bmp.txt.</source>
        <translation>There is no library file %1: the editor works in %2, which holds no library. Start it from the menu, or with --library DIR on a folder that holds Bmp.txt.</translation>
    </message>
    <message>
        <source>The library file %1 could not be read whole: the palette shows the lines before the fault. Correct the file and start the editor again.</source>
        <translation>The library file %1 could not be read whole: the palette shows the lines before the fault. Correct the file and start the editor again.</translation>
    </message>
    <message>
        <source>The picture is missing from the library %1, or cannot be read. Put it there, or work in the library the scheme was made with; it is drawn as an empty frame.</source>
        <translation>The picture is missing from the library %1, or cannot be read. Put it there, or work in the library the scheme was made with; it is drawn as an empty frame.</translation>
    </message>
    <message>
        <source>A picture named in Bmp.txt or in the scheme is not a Windows bitmap (BMP) of at most 1024 × 1024 pixels; it is drawn as an empty frame. Replace it with one.</source>
        <translation>A picture named in Bmp.txt or in the scheme is not a Windows bitmap (BMP) of at most 1024 × 1024 pixels; it is drawn as an empty frame. Replace it with one.</translation>
    </message>
    <message>
        <source>The command stopped where the error came; what it had done before stays.</source>
        <translation>The command stopped where the error came; what it had done before stays.</translation>
    </message>
    <message>
        <source>A scheme holds at most 20 elements. Delete one first, or start another scheme.</source>
        <translation>A scheme holds at most 20 elements. Delete one first, or start another scheme.</translation>
    </message>
    <message>
        <source>A scheme holds at most 20 links. Delete one first, or start another scheme.</source>
        <translation>A scheme holds at most 20 links. Delete one first, or start another scheme.</translation>
    </message>
    <message>
        <source>%1, record %2: the picture&apos;s name is %3 characters long, and a name holds at most 50.</source>
        <translation>%1, record %2: the picture&apos;s name is %3 characters long, and a name holds at most 50.</translation>
    </message>
    <message>
        <source>%1, record %2: the link joins elements %3 and %4, and %5 holds %6.</source>
        <translation>%1, record %2: the link joins elements %3 and %4, and %5 holds %6.</translation>
    </message>
    <message>
        <source>A file of the pair %1 grew shorter while it was read: another program may be writing it. Open it again.</source>
        <translation>A file of the pair %1 grew shorter while it was read: another program may be writing it. Open it again.</translation>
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
    <name>Keyboard</name>
    <message>
        <source>There is no free place for a new element in the visible part of the canvas. Make room by moving or deleting elements, or scroll the canvas.</source>
        <translation>There is no free place for a new element in the visible part of the canvas. Make room by moving or deleting elements, or scroll the canvas.</translation>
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
        <source>Undo nudge</source>
        <translation>Undo nudge</translation>
    </message>
    <message>
        <source>Undo align</source>
        <translation>Undo align</translation>
    </message>
    <message>
        <source>Undo distribute</source>
        <translation>Undo distribute</translation>
    </message>
    <message>
        <source>Undo paste</source>
        <translation>Undo paste</translation>
    </message>
    <message>
        <source>Undo cut</source>
        <translation>Undo cut</translation>
    </message>
    <message>
        <source>Undo duplicate</source>
        <translation>Undo duplicate</translation>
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
    <message>
        <source>Redo nudge</source>
        <translation>Redo nudge</translation>
    </message>
    <message>
        <source>Redo align</source>
        <translation>Redo align</translation>
    </message>
    <message>
        <source>Redo distribute</source>
        <translation>Redo distribute</translation>
    </message>
    <message>
        <source>Redo paste</source>
        <translation>Redo paste</translation>
    </message>
    <message>
        <source>Redo cut</source>
        <translation>Redo cut</translation>
    </message>
    <message>
        <source>Redo duplicate</source>
        <translation>Redo duplicate</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 selected</translation>
    </message>
    <message>
        <source>%1, %2 selected</source>
        <translation>%1, %2 selected</translation>
    </message>
    <message numerus="yes">
        <source>%n element(s)</source>
        <translation>
            <numerusform>%n element</numerusform>
            <numerusform>%n elements</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n link(s)</source>
        <translation>
            <numerusform>%n link</numerusform>
            <numerusform>%n links</numerusform>
        </translation>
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
        <source>Replace %1.ob and %1.lin?</source>
        <translation>Replace %1.ob and %1.lin?</translation>
    </message>
    <message>
        <source>Unsaved changes cannot be kept for recovery: %1: %2</source>
        <translation>Unsaved changes cannot be kept for recovery: %1: %2</translation>
    </message>
    <message>
        <source>Restore the unsaved scheme from %1?</source>
        <translation>Restore the unsaved scheme from %1?</translation>
    </message>
    <message>
        <source>Exported %1 (%2 × %3)</source>
        <translation>Exported %1 (%2 × %3)</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>Exported %1</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Printed %1</translation>
    </message>
    <message>
        <source>Move undone</source>
        <translation>Move undone</translation>
    </message>
    <message>
        <source>Link undone</source>
        <translation>Link undone</translation>
    </message>
    <message>
        <source>Place undone</source>
        <translation>Place undone</translation>
    </message>
    <message>
        <source>Delete undone</source>
        <translation>Delete undone</translation>
    </message>
    <message>
        <source>Re-route undone</source>
        <translation>Re-route undone</translation>
    </message>
    <message>
        <source>New undone</source>
        <translation>New undone</translation>
    </message>
    <message>
        <source>Move redone</source>
        <translation>Move redone</translation>
    </message>
    <message>
        <source>Link redone</source>
        <translation>Link redone</translation>
    </message>
    <message>
        <source>Place redone</source>
        <translation>Place redone</translation>
    </message>
    <message>
        <source>Delete redone</source>
        <translation>Delete redone</translation>
    </message>
    <message>
        <source>Re-route redone</source>
        <translation>Re-route redone</translation>
    </message>
    <message>
        <source>New redone</source>
        <translation>New redone</translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, record %2: name length %3 cut to 50</source>
        <translation>%1, record %2: name length %3 cut to 50</translation>
    </message>
    <message>
        <source>%1, record %2: left out, past the 20th element</source>
        <translation>%1, record %2: left out, past the 20th element</translation>
    </message>
    <message>
        <source>%1, records %2 to %3: left out, past the 20th element</source>
        <translation>%1, records %2 to %3: left out, past the 20th element</translation>
    </message>
    <message>
        <source>%1: %2 after the last whole record left out</source>
        <translation>%1: %2 after the last whole record left out</translation>
    </message>
    <message>
        <source>%1: %2; no links kept</source>
        <translation>%1: %2; no links kept</translation>
    </message>
    <message>
        <source>%1, record %2: left out, it joins elements %3 and %4 of %5</source>
        <translation>%1, record %2: left out, it joins elements %3 and %4 of %5</translation>
    </message>
    <message>
        <source>%1, record %2: left out, past the 20th link kept</source>
        <translation>%1, record %2: left out, past the 20th link kept</translation>
    </message>
    <message>
        <source>Open What Can Be Read</source>
        <translation>Open What Can Be Read</translation>
    </message>
    <message>
        <source>Opened what can be read of %1: %2, %3</source>
        <translation>Opened what can be read of %1: %2, %3</translation>
    </message>
    <message>
        <source>What could not be read of %1 was left out. The scheme has no name yet: Save asks for one.</source>
        <translation>What could not be read of %1 was left out. The scheme has no name yet: Save asks for one.</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… and %1 more</translation>
    </message>
    <message>
        <source>Undo restore</source>
        <translation>Undo restore</translation>
    </message>
    <message>
        <source>Redo restore</source>
        <translation>Redo restore</translation>
    </message>
    <message>
        <source>Restore undone</source>
        <translation>Restore undone</translation>
    </message>
    <message>
        <source>Restore redone</source>
        <translation>Restore redone</translation>
    </message>
    <message>
        <source>Saved %1, but its earlier version was not kept: %2: %3</source>
        <translation>Saved %1, but its earlier version was not kept: %2: %3</translation>
    </message>
    <message>
        <source>Earlier version of %1 restored</source>
        <translation>Earlier version of %1 restored</translation>
    </message>
    <message>
        <source>Undo reload</source>
        <translation>Undo reload</translation>
    </message>
    <message>
        <source>Redo reload</source>
        <translation>Redo reload</translation>
    </message>
    <message>
        <source>Reload undone</source>
        <translation>Reload undone</translation>
    </message>
    <message>
        <source>Reload redone</source>
        <translation>Reload redone</translation>
    </message>
    <message>
        <source>Reloaded %1: changed by another program</source>
        <translation>Reloaded %1: changed by another program</translation>
    </message>
    <message>
        <source>%1 was changed by another program</source>
        <translation>%1 was changed by another program</translation>
    </message>
    <message>
        <source>%1 was removed by another program</source>
        <translation>%1 was removed by another program</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Overwrite it, Save As, or Cancel?</source>
        <translation>%1 was changed by another program. Overwrite it, Save As, or Cancel?</translation>
    </message>
    <message>
        <source>No Bmp.txt here: working in your library</source>
        <translation>No Bmp.txt here: working in your library</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Undone</translation>
    </message>
    <message>
        <source>Nudge undone</source>
        <translation>Nudge undone</translation>
    </message>
    <message>
        <source>Align undone</source>
        <translation>Align undone</translation>
    </message>
    <message>
        <source>Distribute undone</source>
        <translation>Distribute undone</translation>
    </message>
    <message>
        <source>Paste undone</source>
        <translation>Paste undone</translation>
    </message>
    <message>
        <source>Cut undone</source>
        <translation>Cut undone</translation>
    </message>
    <message>
        <source>Duplicate undone</source>
        <translation>Duplicate undone</translation>
    </message>
    <message>
        <source>Redone</source>
        <translation>Redone</translation>
    </message>
    <message>
        <source>Nudge redone</source>
        <translation>Nudge redone</translation>
    </message>
    <message>
        <source>Align redone</source>
        <translation>Align redone</translation>
    </message>
    <message>
        <source>Distribute redone</source>
        <translation>Distribute redone</translation>
    </message>
    <message>
        <source>Paste redone</source>
        <translation>Paste redone</translation>
    </message>
    <message>
        <source>Cut redone</source>
        <translation>Cut redone</translation>
    </message>
    <message>
        <source>Duplicate redone</source>
        <translation>Duplicate redone</translation>
    </message>
    <message>
        <source>Earlier version of %1 restored; %2 was not there when it was kept, and Save writes it empty</source>
        <translation>Earlier version of %1 restored; %2 was not there when it was kept, and Save writes it empty</translation>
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
    <message>
        <source>Keyboard shortcuts:</source>
        <translation>Keyboard shortcuts:</translation>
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
        <source>&amp;Reset to defaults</source>
        <translation>&amp;Reset to defaults</translation>
    </message>
    <message>
        <source>%1 is already the key of “%2”: the keys of “%3” stay as they were.</source>
        <translation>%1 is already the key of “%2”: the keys of “%3” stay as they were.</translation>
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
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Zoom %1×</source>
        <translation>Zoom %1×</translation>
    </message>
    <message>
        <source>Zoom %1%</source>
        <translation>Zoom %1%</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>The pictures of the library: arrows choose one, Enter places it</source>
        <translation>The pictures of the library: arrows choose one, Enter places it</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Canvas</translation>
    </message>
    <message>
        <source>The scheme: Tab goes through its elements, then its links</source>
        <translation>The scheme: Tab goes through its elements, then its links</translation>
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
<context>
    <name>app::OpenPreview</name>
    <message>
        <source>Drawing of the selected scheme</source>
        <translation>Drawing of the selected scheme</translation>
    </message>
    <message>
        <source>Opens cleanly.</source>
        <translation>Opens cleanly.</translation>
    </message>
    <message>
        <source>Opens, but:</source>
        <translation>Opens, but:</translation>
    </message>
    <message>
        <source>Does not open:</source>
        <translation>Does not open:</translation>
    </message>
    <message>
        <source>1 element</source>
        <translation>1 element</translation>
    </message>
    <message>
        <source>%1 elements</source>
        <translation>%1 elements</translation>
    </message>
    <message>
        <source>1 link</source>
        <translation>1 link</translation>
    </message>
    <message>
        <source>%1 links</source>
        <translation>%1 links</translation>
    </message>
</context>
<context>
    <name>app::VersionsDialog</name>
    <message>
        <source>%1 — cannot be read: %2</source>
        <translation>%1 — cannot be read: %2</translation>
    </message>
    <message>
        <source>%1 — %2, %3</source>
        <translation>%1 — %2, %3</translation>
    </message>
    <message>
        <source>Earlier Versions of %1</source>
        <translation>Earlier Versions of %1</translation>
    </message>
    <message>
        <source>Earlier versions</source>
        <translation>Earlier versions</translation>
    </message>
    <message>
        <source>The versions kept before each save, newest first</source>
        <translation>The versions kept before each save, newest first</translation>
    </message>
    <message>
        <source>Drawing of the chosen version</source>
        <translation>Drawing of the chosen version</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restore</translation>
    </message>
    <message>
        <source>No earlier version of %1 has been kept yet.</source>
        <translation>No earlier version of %1 has been kept yet.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>no elements file</source>
        <translation>no elements file</translation>
    </message>
    <message>
        <source>no links file</source>
        <translation>no links file</translation>
    </message>
</context>
</TS>
