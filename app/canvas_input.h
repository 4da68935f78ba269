#pragma once

#include "app/selection_overlay.h"
#include "app/shared_image.h"
#include "app/window_controls.h"
#include "edit/canvas_mouse.h"
#include "edit/edit_context.h"
#include "edit/editor_state.h"
#include "edit/history.h"
#include "edit/pointer_shape.h"
#include "edit/selection_commands.h"
#include "model/geometry.h"
#include "model/scheme.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"

#include <QRegion>

#include <optional>

namespace app {

class Palette;

// The canvas: its bitmap with its persistent pen, the mode, what the last press reached, the
// selection, the mouse's gestures on it and the commands on the selection, each changing the
// tables through its own step of the history. Its handlers run inside the editor's dispatcher.
class CanvasInput {
public:
    CanvasInput(model::Scheme &tables, edit::History &history, EditorWindow window,
                SharedImage &image);
    CanvasInput(const CanvasInput &) = delete;
    CanvasInput &operator=(const CanvasInput &) = delete;

    // Adding: Shift or Ctrl is held, so that the press adds to the selection or takes from it.
    void press(edit::MouseButton button, model::Point at, bool adding = false);
    // The pointer is over the canvas at a point; a paste then lands centred there.
    void move(model::Point at);
    void pointerLeft() { pointer_.reset(); }
    void release(model::Point at);
    // Ends the gesture in progress with no change, its feedback erased.
    void cancelGesture() { mouse_.cancel(); }
    // Esc: cancels the gesture in progress; without one, clears the selection.
    void escape();
    // Ends the gesture in progress without its release, keeping what it changed so far.
    void dropGesture() { mouse_.drop(); }
    void setMode(edit::Mode mode) { state_.Mode = mode; }
    // Deletes the selection, after the question; refused at once when a selected element keeps
    // a link that is not selected. Nothing selected, nothing happens.
    void deleteSelection();

    void selectAll();
    // The selection a step of the history went with, shown again after undo or redo, without
    // what no longer exists; none after New and Open.
    void showSelection(const edit::Selection &selection);
    // The arrow keys: the selected elements one grid step in a direction.
    void nudge(int dx, int dy) {
        run([&] { edit::nudgeSelection(editing_, dx, dy); });
    }
    void align(edit::Alignment alignment) {
        run([&] { edit::alignSelection(editing_, alignment); });
    }
    void distribute(edit::Spread spread) {
        run([&] { edit::distributeSelection(editing_, spread); });
    }

    // The clipboard (canvas_clipboard.cpp). Copy puts the selected elements and the links
    // between them there in all its forms; Cut does so and deletes the selection as one step;
    // Paste adds the clipboard's fragment, centred at the pointer when it is over the canvas,
    // else one grid step right and down; Duplicate pastes a copy of the selection without the
    // clipboard. Copy as Picture puts the selection's picture there, or with nothing selected
    // the whole canvas's.
    void copy();
    void cut();
    void paste();
    void duplicate();
    void copyAsPicture();
    // The entry picked in the palette lands centred on the drop point, as one step.
    void place(Palette &palette, model::Point at);
    void DrawScheme();

    // A gesture of a left press on the canvas is in progress.
    bool Tracking() const { return mouse_.Tracking(); }
    // What the canvas pointer shows at a point: the mode and what a press there would grab.
    edit::PointerShape pointerShape(model::Point at) const;
    const edit::EditorState &state() const { return state_; }
    const edit::Selection &selection() const { return state_.selection; }
    // What the canvas widget paints over the bitmap now.
    Overlay overlay() const;
    const platform::Bitmap &bitmap() const { return bitmap_; }
    const platform::Pen &pen() const { return painter_.pen; }
    // The parts of the bitmap drawn on since the last call.
    QRegion takeChanges() { return painter_.takeChanges(); }

private:
    friend class EditorProbe;

    // A command on the selection: the gesture in progress is dropped first, keeping its step.
    template <typename Command> void run(Command command) {
        mouse_.drop();
        command();
    }
    void putOnClipboard(const model::Fragment &fragment);

    model::Scheme &tables_;
    EditorWindow window_;
    SharedImage &image_;
    edit::EditorState state_;
    platform::Bitmap bitmap_;
    platform::Canvas painter_{bitmap_};
    edit::EditContext editing_;
    edit::CanvasMouse mouse_{editing_};
    std::optional<model::Point> pointer_;
};

} // namespace app
