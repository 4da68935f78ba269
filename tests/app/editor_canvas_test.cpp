/*
 * Sends mouse presses, moves and releases to a headless editor and checks the selection, the
 * stored scheme, the error box and the pixels drawn. A drag runs from a press to a release, which
 * stores its outcome, or to a cancel, which stores nothing. Some tests compare the whole canvas
 * bitmap before and after to show that nothing was left behind.
 */
#include "app/editor.h"
#include "support/editor_probe.h"
#include "support/fake_window.h"
#include "support/pixels.h"
#include "support/scheme_building.h"

#include <gtest/gtest.h>

namespace editor_canvas_test {

namespace {

using app::MouseButton;
using testing_support::FakeWindow;
using testing_support::TempFolder;

// The editor headless: its handlers run exactly as in the window.
class EditorCanvas : public ::testing::Test {
protected:
    // The elements go straight into the scheme, so DrawScheme() is needed to bring the bitmap up
    // to date. Save is disabled last, so that a test finding it enabled knows its own action did
    // that.
    EditorCanvas() {
        testing_support::writeBmp(picture, 32, 32, 0x808080);
        addElement(100, 100);
        addElement(300, 200);
        probe.DrawScheme();
        windows.saveEnabled = false;
    }

    void addElement(std::int32_t x, std::int32_t y) {
        testing_support::addElement(probe.scheme(), {x, y, picture.c_str()});
    }

    TempFolder folder;
    std::string picture = folder.file("grey.bmp");
    FakeWindow windows;
    app::Editor editor{windows};
    app::EditorProbe probe{editor};
};

TEST_F(EditorCanvas, ThePopupItemRunsTheDeleteCommand) {
    editor.canvasPressed(MouseButton::Right, {300, 200});
    EXPECT_TRUE(windows.popupArmed);
    editor.canvasReleased(MouseButton::Right, {300, 200});
    editor.run("deleteSelectionAction");
    EXPECT_EQ(windows.questions, QStringList{QString::fromUtf8("Удаляем?")});
    EXPECT_EQ(editor.session().scheme().ElementCount, 1);
    EXPECT_TRUE(windows.saveEnabled);
}

TEST_F(EditorCanvas, AnyButtonsReleaseEndsTheGesture) {
    editor.canvasPressed(MouseButton::Left, {100, 100});
    editor.canvasMoved({130, 131});
    editor.canvasReleased(MouseButton::Right, {130, 131});
    EXPECT_FALSE(editor.canvas().Tracking());
    // The pointer let go at (130, 131), yet both coordinates are stored as 128: a moved element is
    // aligned, not left exactly under the pointer.
    EXPECT_EQ(editor.session().scheme().Elements[1].X, 128);
    EXPECT_EQ(editor.session().scheme().Elements[1].Y, 128);
    EXPECT_TRUE(windows.saveEnabled);
}

TEST_F(EditorCanvas, ARefusedLinkShowsTheErrorBoxAndEndsTheGesture) {
    // Fills the table of links with 20, so the link dragged next has no room.
    for (int i = 1; i <= 20; ++i)
        probe.scheme().Links[i].FromElement = probe.scheme().Links[i].ToElement = 1;
    probe.scheme().LinkCount = 20;
    editor.run("addAction");
    editor.canvasPressed(MouseButton::Left, {100, 100});
    editor.canvasReleased(MouseButton::Left, {300, 200});

    EXPECT_EQ(windows.errors, QStringList{"Range check error."});
    EXPECT_EQ(windows.captureReleases, 1);
    EXPECT_EQ(editor.session().scheme().LinkCount, 20);
    EXPECT_FALSE(editor.canvas().Tracking());
    // The pen is back in its plain mode even though the gesture failed; a leftover mode would
    // spoil later drawing.
    EXPECT_EQ(editor.canvas().pen().mode, platform::PenMode::Copy);
}

// Any button selects what it pressed: a right press on a link's middle segment grabs it there.
TEST_F(EditorCanvas, APressSelectsTheLinkSegmentItHit) {
    testing_support::addLink(probe.scheme(), {1, 2, 1, 200});
    probe.DrawScheme();
    platform::Bitmap before = editor.canvas().bitmap();
    // The link's middle segment runs at x = 200, so this press 4 pixels beside it still counts as
    // a hit.
    editor.canvasPressed(MouseButton::Right, {204, 150});
    EXPECT_EQ(editor.canvas().state().SegmentHit, edit::LinkSegment::Middle);
    EXPECT_EQ(editor.canvas().state().CurLink, 1);
    EXPECT_TRUE(windows.popupArmed);
    EXPECT_FALSE(editor.canvas().Tracking());
    EXPECT_EQ(editor.canvas().bitmap(), before);
}

} // namespace

namespace {

// The editor's cancel, as Esc and undo call it: the drag ends with nothing stored and no trace.
TEST_F(EditorCanvas, CancelEndsTheDragWithoutATrace) {
    platform::Bitmap before = editor.canvas().bitmap();
    editor.canvasPressed(MouseButton::Left, {100, 100});
    editor.canvasMoved({200, 150});
    // Without a visible drag, the equality after the cancel would prove nothing.
    ASSERT_NE(editor.canvas().bitmap(), before);
    editor.run("cancelGestureAction");
    EXPECT_EQ(editor.canvas().bitmap(), before);
    EXPECT_FALSE(editor.canvas().Tracking());
    editor.canvasReleased(MouseButton::Left, {200, 150});
    EXPECT_EQ(editor.session().scheme().Elements[1].X, 100);
    EXPECT_EQ(editor.session().scheme().Elements[1].Y, 100);
    EXPECT_FALSE(windows.saveEnabled);
    EXPECT_TRUE(windows.errors.isEmpty());
}

} // namespace

} // namespace editor_canvas_test
