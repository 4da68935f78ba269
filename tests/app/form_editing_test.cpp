/*
 * Calls the form's mouse, popup and drawing methods directly and checks what they leave in the
 * scheme, on the canvas and in the fake window system. A gesture is a press, any moves and a
 * release on the same form, so the calls must come in that order.
 */
#include "app/tform1.h"
#include "support/fake_window_system.h"
#include "support/pixels.h"

#include <gtest/gtest.h>

namespace {

using app::MouseButton;
using testing_support::FakeWindowSystem;
using testing_support::TempFolder;

// The editor headless: its handlers run exactly as in the window.
class FormEditing : public ::testing::Test {
protected:
    FormEditing() {
        testing_support::writeBmp(picture, 32, 32, 0x808080);
        addElement(100, 100);
        addElement(300, 200);
        form.DrawScheme();
        // Cleared last, so that a true value later comes from the handlers a test calls.
        windows.saveEnabled = false;
    }

    void addElement(std::int32_t x, std::int32_t y) {
        model::Scheme &scheme = form.scheme;
        // The table counts from 1: the raised count is the new element's own index, so the first
        // call fills Elements[1].
        scheme.ElementCount = scheme.ElementCount + 1;
        scheme.Elements[scheme.ElementCount].X = x;
        scheme.Elements[scheme.ElementCount].Y = y;
        scheme.Elements[scheme.ElementCount].FileName = picture;
    }

    TempFolder folder;
    std::string picture = folder.file("grey.bmp");
    FakeWindowSystem windows;
    app::TForm1 form{windows};
};

TEST_F(FormEditing, ThePopupItemRunsTheDeleteCommand) {
    form.Image2MouseDown(MouseButton::Right, 300, 200);
    EXPECT_TRUE(windows.popupArmed);
    form.Image2MouseUp(MouseButton::Right, 300, 200);
    form.N6Click();
    EXPECT_EQ(windows.questions, QStringList{QString::fromUtf8("Удаляем?")});
    EXPECT_EQ(form.scheme.ElementCount, 1);
    EXPECT_TRUE(windows.saveEnabled);
}

TEST_F(FormEditing, AnyButtonsReleaseEndsTheGesture) {
    form.Image2MouseDown(MouseButton::Left, 100, 100);
    form.Image2MouseMove(130, 131);
    form.Image2MouseUp(MouseButton::Right, 130, 131);
    EXPECT_FALSE(form.Tracking);
    // 130 is 16 * 8 + 2 and 131 is 16 * 8 + 3, so both coordinates end at 128.
    EXPECT_EQ(form.scheme.Elements[1].X, 128);
    EXPECT_EQ(form.scheme.Elements[1].Y, 128);
    EXPECT_TRUE(windows.saveEnabled);
}

TEST_F(FormEditing, ARefusedLinkShowsTheErrorBoxAndEndsTheGesture) {
    for (int i = 1; i <= 20; ++i)
        form.scheme.Links[i].FromElement = form.scheme.Links[i].ToElement = 1;
    form.scheme.LinkCount = 20;
    form.BitBtn6Click();
    // Through dispatch the refusal becomes an error box. All 20 links are taken, so the drag from
    // element 1 to element 2 finds no room.
    form.dispatch([&] { form.Image2MouseDown(MouseButton::Left, 100, 100); });
    form.dispatch([&] { form.Image2MouseUp(MouseButton::Left, 300, 200); });

    EXPECT_EQ(windows.errors, QStringList{"Range check error."});
    EXPECT_EQ(windows.captureReleases, 1);
    EXPECT_EQ(form.scheme.LinkCount, 20);
    EXPECT_FALSE(form.Tracking);
    EXPECT_EQ(form.Image2Canvas().pen.mode, platform::PenMode::Copy);
}

TEST_F(FormEditing, HitLinkAndTheRubberBandAreTheEditorsOwn) {
    model::TSchemeLink &link = form.scheme.Links[1];
    link.FromElement = 1;
    link.ToElement = 2;
    link.Kind = 1;
    link.MidCoord = 200;
    form.scheme.LinkCount = 1;
    // The elements are at (100, 100) and (300, 200), so the middle segment runs down x = 200 from
    // y = 100 to 200. The point is 4 pixels beside it and still hits.
    EXPECT_TRUE(form.HitLink(204, 150, 1));
    EXPECT_EQ(form.SegmentHit, 2);

    platform::Bitmap before = form.Image2();
    form.Image2Canvas().pen.mode = platform::PenMode::NotXor;
    form.DrawRubberBand(100, 100, 400, 400);
    EXPECT_EQ(form.Image2().pixel(250, 250), platform::Black);
    // NotXor undoes itself: black on white gives black, and the same line again gives white, so
    // the whole bitmap must match the copy.
    form.DrawRubberBand(100, 100, 400, 400);
    EXPECT_EQ(form.Image2(), before);
}

} // namespace
