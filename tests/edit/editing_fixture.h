#pragma once

#include "edit/canvas_mouse.h"
#include "edit/edit_context.h"
#include "edit/editor_state.h"
#include "model/scheme.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/picture.h"
#include "render/image_failures.h"
#include "render/scheme_painter.h"
#include "support/fake_window_system.h"
#include "support/pixels.h"
#include "support/scheme_building.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <ostream>

namespace edit {

inline void PrintTo(LinkSegment segment, std::ostream *out) {
    *out << "segment " << static_cast<int>(segment);
}

} // namespace edit

namespace testing_support {

// A link segment by its number along the link, 1 to 3, or 0 for none, as the tables count.
inline edit::LinkSegment linkSegment(int number) {
    return static_cast<edit::LinkSegment>(number);
}

inline bool sameLink(const model::TSchemeLink &a, const model::TSchemeLink &b) {
    return a.FromElement == b.FromElement && a.ToElement == b.ToElement && a.Kind == b.Kind &&
           a.MidCoord == b.MidCoord && a.StartOffset == b.StartOffset && a.EndOffset == b.EndOffset;
}

// The pixels in which two bitmaps of one size differ.
inline std::vector<Point> changedPixels(const platform::Bitmap &a, const platform::Bitmap &b) {
    std::vector<Point> result;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                result.push_back({x, y});
    return result;
}

// The editor's pieces over a canvas of the real size: its state, a scheme, a scripted window
// system, and a repaint that draws the scheme as the editor does and counts the repaints.
class EditingTest : public ::testing::Test {
protected:
    EditingTest() { writeBmp(picture, 32, 32, 0x808080); }

    // Takes the scheme, every element showing one 32 x 32 grey picture, and paints it; Save
    // starts disabled so that a test sees who enables it.
    void use(const model::Scheme &s) {
        ASSERT_LE(picture.size(), 50u);
        scheme = s;
        for (int i = 1; i <= scheme.ElementCount; ++i)
            scheme.Elements[i].FileName = picture;
        repaint();
        repaints = 0;
        windows.saveEnabled = false;
    }

    // The canvas as a fresh repaint of the scheme would paint it.
    platform::Bitmap freshDrawing() const {
        platform::Bitmap bitmap(model::CanvasWidth, model::CanvasHeight);
        platform::Canvas fresh(bitmap);
        paint(fresh);
        return bitmap;
    }

    edit::EditContext context() {
        return {state, scheme, history, canvas, windows, windows, [this] { repaint(); }};
    }

    // The canvas's mouse events, as the editor hands them on.
    void press(std::int32_t x, std::int32_t y, edit::MouseButton button = edit::MouseButton::Left) {
        mouse.press(button, {x, y});
    }
    void move(std::int32_t x, std::int32_t y) { mouse.move({x, y}); }
    void release(std::int32_t x, std::int32_t y) { mouse.release({x, y}); }
    void cancel() { mouse.cancel(); }

    // The feedback point of the gesture in progress.
    model::Point lastDrawn() const { return mouse.gesture()->lastDrawn().value(); }

    edit::EditorState state;
    model::Scheme scheme;
    edit::History history;
    platform::Bitmap bitmap{model::CanvasWidth, model::CanvasHeight};
    platform::Canvas canvas{bitmap};
    FakeWindowSystem windows;
    int repaints = 0;
    // Whether a repaint draws; without it a test sees what the feedback left on the canvas.
    bool repaintDraws = true;
    edit::CanvasMouse mouse{context()};

private:
    void repaint() {
        ++repaints;
        if (repaintDraws)
            paint(canvas);
    }
    void paint(platform::Canvas &target) const {
        platform::Picture image;
        render::ImageFailures failures;
        render::Reports reports;
        render::DrawScheme(target, scheme, {}, image, failures, reports);
        EXPECT_TRUE(reports.empty());
    }

    TempFolder folder;
    std::string picture = folder.file("grey.bmp");
};

} // namespace testing_support
