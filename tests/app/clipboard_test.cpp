// The clipboard of the editor headless: what Copy puts there, what Paste takes back.
#include "app/editor.h"
#include "model/fragment.h"
#include "model/record_text.h"
#include "render/fragment_picture.h"
#include "support/drawing_examples.h"
#include "support/editor_probe.h"
#include "support/fake_window.h"
#include "support/scheme_slots.h"
#include "support/selection_building.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <gtest/gtest.h>

namespace clipboard_test {

namespace {

using testing_support::selectionOf;

using testing_support::makeScheme;
using testing_support::TempFolder;

// Holds an editor on a fake window, a scratch folder with the example pictures, and the
// application's clipboard, which the tests read directly to see what a copy left there.
class Clipboard : public ::testing::Test {
protected:
    Clipboard() {
        testing_support::writeExamplePictures(folder);
        // The clipboard belongs to the application and outlives each fixture, so a fragment copied
        // by one test would otherwise still be there for the next one to paste.
        QGuiApplication::clipboard()->clear();
    }
    // Elements 1 and 3 linked, element 2 linked to both; all on the grid.
    void showThree() {
        model::Scheme scheme = makeScheme({{96, 96}, {304, 200}, {96, 304}},
                                          {{1, 3, 2, 200}, {1, 2, 1, 200}, {2, 3, 2, 250}});
        // Elements are numbered from 1, so the loop includes ElementCount itself.
        for (int i = 1; i <= scheme.ElementCount; ++i)
            scheme.Elements[i].FileName = folder.file("a.bmp");
        probe.replaceScheme(scheme);
    }
    void select(const edit::Selection &selection) {
        editor.dispatch([&] { editor.canvas().showSelection(selection); });
    }
    const QMimeData *clipboard() const { return QGuiApplication::clipboard()->mimeData(); }

    TempFolder folder;
    // The order of these members matters: the editor is built on the window and the probe on the
    // editor, and they are destroyed in reverse.
    testing_support::FakeWindow window;
    app::Editor editor{window};
    app::EditorProbe probe{editor};
};

// The copies take the next free numbers: elements 1 and 3 become 4 and 5, and link 1 becomes link
// 4 with its ends renumbered to match. With no pointer position given, everything shifts by 8 both
// ways, so (96, 96) lands at (104, 104) and the link's MidCoord goes from 200 to 208.
TEST_F(Clipboard, CopyAndPasteGiveTheSameRecordsRenumbered) {
    showThree();
    select(selectionOf({1, 3}, {1}));
    editor.run("copyAction");
    ASSERT_TRUE(clipboard()->hasFormat(model::FragmentMimeType));
    // This must be a copy, since the paste changes the session's scheme and the undo is compared
    // with this state.
    const model::Scheme before = editor.session().scheme();
    editor.run("pasteAction");
    const model::Scheme &after = editor.session().scheme();
    ASSERT_EQ(after.ElementCount, 5);
    ASSERT_EQ(after.LinkCount, 4);
    EXPECT_EQ(model::centreOf(after.Elements[4]), (model::Point{104, 104}));
    EXPECT_EQ(model::centreOf(after.Elements[5]), (model::Point{104, 312}));
    EXPECT_EQ(after.Links[4].FromElement, 4);
    EXPECT_EQ(after.Links[4].ToElement, 5);
    EXPECT_EQ(after.Links[4].MidCoord, 208);
    // The pasted items replace the old selection, link included.
    EXPECT_EQ(editor.canvas().selection(), selectionOf({4, 5}, {4}));
    // One step: undo takes the paste back whole and shows the selection it found.
    editor.run("undoAction");
    EXPECT_TRUE(testing_support::sameSlotsInUse(editor.session().scheme(), before));
    EXPECT_EQ(editor.canvas().selection(), selectionOf({1, 3}, {1}));
    EXPECT_TRUE(window.errors.isEmpty());
}

TEST_F(Clipboard, ThePasteLandsCentredAtThePointerOverTheCanvas) {
    showThree();
    select(selectionOf({1, 3}, {1}));
    editor.run("copyAction");
    // The pointer is 205 right of and 50 below the fragment's middle. The shift lands on multiples
    // of 8, here 208 and 48, so the copies stay on the grid the originals were on.
    editor.canvasMoved({301, 250});
    editor.run("pasteAction");
    // The middle of (96, 96) and (96, 304) is (96, 200); moved by (208, 48).
    EXPECT_EQ(model::centreOf(editor.session().scheme().Elements[4]), (model::Point{304, 144}));
}

TEST_F(Clipboard, ThePictureFormsAreTheCanvasPixelsOfThoseItems) {
    showThree();
    model::Scheme alone = editor.session().scheme();
    // Only element 1 stays in use, so no link or neighbour is drawn inside the frame whose pixels
    // are compared.
    alone.ElementCount = 1;
    alone.LinkCount = 0;
    probe.replaceScheme(alone);
    select(selectionOf({1}));
    editor.run("copyAction");
    QImage png = QImage::fromData(clipboard()->data("image/png"), "PNG");
    // An image that could not be decoded is null, and the size and pixel checks below would then
    // mean nothing.
    ASSERT_FALSE(png.isNull());
    // The element's frame runs 79..112 both ways.
    ASSERT_EQ(png.size(), QSize(34, 34));
    const platform::Bitmap &canvas = editor.canvas().bitmap();
    // The picture's pixel (0, 0) is the canvas pixel (79, 79), the frame's corner. The mask drops
    // the alpha byte that QImage::pixel returns above the colour.
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x)
            ASSERT_EQ(png.pixel(x, y) & 0xFFFFFF, canvas.pixel(79 + x, 79 + y)) << x << "," << y;
    EXPECT_TRUE(clipboard()->data("image/svg+xml").startsWith("<?xml"));
    // The plain text is compared with the records decoded from the fragment on the same clipboard,
    // so the two forms must agree.
    EXPECT_EQ(clipboard()->text().toStdString(), model::recordsText(model::decodeFragment(
                                                     clipboard()->data(model::FragmentMimeType))));
}

TEST_F(Clipboard, CopyAsPictureWithNothingSelectedTakesTheWholeCanvas) {
    showThree();
    editor.run("copyPictureAction");
    QImage png = QImage::fromData(clipboard()->data("image/png"), "PNG");
    EXPECT_EQ(png.size(), QSize(model::CanvasWidth, model::CanvasHeight));
    EXPECT_TRUE(platform::Bitmap::fromImage(png) == editor.canvas().bitmap());
    // A picture copy offers no fragment, so it gives Paste nothing to insert.
    EXPECT_FALSE(clipboard()->hasFormat(model::FragmentMimeType));
}

TEST_F(Clipboard, APasteThatDoesNotFitChangesNothingAndSaysWhatFits) {
    showThree();
    select(selectionOf({1, 2, 3}, {1, 2, 3}));
    editor.run("copyAction");
    model::Scheme full = editor.session().scheme();
    // With 19 elements in use there is room for one more, and the 3 links leave room for 17. The
    // fragment's links would fit but its 3 elements would not, and the paste is refused whole.
    full.ElementCount = 19;
    for (int i = 4; i <= full.ElementCount; ++i)
        full.Elements[i] = full.Elements[1];
    probe.replaceScheme(full);
    const model::Scheme before = editor.session().scheme();
    // The revision is compared as well as the content, because a paste made and then taken back
    // would leave equal slots behind.
    std::uint64_t revision = editor.session().revision();
    editor.run("pasteAction");
    EXPECT_TRUE(testing_support::sameSlots(editor.session().scheme(), before));
    EXPECT_EQ(editor.session().revision(), revision);
    EXPECT_EQ(window.errors,
              QStringList{"The scheme can take 1 more element and 17 more links; the fragment "
                          "has 3 elements and 3 links."});
}

TEST_F(Clipboard, CutTakesTheSelectionAwayAndPasteBringsItBack) {
    showThree();
    select(selectionOf({1, 2, 3}, {1, 2, 3}));
    // Cut empties the scheme here, so the paste can only get its 3 elements and 3 links from the
    // clipboard.
    editor.run("cutAction");
    EXPECT_EQ(editor.session().scheme().ElementCount, 0);
    EXPECT_TRUE(editor.canvas().selection().empty());
    editor.run("pasteAction");
    EXPECT_EQ(editor.session().scheme().ElementCount, 3);
    EXPECT_EQ(editor.session().scheme().LinkCount, 3);
    EXPECT_EQ(editor.session().undoText(), "Undo paste");
}

TEST_F(Clipboard, AClipboardWithoutAFragmentPastesNothing) {
    showThree();
    // The text looks like element records, yet Paste ignores it without an error, because it comes
    // without the fragment's own format.
    QGuiApplication::clipboard()->setText("elements 1\n1 X=1 Y=1 FileName=\"a.bmp\" Pad=0\n");
    editor.run("pasteAction");
    EXPECT_EQ(editor.session().scheme().ElementCount, 3);
    EXPECT_TRUE(window.errors.isEmpty());
}

TEST_F(Clipboard, EscClearsTheSelectionAndCtrlAOrDuplicateChooseIt) {
    showThree();
    editor.run("selectAllAction");
    EXPECT_EQ(editor.canvas().selection(), selectionOf({1, 2, 3}, {1, 2, 3}));
    editor.run("cancelGestureAction");
    EXPECT_TRUE(editor.canvas().selection().empty());
    select(selectionOf({2}));
    editor.run("duplicateAction");
    // Duplicate selects the copy instead of the original. Element 2 at (304, 200) gives element 4
    // at (312, 208), the same shift of 8 as a paste without a pointer position.
    EXPECT_EQ(editor.canvas().selection(), selectionOf({4}));
    EXPECT_EQ(model::centreOf(editor.session().scheme().Elements[4]), (model::Point{312, 208}));
}

} // namespace

} // namespace clipboard_test
