#pragma once

#include "app/editor.h"

namespace app {

// The editor's insides for a test that sets up a state directly, without the gestures that
// would lead there.
class EditorProbe {
public:
    explicit EditorProbe(Editor &editor) : editor_(editor) {}

    model::Scheme &scheme() { return editor_.document_.scheme; }
    model::SchemeLocation &location() { return editor_.document_.location; }
    bool &located() { return editor_.document_.located; }
    model::Library &library() { return editor_.library_; }
    edit::EditorState &state() { return editor_.state_; }
    platform::Bitmap &canvas() { return editor_.canvasBitmap_; }
    platform::Bitmap &palette() { return editor_.paletteBitmap_; }
    platform::Canvas &canvasPainter() { return editor_.canvasPainter_; }
    void DrawScheme() { editor_.DrawScheme(); }
    // The feedback point of the gesture in progress, if it has one.
    std::optional<model::Point> lastDrawn() const {
        const edit::Gesture *gesture = editor_.mouse_.gesture();
        return gesture ? gesture->lastDrawn() : std::nullopt;
    }
    void DrawPalette() { editor_.DrawPalette(); }

private:
    Editor &editor_;
};

} // namespace app
