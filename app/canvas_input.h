#pragma once

#include "app/shared_image.h"
#include "app/window_controls.h"
#include "edit/canvas_mouse.h"
#include "edit/edit_context.h"
#include "edit/editor_state.h"
#include "edit/history.h"
#include "edit/pointer_shape.h"
#include "model/geometry.h"
#include "model/scheme.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"

#include <QRegion>

namespace app {

class Palette;

// The canvas: its bitmap with its persistent pen, the mode, what the last press reached, and
// the mouse's gestures on it, each changing the tables through its own step of the history.
// Its handlers run inside the editor's dispatcher.
class CanvasInput {
public:
    CanvasInput(model::Scheme &tables, edit::History &history, EditorWindow window,
                SharedImage &image);
    CanvasInput(const CanvasInput &) = delete;
    CanvasInput &operator=(const CanvasInput &) = delete;

    void press(edit::MouseButton button, model::Point at);
    void move(model::Point at);
    void release(model::Point at);
    // Ends the gesture in progress with no change, its feedback erased.
    void cancelGesture() { mouse_.cancel(); }
    // Ends the gesture in progress without its release, keeping what it changed so far.
    void dropGesture() { mouse_.drop(); }
    void setMode(edit::Mode mode) { state_.Mode = mode; }
    // After the question, deletes what the last press on the canvas reached.
    void deleteSelection();
    // The entry picked in the palette lands centred on the drop point, as one step.
    void place(Palette &palette, model::Point at);
    void DrawScheme();

    // A gesture of a left press on the canvas is in progress.
    bool Tracking() const { return mouse_.Tracking(); }
    // What the canvas pointer shows at a point: the mode and what a press there would grab.
    edit::PointerShape pointerShape(model::Point at) const;
    const edit::EditorState &state() const { return state_; }
    const platform::Bitmap &bitmap() const { return bitmap_; }
    const platform::Pen &pen() const { return painter_.pen; }
    // The parts of the bitmap drawn on since the last call.
    QRegion takeChanges() { return painter_.takeChanges(); }

private:
    friend class EditorProbe;

    model::Scheme &tables_;
    EditorWindow window_;
    SharedImage &image_;
    edit::EditorState state_;
    platform::Bitmap bitmap_;
    platform::Canvas painter_{bitmap_};
    edit::EditContext editing_;
    edit::CanvasMouse mouse_{editing_};
};

} // namespace app
