/*
 * Joins the library, the scroll state and the bitmap: scrolling, resizing, drags and tooltips
 * become calls on the edit functions, which work from the library's count, PaletteTop and the
 * number of cells. ReadLibrary() fills the library, and DrawPalette() paints the entries from
 * PaletteTop on. The cell count follows the bitmap's height, so a resize changes the paging too.
 */
#include "app/palette.h"

#include "app/error_box.h"
#include "app/error_explanation.h"
#include "edit/palette_scroll.h"
#include "edit/placing.h"
#include "platform/code_page.h"
#include "render/palette_painter.h"

namespace app {

Palette::Palette(EditorWindow window, SharedImage &image)
    : window_(window), image_(image), bitmap_(model::PaletteWidth, model::PaletteHeight) {}

void Palette::ReadLibrary() {
    // Noted before the read, so that an error on the way can be told with the file's name; an
    // exception skips the clearing below.
    noteErrorScene({ErrorScene::Doing::ReadingLibrary, QString::fromUtf8(model::LibraryFileName)});
    model::readLibraryFile(model::LibraryFileName, library_);
    clearErrorScene();
}

void Palette::DrawPalette() {
    render::Reports reports;
    render::DrawPalette(painter_, library_, state_.PaletteTop, *image_.image, image_.failures,
                        reports);
    showReports(window_.dialogs, reports);
}

void Palette::scrolled(int position) {
    if (edit::scrollPalette(state_, library_.LibraryCount, position, cells()))
        DrawPalette();
}

int Palette::cells() const {
    return render::paletteCellsFor(bitmap_.height());
}

std::optional<int> Palette::position() const {
    int lastPage = edit::lastPageTop(library_.LibraryCount, cells());
    if (lastPage == 0)
        return std::nullopt;
    // The division is in whole numbers and comes first: with a last page at 20, each entry is 5
    // positions, and PaletteTop 6 gives 30.
    return state_.PaletteTop * (100 / lastPage);
}

void Palette::resized(int height) {
    if (height == bitmap_.height() || height <= 0)
        return;
    bitmap_ = platform::Bitmap(model::PaletteWidth, height);
    // Worked out after the bitmap is replaced, since cells() reads the new height.
    int lastPage = edit::lastPageTop(library_.LibraryCount, cells());
    if (state_.PaletteTop > lastPage)
        state_.PaletteTop = lastPage;
    DrawPalette();
}

void Palette::scrollBy(int entries) {
    std::optional<int> position =
        edit::positionMovedBy(library_.LibraryCount, state_.PaletteTop, entries, cells());
    // PaletteTop stays as it is here; only the control is moved.
    if (position)
        window_.controls.setPalettePosition(*position);
}

void Palette::dragOver(model::Point at, DragState state) {
    if (state == DragState::Enter)
        edit::pickPaletteEntry(state_, at);
}

bool Palette::placeOn(model::Scheme &scheme, edit::Selection &selection, model::Point at) {
    return edit::placePickedEntry(state_, selection, scheme, library_, at);
}

QString Palette::toolTip(model::Point at) const {
    std::optional<int> entry =
        edit::paletteEntryAt(library_.LibraryCount, state_.PaletteTop, at, cells());
    if (!entry)
        return {};
    const model::TLibraryEntry &e = library_.LibraryTable[*entry];
    return QString("%1\n%2").arg(platform::toUnicode(e.Caption.view()),
                                 platform::toUnicode(e.FileName.view()));
}

} // namespace app
