#pragma once

#include "edit/canvas_controls.h"
#include "platform/dialogs.h"

#include <type_traits>

namespace app {

// The controls of the window that the editor reads and moves, beside those the canvas sets.
class WindowControls {
public:
    virtual ~WindowControls() = default;

    // The check mark of "View Grid".
    virtual bool gridChecked() const = 0;
    // Moves the palette's scroll bar to a position, 0 to 100, as the user would.
    virtual void setPalettePosition(int position) = 0;
    // Closes the window as its close box does, after the question when the scheme is modified.
    virtual void closeWindow() = 0;
};

// The window as the editor sees it: its dialogs and boxes, the controls that editing on the
// canvas sets, and the others the editor reads and moves. The main window is all three, and so
// is a test's scripted window.
struct EditorWindow {
    template <class Window>
    requires(!std::is_same_v<Window, EditorWindow>) EditorWindow(Window &window)
        : dialogs(window), canvas(window), controls(window) {}

    platform::Dialogs &dialogs;
    edit::CanvasControls &canvas;
    WindowControls &controls;
};

} // namespace app
