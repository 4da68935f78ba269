#pragma once

#include "edit/gesture.h"
#include "edit/selection.h"
#include "model/scheme.h"

#include <QColor>
#include <QRect>
#include <QRegion>

#include <vector>

class QPainter;

namespace app {

// What the canvas widget shows over the bitmap: the selection, the links that follow an
// element drag, and the rubber band. All in canvas pixels; the bitmap never holds any of it.
struct Overlay {
    // Filled boxes: a band two pixels wide just outside each selected element's frame, each
    // selected link's segments three pixels wide with a box around its end dot, and the
    // routes the links of moved elements take during a drag, one pixel wide.
    std::vector<QRect> marks;
    // The rubber band, outline and a light fill; empty when there is none.
    QRect band;

    bool empty() const { return marks.empty() && band.isEmpty(); }
    // Every pixel the overlay paints.
    QRegion region() const;
};

// What to show again when the overlay changes: the pixels of the marks that changed, before and
// after, when they are few boxes, else the one box around them, as the canvas view would show
// them; a drag changes the overlay with every move.
QRegion overlayChange(const Overlay &before, const Overlay &after);

// The overlay of a selection over a scheme, and of the gesture in progress, if any. Items that
// cannot be drawn (a link end outside the table, coordinates past the integers) show nothing.
Overlay selectionOverlay(const model::Scheme &scheme, const edit::Selection &selection,
                         const edit::Gesture *gesture);

// The mark of the element a link made from the keyboard would reach: a ring two pixels wide,
// three pixels outside the selection's band.
void markLinkTarget(Overlay &overlay, const model::TSchemeElement &element);

// Paints it with a painter whose units are canvas pixels, in the given colour: the palette's
// highlight colour.
void paintOverlay(QPainter &painter, const Overlay &overlay, const QColor &colour);

} // namespace app
