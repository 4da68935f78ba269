#pragma once

#include "model/geometry.h"
#include "model/scheme.h"

#include <QString>

#include <vector>

namespace app {

// One item of the palette or the canvas as a screen reader reads it: what it is called, what
// else is worth saying about it, and the box it covers in the control's own pixels.
struct AccessibleItem {
    QString name;
    QString description;
    model::Rect box;
};

// The caption of the library's entry for a picture file, or the file name when no entry
// names it.
QString pictureCaption(const model::Library &library, std::string_view fileName);

// The palette's entries in library order, each in its cell as the palette shows it from the
// entry at its top; entries scrolled out of view get an empty box.
std::vector<AccessibleItem> paletteItems(const model::Library &library, int paletteTop,
                                         int visibleRows);

// The canvas's items: the elements in table order, then the links in table order. An element
// says where it stands and what it is linked to; a link, which elements it joins.
std::vector<AccessibleItem> canvasItems(const model::Scheme &scheme, const model::Library &library);

} // namespace app
