/*
 * Runs the form's start-up, palette scrolling and drag and drop against a library in a temporary
 * folder. The library file has to be written before FormActivate, which reads it into form.library
 * and then paints the palette and the canvas; errors met inside dispatch are collected in
 * windows.errors. Image1DragOver with Enter stores the entry in DragIndex, and Image2DragDrop
 * turns that entry into an element, so the two calls work as a pair.
 */
#include "app/tform1.h"

#include "render/palette_painter.h"
#include "support/fake_window_system.h"
#include "support/library_folder.h"

#include <gtest/gtest.h>

#include <QDir>

#include <filesystem>

namespace {

using app::DragState;
using platform::Black;
using platform::White;
using render::PaletteYellow;
using testing_support::libraryPicture;

constexpr platform::Color Blue = 0x0000FF;

class FormLibrary : public testing::Test {
protected:
    // Blue marks on both bitmaps show whether start-up painted them.
    void markUnpainted() {
        form.Image1().setPixel(150, 300, Blue);
        form.Image2().setPixel(200, 200, Blue);
    }
    // The point x = 150 lies to the right of the two columns of 64-pixel cells, so the palette's
    // background is expected there.
    bool palettePainted() { return form.Image1().pixel(150, 300) == PaletteYellow; }
    bool canvasPainted() { return form.Image2().pixel(200, 200) == White; }
    // The picture in the first palette cell.
    bool firstCellShows(int entry) {
        // The 32 by 32 picture starts at (10, 10), so its last pixel (31, 31) lands on 41.
        // Checking opposite corners also catches a shifted picture.
        return form.Image1().pixel(10, 10) == libraryPicture(entry).pixel(0, 0) &&
               form.Image1().pixel(41, 41) == libraryPicture(entry).pixel(31, 31);
    }

    testing_support::LibraryFolder folder;
    testing_support::FakeWindowSystem windows;
    app::TForm1 form{windows};
};

TEST_F(FormLibrary, StartUpWithFewEntriesPaintsPaletteAndCanvas) {
    folder.writeLibrary(3);
    markUnpainted();
    form.dispatch([&] { form.FormActivate(); });
    EXPECT_TRUE(windows.errors.isEmpty()) << windows.errors.join("; ").toStdString();
    EXPECT_EQ(form.library.LibraryCount, 3);
    EXPECT_TRUE(palettePainted());
    EXPECT_TRUE(canvasPainted());
    EXPECT_TRUE(firstCellShows(0));
    // Entries count from 0, so three of them fill cells 0 to 2. Cell 3, second column and second
    // row, would have its frame's corner at (73, 73).
    EXPECT_EQ(form.Image1().pixel(9 + 64, 9 + 64), PaletteYellow) << "cell 3 has a frame";
}

// A library written in UTF-8 names a picture with a Cyrillic name; the name is kept in the
// code page and becomes a UTF-8 path again when the picture is loaded.
TEST_F(FormLibrary, Utf8LibraryWithACyrillicFileName) {
    std::filesystem::copy_file(folder.file("p4.bmp"),
                               folder.file("\xD1\x80\xD0\xB5\xD0\xB7.bmp")); // "рез.bmp"
    folder.writeLibrary("\xD1\x80\xD0\xB5\xD0\xB7.bmp \xD0\xA0\xD0\xB5\xD0\xB7\r\n");
    form.dispatch([&] { form.FormActivate(); });
    EXPECT_TRUE(windows.errors.isEmpty()) << windows.errors.join("; ").toStdString();
    // The code page holds one byte for each Cyrillic letter: the six UTF-8 bytes of the name
    // become F0 E5 E7.
    EXPECT_EQ(form.library.LibraryTable[0].FileName.str(), "\xF0\xE5\xE7.bmp");
    EXPECT_EQ(form.library.LibraryTable[0].Caption.str(), "\xD0\xE5\xE7");
    EXPECT_TRUE(firstCellShows(4));
}

TEST_F(FormLibrary, LibraryFailuresEndTheStartUp) {
    const struct {
        const char *name;
        std::optional<std::string> bytes;
        const char *error;
    } cases[] = {
        {"Missing", std::nullopt, "File not found."},
        {"ThirtyTwoLines", std::string(32 * 2, '\n'), "Range check error."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // One form and folder serve both cases, so the file, the errors and the marks are reset
        // each round. Removing a file that is not there is no error.
        std::filesystem::remove(folder.file("Bmp.txt"));
        if (c.bytes)
            folder.writeLibrary(*c.bytes);
        windows.errors.clear();
        markUnpainted();
        form.dispatch([&] { form.FormActivate(); });
        EXPECT_EQ(windows.errors, QStringList{c.error});
        EXPECT_EQ(form.library.LibraryCount, 0);
        EXPECT_FALSE(palettePainted());
        EXPECT_FALSE(canvasPainted());
    }
}

TEST_F(FormLibrary, PictureFailuresAreReportedOnceAfterTheRepaint) {
    folder.writeLibrary("p0.bmp Zero\r\ngone.bmp Gone\r\np2.bmp Two\r\n");
    markUnpainted();
    form.dispatch([&] { form.FormActivate(); });
    // The library gives only a bare file name, and the message shows it resolved against the
    // current directory.
    QString gone = QDir::current().absoluteFilePath("gone.bmp");
    EXPECT_EQ(windows.errors,
              QStringList{"Cannot open file \"" + gone + "\". No such file or directory."});
    EXPECT_TRUE(canvasPainted());
    // The missing picture costs only its own cell: entry 1 gets a black frame with white inside,
    // and entry 2 below is still drawn.
    EXPECT_EQ(form.Image1().pixel(64 + 9, 9), Black) << "the empty frame";
    EXPECT_EQ(form.Image1().pixel(64 + 20, 20), White);
    EXPECT_EQ(form.Image1().pixel(10, 64 + 10), libraryPicture(2).pixel(0, 0));
    form.dispatch([&] { form.DrawPalette(); });
    EXPECT_EQ(windows.errors.size(), 1);
}

TEST_F(FormLibrary, ScrollBarMovesThePalette) {
    folder.writeLibrary(20);
    form.dispatch([&] { form.FormActivate(); });
    // Of 20 entries 16 fit, which leaves 4 to scroll. A quarter of that is 1, half a row of two,
    // and the top stays at 0; half is 2, a whole row.
    form.dispatch([&] { form.ScrollBar1Change(25); });
    EXPECT_EQ(form.PaletteTop, 0);
    EXPECT_TRUE(firstCellShows(0));
    form.dispatch([&] { form.ScrollBar1Change(50); });
    EXPECT_EQ(form.PaletteTop, 2);
    EXPECT_TRUE(firstCellShows(2));
    EXPECT_TRUE(windows.errors.isEmpty());

    // With 16 entries or fewer the scroll bar moves alone.
    for (int entries : {16, 3}) {
        // The count is set directly, without reading a library again, and the top left at 2 by the
        // scrolling above is put back. Trying all 101 positions shows that none fails when there
        // is nothing to scroll.
        form.library.LibraryCount = entries;
        form.PaletteTop = 0;
        for (int position = 0; position <= 100; ++position)
            form.dispatch([&] { form.ScrollBar1Change(position); });
        EXPECT_EQ(form.PaletteTop, 0);
        EXPECT_TRUE(windows.errors.isEmpty()) << windows.errors.join("; ").toStdString();
    }
}

TEST_F(FormLibrary, DragPicksAtEveryEntryIntoThePalette) {
    folder.writeLibrary(20);
    form.dispatch([&] { form.FormActivate(); });
    // With 64-pixel cells, two to a row, (80, 20) is column 1 of row 0, entry 1, and (20, 80) is
    // column 0 of row 1, entry 2.
    form.Image1DragOver(80, 20, DragState::Enter);
    EXPECT_EQ(form.DragIndex, 1);
    // This point is over entry 0, yet the pick stays at 1: passing other cells on the way out must
    // not change what is dragged.
    form.Image1DragOver(20, 20, DragState::Move);
    form.Image1DragOver(0, 0, DragState::Leave);
    EXPECT_EQ(form.DragIndex, 1);
    form.Image1DragOver(20, 80, DragState::Enter);
    EXPECT_EQ(form.DragIndex, 2);
}

TEST_F(FormLibrary, DropPlacesTheElementAndRepaints) {
    folder.writeLibrary(3);
    form.dispatch([&] { form.FormActivate(); });
    windows.saveEnabled = false;
    form.Image1DragOver(20, 80, DragState::Enter);
    form.dispatch([&] { form.Image2DragDrop(101, 37); });
    ASSERT_EQ(form.scheme.ElementCount, 1);
    EXPECT_EQ(form.scheme.Elements[1].FileName.str(), "p2.bmp");
    EXPECT_EQ(form.DragIndex, -1);
    EXPECT_TRUE(windows.saveEnabled);
    // The picture is centred on the drop point: its left edge is at 101 - 16 = 85, and the black
    // frame is one pixel further out, at 84.
    EXPECT_EQ(form.Image2().pixel(101 - 17, 37), Black);
    EXPECT_EQ(form.Image2().pixel(101 - 16, 37 - 16), libraryPicture(2).pixel(0, 0));

    // A second drop without a new drag, and a drag from a cell without an entry, place nothing.
    windows.saveEnabled = false;
    // The first drop set DragIndex back to -1, so this one has no entry to place.
    form.dispatch([&] { form.Image2DragDrop(300, 300); });
    form.Image1DragOver(150, 80, DragState::Enter); // entry 4 of 3
    form.dispatch([&] { form.Image2DragDrop(300, 300); });
    EXPECT_EQ(form.scheme.ElementCount, 1);
    EXPECT_FALSE(windows.saveEnabled);
    EXPECT_EQ(form.Image2().pixel(300, 300), White);
    EXPECT_TRUE(windows.errors.isEmpty());
}

TEST_F(FormLibrary, DropIntoAFullTableIsRefused) {
    folder.writeLibrary(3);
    form.dispatch([&] { form.FormActivate(); });
    for (int i = 1; i <= 20; ++i) {
        // A successful drop uses up the pick, so each of the 20 needs its own Enter.
        form.Image1DragOver(20, 20, DragState::Enter);
        form.dispatch([&] { form.Image2DragDrop(20 * i, 20 * i); });
    }
    ASSERT_EQ(form.scheme.ElementCount, 20);
    form.Image1DragOver(80, 20, DragState::Enter);
    form.dispatch([&] { form.Image2DragDrop(440, 50); });
    EXPECT_EQ(windows.errors, QStringList{"Range check error."});
    EXPECT_EQ(form.scheme.ElementCount, 20);
    // Unlike a successful drop, the refused one keeps the picked entry.
    EXPECT_EQ(form.DragIndex, 1);
    // The earlier elements lie on the diagonal up to (400, 400), so none of them covers this
    // point.
    EXPECT_EQ(form.Image2().pixel(440, 50), White) << "repainted";
}

} // namespace
