/*
 * Runs the palette from start-up to drop over small libraries in a folder of their own, and judges
 * the result by pixels and by the palette's state. Start-up reads the library, then paints palette
 * and canvas. A drag entering the palette picks an entry in DragIndex, and a drop on the canvas
 * places it. Cells are 64 pixels apart in rows of two, so entry 2 lies at the left of the second
 * row, with its picture 10 pixels in from the cell's corner.
 */
#include "app/editor.h"

#include "render/palette_painter.h"
#include "support/editor_probe.h"
#include "support/fake_window.h"
#include "support/library_folder.h"

#include <gtest/gtest.h>

#include <QDir>

#include <filesystem>

namespace editor_palette_test {

namespace {

using app::DragState;
using platform::Black;
using platform::White;
using render::PaletteYellow;
using testing_support::libraryPicture;

constexpr platform::Color Blue = 0x0000FF;

class EditorPalette : public testing::Test {
protected:
    // Blue marks on both bitmaps show whether start-up painted them.
    void markUnpainted() {
        probe.palette().setPixel(150, 300, Blue);
        probe.canvas().setPixel(200, 200, Blue);
    }
    // The two marked points lie on bare background, so a painted bitmap shows its background
    // colour there and an unpainted one still shows blue.
    bool palettePainted() { return editor.palette().bitmap().pixel(150, 300) == PaletteYellow; }
    bool canvasPainted() { return editor.canvas().bitmap().pixel(200, 200) == White; }
    // The picture in the first palette cell.
    bool firstCellShows(int entry) {
        // A picture is 32 pixels square from (10, 10), so its last pixel lies at 10 + 31 = 41.
        // Comparing two opposite corners also catches a wrong offset or size.
        return editor.palette().bitmap().pixel(10, 10) == libraryPicture(entry).pixel(0, 0) &&
               editor.palette().bitmap().pixel(41, 41) == libraryPicture(entry).pixel(31, 31);
    }

    testing_support::LibraryFolder folder;
    testing_support::FakeWindow windows;
    app::Editor editor{windows};
    app::EditorProbe probe{editor};
};

TEST_F(EditorPalette, StartUpWithFewEntriesPaintsPaletteAndCanvas) {
    folder.writeLibrary(3);
    markUnpainted();
    editor.startUp();
    EXPECT_TRUE(windows.errors.isEmpty()) << windows.errors.join("; ").toStdString();
    EXPECT_EQ(editor.palette().library().LibraryCount, 3);
    EXPECT_TRUE(palettePainted());
    EXPECT_TRUE(canvasPainted());
    EXPECT_TRUE(firstCellShows(0));
    // Three entries are numbered 0 to 2. The fourth cell, at (64, 64), must stay background where
    // its frame would have its corner.
    EXPECT_EQ(editor.palette().bitmap().pixel(9 + 64, 9 + 64), PaletteYellow)
        << "cell 3 has a frame";
}

// A library written in UTF-8 names a picture with a Cyrillic name; the name is kept in the
// code page and becomes a UTF-8 path again when the picture is loaded.
TEST_F(EditorPalette, Utf8LibraryWithACyrillicFileName) {
    // The picture of entry 4 gets the Cyrillic name, so firstCellShows(4) holds only if the right
    // file was found.
    std::filesystem::copy_file(folder.file("p4.bmp"),
                               folder.file("\xD1\x80\xD0\xB5\xD0\xB7.bmp")); // "рез.bmp"
    folder.writeLibrary("\xD1\x80\xD0\xB5\xD0\xB7.bmp \xD0\xA0\xD0\xB5\xD0\xB7\r\n");
    editor.startUp();
    EXPECT_TRUE(windows.errors.isEmpty()) << windows.errors.join("; ").toStdString();
    // One byte for each letter, where the library file had two.
    EXPECT_EQ(editor.palette().library().LibraryTable[0].FileName.str(), "\xF0\xE5\xE7.bmp");
    EXPECT_EQ(editor.palette().library().LibraryTable[0].Caption.str(), "\xD0\xE5\xE7");
    EXPECT_TRUE(firstCellShows(4));
}

TEST_F(EditorPalette, LibraryFailuresEndTheStartUp) {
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
        // The first case needs Bmp.txt to be absent. In both cases start-up fails before painting,
        // so the blue marks remain.
        std::filesystem::remove(folder.file("Bmp.txt"));
        if (c.bytes)
            folder.writeLibrary(*c.bytes);
        windows.errors.clear();
        markUnpainted();
        editor.startUp();
        EXPECT_EQ(windows.errors, QStringList{c.error});
        EXPECT_EQ(editor.palette().library().LibraryCount, 0);
        EXPECT_FALSE(palettePainted());
        EXPECT_FALSE(canvasPainted());
    }
}

TEST_F(EditorPalette, PictureFailuresAreReportedOnceAfterTheRepaint) {
    folder.writeLibrary("p0.bmp Zero\r\ngone.bmp Gone\r\np2.bmp Two\r\n");
    markUnpainted();
    editor.startUp();
    QString gone = QDir::current().absoluteFilePath("gone.bmp");
    EXPECT_EQ(windows.errors,
              QStringList{"Cannot open file \"" + gone + "\". No such file or directory."});
    EXPECT_TRUE(canvasPainted());
    // Entry 1 has no picture: its cell shows a black frame with white inside, and entry 2 after it
    // is still drawn.
    EXPECT_EQ(editor.palette().bitmap().pixel(64 + 9, 9), Black) << "the empty frame";
    EXPECT_EQ(editor.palette().bitmap().pixel(64 + 20, 20), White);
    EXPECT_EQ(editor.palette().bitmap().pixel(10, 64 + 10), libraryPicture(2).pixel(0, 0));
    // Painting again meets the same missing picture but must not report it a second time.
    probe.DrawPalette();
    EXPECT_EQ(windows.errors.size(), 1);
}

TEST_F(EditorPalette, ScrollBarMovesThePalette) {
    folder.writeLibrary(20);
    editor.startUp();
    // With 20 entries, 4 lie beyond the 16 that fit. Position 50 is half of these and gives 2;
    // position 25 would give 1, which is not a whole row, so the top stays at 0.
    editor.paletteScrolled(25);
    EXPECT_EQ(editor.palette().state().PaletteTop, 0);
    EXPECT_TRUE(firstCellShows(0));
    editor.paletteScrolled(50);
    EXPECT_EQ(editor.palette().state().PaletteTop, 2);
    EXPECT_TRUE(firstCellShows(2));
    EXPECT_TRUE(windows.errors.isEmpty());

    // With 16 entries or fewer the scroll bar moves alone.
    for (int entries : {16, 3}) {
        probe.library().LibraryCount = entries;
        probe.paletteState().PaletteTop = 0;
        for (int position = 0; position <= 100; ++position)
            editor.paletteScrolled(position);
        EXPECT_EQ(editor.palette().state().PaletteTop, 0);
        EXPECT_TRUE(windows.errors.isEmpty()) << windows.errors.join("; ").toStdString();
    }
}

TEST_F(EditorPalette, DragPicksAtEveryEntryIntoThePalette) {
    folder.writeLibrary(20);
    editor.startUp();
    editor.paletteDragOver({80, 20}, DragState::Enter);
    EXPECT_EQ(editor.palette().state().DragIndex, 1);
    // Only entering picks. Moving over entry 0 and leaving keep entry 1, as they must for a drop
    // on the canvas to place it.
    editor.paletteDragOver({20, 20}, DragState::Move);
    editor.paletteDragOver({0, 0}, DragState::Leave);
    EXPECT_EQ(editor.palette().state().DragIndex, 1);
    editor.paletteDragOver({20, 80}, DragState::Enter);
    EXPECT_EQ(editor.palette().state().DragIndex, 2);
}

TEST_F(EditorPalette, DropPlacesTheElementAndRepaints) {
    folder.writeLibrary(3);
    editor.startUp();
    windows.saveEnabled = false;
    editor.paletteDragOver({20, 80}, DragState::Enter);
    editor.canvasDropped({101, 37});
    ASSERT_EQ(editor.session().scheme().ElementCount, 1);
    EXPECT_EQ(editor.session().scheme().Elements[1].FileName.str(), "p2.bmp");
    EXPECT_EQ(editor.palette().state().DragIndex, -1);
    EXPECT_TRUE(windows.saveEnabled);
    // The element is centred on the drop point: its picture starts 16 pixels up and left, and the
    // black frame lies one pixel outside it.
    EXPECT_EQ(editor.canvas().bitmap().pixel(101 - 17, 37), Black);
    EXPECT_EQ(editor.canvas().bitmap().pixel(101 - 16, 37 - 16), libraryPicture(2).pixel(0, 0));

    // A second drop without a new drag, and a drag from a cell without an entry, place nothing.
    windows.saveEnabled = false;
    editor.canvasDropped({300, 300});
    editor.paletteDragOver({150, 80}, DragState::Enter); // entry 4 of 3
    editor.canvasDropped({300, 300});
    EXPECT_EQ(editor.session().scheme().ElementCount, 1);
    EXPECT_FALSE(windows.saveEnabled);
    EXPECT_EQ(editor.canvas().bitmap().pixel(300, 300), White);
    EXPECT_TRUE(windows.errors.isEmpty());
}

TEST_F(EditorPalette, DropIntoAFullTableIsRefused) {
    folder.writeLibrary(3);
    editor.startUp();
    // The drops run down the diagonal to (400, 400), which fills the table of 20 and leaves (440,
    // 50) clear.
    for (int i = 1; i <= 20; ++i) {
        editor.paletteDragOver({20, 20}, DragState::Enter);
        editor.canvasDropped({20 * i, 20 * i});
    }
    ASSERT_EQ(editor.session().scheme().ElementCount, 20);
    editor.paletteDragOver({80, 20}, DragState::Enter);
    editor.canvasDropped({440, 50});
    EXPECT_EQ(windows.errors, QStringList{"Range check error."});
    EXPECT_EQ(editor.session().scheme().ElementCount, 20);
    // A refused drop leaves the picked entry in place, unlike a drop that succeeds.
    EXPECT_EQ(editor.palette().state().DragIndex, 1);
    EXPECT_EQ(editor.canvas().bitmap().pixel(440, 50), White) << "repainted";
}

} // namespace

} // namespace editor_palette_test
