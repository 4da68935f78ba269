// After each handler the window hears which parts of the canvas and the palette were drawn on,
// and shows just those again.
#include "app/editor.h"
#include "support/editor_probe.h"
#include "support/fake_window.h"
#include "support/library_folder.h"
#include "support/scheme_building.h"

#include <gtest/gtest.h>

#include <functional>

namespace editor_changes_test {

namespace {

using app::MouseButton;

const QRegion WholeCanvas(0, 0, model::CanvasWidth, model::CanvasHeight);
const QRegion WholePalette(0, 0, model::PaletteWidth, model::PaletteHeight);

// The dotted square of an element moved with its centre at (x, y).
QRegion square(int x, int y) {
    return QRegion(x - model::FocusHalf, y - model::FocusHalf, 2 * model::FocusHalf,
                   2 * model::FocusHalf);
}

// A started editor over a library of 20 entries, two elements and a link on its canvas.
class EditorChanges : public testing::Test {
protected:
    EditorChanges() {
        folder.writeLibrary(20);
        editor.startUp();
        model::Scheme scheme =
            testing_support::makeScheme({{100, 100}, {300, 200}}, {{1, 2, 1, 200}});
        scheme.Elements[1].FileName = "p0.bmp";
        scheme.Elements[2].FileName = "p1.bmp";
        app::EditorProbe(editor).replaceScheme(scheme);
        editor.setChangeListener([this](const app::Changes &changes) { heard.push_back(changes); });
    }

    testing_support::LibraryFolder folder;
    testing_support::FakeWindow windows;
    app::Editor editor{windows};
    std::vector<app::Changes> heard;
};

TEST_F(EditorChanges, EachHandlerReportsJustWhatItDrew) {
    const struct Step {
        const char *what;
        std::function<void(app::Editor &)> run;
        QRegion canvas;
        QRegion palette;
        // A move with no gesture draws nothing and changes nothing: the listener is not
        // called for it at all.
        bool heard = true;
    } steps[] = {
        {"a move with no button held",
         [](app::Editor &e) {
             EXPECT_TRUE(e.canvasMoved({220, 330}));
         },
         {},
         {},
         false},
        {"choosing a mode", [](app::Editor &e) { e.run("moveAction"); }, {}, {}},
        {"a press on nothing",
         [](app::Editor &e) {
             e.canvasPressed(MouseButton::Left, {400, 400});
         },
         {},
         {}},
        {"its release",
         [](app::Editor &e) {
             e.canvasReleased(MouseButton::Left, {400, 400});
         },
         {},
         {}},
        {"a press that starts moving an element",
         [](app::Editor &e) {
             e.canvasPressed(MouseButton::Left, {110, 95});
         },
         square(100, 100),
         {}},
        {"a move of the element",
         [](app::Editor &e) {
             e.canvasMoved({130, 131});
         },
         square(100, 100) + square(130, 131),
         {}},
        {"the release that places it",
         [](app::Editor &e) {
             e.canvasReleased(MouseButton::Left, {130, 131});
         },
         WholeCanvas,
         {}},
        {"a scroll of the palette",
         [](app::Editor &e) { e.paletteScrolled(50); },
         {},
         WholePalette},
        {"a scroll too short to move it", [](app::Editor &e) { e.paletteScrolled(51); }, {}, {}},
        {"New", [](app::Editor &e) { e.run("newAction"); }, WholeCanvas, {}},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        heard.clear();
        step.run(editor);
        ASSERT_EQ(heard.size(), step.heard ? 1u : 0u);
        if (!step.heard)
            continue;
        EXPECT_EQ(heard[0].canvas, step.canvas);
        EXPECT_EQ(heard[0].palette, step.palette);
    }
    EXPECT_TRUE(windows.errors.isEmpty()) << windows.errors.join("; ").toStdString();
}

// Each move of a re-routed link shows again the boxes of its segments as they were and as they
// are: never the whole canvas.
TEST_F(EditorChanges, ReroutingALinkReportsItsSegmentsOnly) {
    editor.canvasPressed(MouseButton::Left, {200, 150});
    ASSERT_TRUE(editor.canvas().Tracking());
    heard.clear();
    editor.canvasMoved({230, 150});
    ASSERT_EQ(heard.size(), 1u);
    QRegion canvas = heard[0].canvas;
    EXPECT_TRUE(heard[0].palette.isEmpty());
    // The middle segments at x = 200 and x = 230, and the first and last segments' rows.
    for (QPoint p : {QPoint(200, 150), QPoint(230, 150), QPoint(150, 100), QPoint(260, 200)})
        EXPECT_TRUE(canvas.contains(p)) << p.x() << "," << p.y();
    for (QPoint p : {QPoint(215, 150), QPoint(400, 400), QPoint(150, 150)})
        EXPECT_FALSE(canvas.contains(p)) << p.x() << "," << p.y();
}

} // namespace

} // namespace editor_changes_test
