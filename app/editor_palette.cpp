// The palette and placing its elements on the canvas.
#include "app/editor.h"

#include "edit/palette_scroll.h"
#include "edit/placing.h"
#include "platform/code_page.h"
#include "render/palette_painter.h"

namespace app {

int Editor::paletteCells() const {
    return render::paletteCellsFor(paletteBitmap_.height());
}

// The division is done first, in whole numbers, so the last page may fall short of 100: with a
// last page of 7, each entry counts 14, entry 3 gives 42 and entry 7 gives 98. A last page of 0
// has no position, and would divide by zero.
std::optional<int> Editor::palettePosition() const {
    int lastPage = edit::lastPageTop(library_.LibraryCount, paletteCells());
    if (lastPage == 0)
        return std::nullopt;
    return state_.PaletteTop * (100 / lastPage);
}

// A taller palette shows more cells; one that now shows the last entries with room to spare
// moves back to the last full page.
void Editor::paletteResized(int height) {
    dispatch([&] {
        if (height == paletteBitmap_.height() || height <= 0)
            return;
        // The bitmap is replaced before the last page is worked out, because paletteCells() reads
        // the bitmap's height.
        paletteBitmap_ = platform::Bitmap(model::PaletteWidth, height);
        int lastPage = edit::lastPageTop(library_.LibraryCount, paletteCells());
        // Only a top beyond the last page is changed, so the value narrowed here is smaller than
        // the one it replaces.
        if (state_.PaletteTop > lastPage)
            state_.PaletteTop = static_cast<std::uint8_t>(lastPage);
        DrawPalette();
    });
}

void Editor::paletteScrolled(int position) {
    dispatch([&] {
        if (edit::scrollPalette(state_, library_.LibraryCount, position, paletteCells()))
            DrawPalette();
    });
}

// Moves the window's scroll position only; PaletteTop is not changed here and nothing is drawn.
// Negative counts move towards the first entry, and no resulting position means nothing is done.
void Editor::scrollPaletteBy(int entries) {
    dispatch([&] {
        std::optional<int> position = edit::positionMovedBy(
            library_.LibraryCount, state_.PaletteTop, entries, paletteCells());
        if (position)
            windowSystem_.setPalettePosition(*position);
    });
}

void Editor::palettePageUp() {
    scrollPaletteBy(-paletteCells());
}

void Editor::palettePageDown() {
    scrollPaletteBy(paletteCells());
}

// The caption and the file name on a line each, or an empty text where no entry lies under the
// point.
QString Editor::paletteToolTip(model::Point at) const {
    std::optional<int> entry =
        edit::paletteEntryAt(library_.LibraryCount, state_.PaletteTop, at, paletteCells());
    if (!entry)
        return {};
    const model::TLibraryEntry &e = library_.LibraryTable[*entry];
    return QString("%1\n%2").arg(platform::toUnicode(e.Caption.view()),
                                 platform::toUnicode(e.FileName.view()));
}

// Each time a drag enters the palette, the entry under the pointer is picked afresh.
void Editor::paletteDragOver(model::Point at, DragState state) {
    // Moving within the palette or leaving it keeps the entry picked on entering, which
    // canvasDropped() then places.
    dispatch([&] {
        if (state == DragState::Enter)
            edit::pickPaletteEntry(state_, at);
    });
}

bool Editor::canvasDragOver(model::Point, DragState) {
    return true;
}

void Editor::canvasDropped(model::Point at) {
    dispatch([&] {
        // Set from inside the step, since changeTables() returns nothing; a drop that placed
        // nothing neither enables Save nor redraws.
        bool placed = false;
        changeTables(edit::StepKind::Place, [&] {
            placed = edit::placePickedEntry(state_, document_.scheme, library_, at);
        });
        if (!placed)
            return;
        windowSystem_.setSaveEnabled(true);
        DrawScheme();
    });
}

} // namespace app
