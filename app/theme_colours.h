#pragma once

#include "platform/bitmap.h"

#include <QColor>
#include <QPalette>

namespace app {

// The colour of a mark drawn over the scheme's own pictures (the selection, the palette's
// focus cell): the theme's highlight, unless it is hard to see on that background, as a
// high-contrast theme's yellow is on the palette; then the first of the theme's highlighted
// text, its text, black and white that stands out.
QColor markColour(const QPalette &palette, platform::Color background);

// The contrast of two colours, 1 (the same) to 21 (black on white).
double contrast(const QColor &a, const QColor &b);

// A warning's text colour, readable on the theme's window colour, dark or light.
QColor warningColour(const QPalette &palette);

} // namespace app
