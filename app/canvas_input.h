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

// An item of the canvas the keyboard can reach: an element or a link, by its index.
struct CanvasItem {
    bool link = false;
    int index = 0;
    friend bool operator==(const CanvasItem &, const CanvasItem &) = default;
};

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

    // The keyboard (canvas_keyboard.cpp). The focus moves through the elements in table order,
    // then the links, and what it reaches is the selection, unless the selection is kept
    // (Ctrl+Tab); false when there is no item in that direction, so that the window's focus moves
    // on to the next control.
    bool focusNext(bool forward, bool keepSelection = false);
    // The item the keyboard is on; after a click or a command that chose something else, the first
    // selected element or link; none with nothing selected.
    std::optional<CanvasItem> focusedItem() const;
    // Shift+Space: the focused item joins the selection, or leaves it.
    void toggleFocusedItem();
    // The focused picture of the palette as a new element at the first free grid point of the
    // visible part of the canvas, selected; false, with a message, when there is none.
    bool placeFromKeyboard(Palette &palette, const model::Rect &visible);
    // Link from here: with an element focused, a link is begun with a target mark on the next
    // element in table order; Tab moves the mark, Enter makes the link as a press and a release
    // on the two centres would, Esc drops it. False when no element is focused.
    bool beginKeyboardLink();
    bool keyboardLinking() const { return linking_.has_value(); }
    // The element the target mark is on, 0 when no link is begun.
    int linkTarget() const { return linking_ ? linking_->target : 0; }
    void moveLinkTarget(bool forward);
    void makeKeyboardLink();
    void cancelKeyboardLink() { linking_.reset(); }
    // Alt+arrow: the focused link's middle segment one grid step across, as a drag would move it.
    void shiftFocusedLink(int dx, int dy);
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
    bool changed() const { return painter_.changed(); }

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
    bool inUse(const CanvasItem &item) const;
    void setFocus(const CanvasItem &item);
    std::optional<CanvasItem> focus_;
    edit::Selection focusSelection_; // the selection as the keyboard left it
    struct KeyboardLink {
        int source;
        int target;
    };
    std::optional<KeyboardLink> linking_;
};

} // namespace app
