#pragma once

#include "app/canvas_input.h"
#include "app/drag_state.h"
#include "app/palette.h"
#include "app/scheme_output.h"
#include "app/session.h"
#include "app/shared_image.h"
#include "app/window_controls.h"
#include "edit/editor_state.h"
#include "model/geometry.h"

#include <QObject>
#include <QRegion>
#include <QString>

#include <functional>

namespace app {

using edit::MouseButton;

// What a handler drew, in each bitmap's own pixels: the window shows just these parts again.
struct Changes {
    QRegion canvas;
    QRegion palette;
};

// The editor: a router from the window's events and commands to the parts that handle them
// (the session with the document, the canvas with its gestures, the palette, the export and
// print), each handler run through the one error-box dispatcher. It knows the window only
// through its dialogs and controls and the change listener, so every handler runs headless in
// a test exactly as in the window.
class Editor {
public:
    explicit Editor(EditorWindow window);
    ~Editor();
    Editor(const Editor &) = delete;
    Editor &operator=(const Editor &) = delete;

    // Called after every handler with the parts of the canvas and the palette it drew on;
    // the document may have changed too.
    void setChangeListener(std::function<void(const Changes &)> listener);

    // Runs one handler. A run-time error, or any other failure, ends it: the mouse capture is
    // released and the message is shown in the error box; the state the handler reached
    // stays. The change listener runs afterwards, with what was drawn since it last ran. The
    // parts' handlers never dispatch themselves: one that needs another's work calls it.
    void dispatch(const std::function<void()> &handler);
    // Runs the command of the table with this name, as its key, button or menu item does.
    void run(const char *command);

    // Start-up: reset the state, create the image object, read the library, paint.
    void startUp();
    // Start-up, after the library and the first paint: offers each recovery left by a process
    // no longer running, until one is restored.
    void offerRecovery();
    // Open of the pair of a file named without the dialog: on the command line, dropped, or
    // chosen among the recent schemes.
    void openSchemeFile(const QString &chosen);
    // Watches the scheme's pair for changes by other programs, each looked at by a handler of
    // its own once no other handler runs and no drag is in progress.
    void watchDisk();
    // Quit: after the question when the scheme is modified, the window closes.
    void quit();
    // The window is to close: while modified the user is asked whether to save first. True
    // when it may close: nothing to save, saved, or discarded.
    bool closeRequested();

    // Adding: Shift or Ctrl is held.
    void canvasPressed(MouseButton button, model::Point at, bool adding = false);
    // True when the move only moved the pointer: no gesture is in progress, so it drew nothing
    // and changed nothing the window shows but the pointer's shape at the new place, and the
    // work that shows a handler's changes was not done.
    bool canvasMoved(model::Point at);
    void canvasReleased(MouseButton button, model::Point at);
    // Whether the canvas accepts a drag; only the editor's own drags reach it.
    bool canvasDragOver(model::Point at, DragState state);
    void canvasDropped(model::Point at);
    void paletteDragOver(model::Point at, DragState state);
    void paletteScrolled(int position);

    Session &session() { return session_; }
    const Session &session() const { return session_; }
    CanvasInput &canvas() { return canvas_; }
    const CanvasInput &canvas() const { return canvas_; }
    Palette &palette() { return palette_; }
    const Palette &palette() const { return palette_; }
    SchemeOutput &output() { return output_; }

private:
    friend class EditorProbe;

    // Runs a handler, showing its failure in the error box.
    void runGuarded(const std::function<void()> &handler);
    void diskChanged();

    EditorWindow window_;
    // Handlers running now: more than one while a box of one runs the event loop.
    int running_ = 0;
    std::function<void(const Changes &)> changed_;
    // The question before closing has been answered by Quit.
    bool quitting_ = false;
    SharedImage image_;
    // What other threads hand to this one arrives through it; it outlives the session, whose
    // recovery writer thread posts to it.
    QObject threadPosts_;
    Session session_{window_, canvas_};
    CanvasInput canvas_{session_.tables(), session_.history(), window_, image_};
    Palette palette_{window_, image_};
    SchemeOutput output_{session_.document(), window_, image_,
                         [this](const QString &result) { session_.tell(result); }};
};

} // namespace app
