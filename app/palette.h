#pragma once

#include "app/drag_state.h"
#include "app/shared_image.h"
#include "app/window_controls.h"
#include "edit/editor_state.h"
#include "model/geometry.h"
#include "model/library_file.h"
#include "model/scheme.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"

#include <QRegion>
#include <QString>

#include <optional>

namespace app {

enum class PaletteKey { Left, Right, Up, Down, PageUp, PageDown, Home, End };

// The palette: the element library, its bitmap, its scrolling and the entry a drag picks.
// Its handlers run inside the editor's dispatcher.
class Palette {
public:
    Palette(EditorWindow window, SharedImage &image);
    Palette(const Palette &) = delete;
    Palette &operator=(const Palette &) = delete;

    // Start-up: nothing picked.
    void reset() { state_.DragIndex = -1; }
    // The library file is looked up in the working directory.
    void ReadLibrary();
    void DrawPalette();
    // The scroll bar moved to a position, 0 to 100.
    void scrolled(int position);
    // Moves the palette's scroll bar so that the palette moves by a number of entries, negative
    // upwards, through the scroll bar's own mapping.
    void scrollBy(int entries);
    // A page is the cells the palette shows.
    void pageUp() { scrollBy(-cells()); }
    void pageDown() { scrollBy(cells()); }
    // The palette control's new height: the bitmap takes it and is painted again. One that
    // now shows the last entries with room to spare moves back to the last full page.
    void resized(int height);
    // The cells the palette shows at its height, sixteen at its own.
    int cells() const;
    // The scroll-bar position that shows PaletteTop; none when the library fits the palette
    // and there is nothing to scroll.
    std::optional<int> position() const;
    // Each time a drag enters the palette, the entry under the pointer is picked afresh.
    void dragOver(model::Point at, DragState state);
    // Appends an element of the picked entry centred on the point, which becomes the
    // selection; true when one was placed.
    bool placeOn(model::Scheme &scheme, edit::Selection &selection, model::Point at);

    // The keyboard's focus cell (palette_keyboard.cpp): the entry it is on, none before the
    // palette first took the focus or with an empty library.
    std::optional<int> focusedEntry() const;
    // Moves the focus cell by a key, two entries a row and a page of cells at a time, scrolling
    // the palette so that the cell is shown; false when it stayed.
    bool moveFocus(PaletteKey key);
    // The palette took the focus: the focus cell is on the first entry shown, unless it is
    // shown already.
    void focusEntered();
    // The entry the next place takes, as a drag's pick does.
    void pick(int entry) { state_.DragIndex = entry; }
    // The box of the focus cell in the palette's pixels, none when it is not shown.
    std::optional<model::Rect> focusBox() const;

    // The tooltip of the palette cell under a point: the caption and the picture's file name.
    QString toolTip(model::Point at) const;
    const model::Library &library() const { return library_; }
    const edit::PaletteState &state() const { return state_; }
    const platform::Bitmap &bitmap() const { return bitmap_; }
    // The parts of the bitmap drawn on since the last call.
    QRegion takeChanges() { return painter_.takeChanges(); }
    bool changed() const { return painter_.changed(); }

private:
    friend class EditorProbe;

    EditorWindow window_;
    SharedImage &image_;
    model::Library library_;
    edit::PaletteState state_;
    platform::Bitmap bitmap_;
    platform::Canvas painter_{bitmap_};
    int focus_ = -1;
};

} // namespace app
