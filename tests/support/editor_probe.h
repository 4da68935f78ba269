#pragma once

#include "app/editor.h"

#include <optional>

namespace app {

// The editor's insides for a test that sets up a state directly, without the gestures that
// would lead there.
class EditorProbe {
public:
    explicit EditorProbe(Editor &editor) : editor_(editor) {}

    model::Scheme &scheme() { return editor_.session_.document_.scheme; }
    model::SchemeLocation &location() { return editor_.session_.document_.location; }
    bool &located() { return editor_.session_.document_.located; }
    model::Library &library() { return editor_.palette_.library_; }
    edit::EditorState &state() { return editor_.canvas_.state_; }
    edit::PaletteState &paletteState() { return editor_.palette_.state_; }
    platform::Bitmap &canvas() { return editor_.canvas_.bitmap_; }
    platform::Bitmap &palette() { return editor_.palette_.bitmap_; }
    platform::Canvas &canvasPainter() { return editor_.canvas_.painter_; }
    void DrawScheme() { editor_.canvas_.DrawScheme(); }
    void DrawPalette() { editor_.palette_.DrawPalette(); }
    // Puts a whole scheme in place of the current one, outside the history, and repaints the
    // canvas, through the dispatcher.
    void replaceScheme(const model::Scheme &tables) {
        editor_.dispatch([&] {
            scheme() = tables;
            DrawScheme();
        });
    }
    // How often the editor has looked at its pair on disk for another program's change.
    int diskChecks() const { return editor_.session_.diskChecks_; }
    // The feedback point of the gesture in progress, if it has one.
    std::optional<model::Point> lastDrawn() const {
        const edit::Gesture *gesture = editor_.canvas_.mouse_.gesture();
        return gesture ? gesture->lastDrawn() : std::nullopt;
    }

private:
    Editor &editor_;
};

} // namespace app
