#pragma once

#include "platform/picture.h"
#include "render/image_failures.h"
#include "render/scheme_figures.h"

#include <QRectF>

#include <vector>

class QPainter;

namespace render {

// Draws figures with a painter whose units are canvas pixels: lines are one-unit strokes
// through pixel centres, the end dot a red circle with a black outline, pictures embedded
// images at their own size. Everything is clipped to the canvas of the given size. A picture
// that cannot be loaded leaves its frame empty; its message joins the reports.
void paintVector(QPainter &painter, const std::vector<Figure> &figures, QSizeF canvas,
                 platform::Picture &picture, ImageFailures &failures, Reports &reports);

// The largest box of the canvas's proportions inside a page box, centred across it and at
// its top.
QRectF fittedOnPage(QSizeF canvas, const QRectF &page);

} // namespace render
