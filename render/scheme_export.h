#pragma once

#include "model/scheme.h"
#include "platform/bitmap.h"
#include "platform/picture.h"
#include "render/image_failures.h"
#include "render/scheme_figures.h"

#include <QByteArray>
#include <QPageLayout>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

namespace render {

enum class ExportFormat { Png, Svg, Pdf };

// The format a file name asks for by its ending, in any case: .png, .svg or .pdf.
std::optional<ExportFormat> formatOfFileName(const QString &fileName);
// The ending of a format's files, without the dot.
QString endingOf(ExportFormat format);

struct ExportSettings {
    ExportFormat format = ExportFormat::Png;
    int scale = 1; // PNG only: each canvas pixel becomes a scale x scale square
    SchemeView view;
    QString title; // the drawing's title in SVG and PDF
};

inline constexpr int MaxScale = 16;

// The scheme exported as the bytes of a file. PNG is the canvas bitmap as DrawScheme paints
// it; SVG is the canvas as a drawing of its size; PDF is one A4 page with the canvas fitted
// inside its margins. A run-time error of the drawing raises it before anything is encoded.
QByteArray exportScheme(const model::Scheme &scheme, const ExportSettings &settings,
                        platform::Picture &picture, ImageFailures &failures, Reports &reports);

// The page of a PDF export: A4 upright with margins of 15 mm.
QPageLayout pdfPageLayout();

// The canvas bitmap as DrawScheme paints it; a run-time error of the drawing raises.
platform::Bitmap schemeBitmap(const model::Scheme &scheme, SchemeView view,
                              platform::Picture &picture, ImageFailures &failures,
                              Reports &reports);

// A bitmap as PNG bytes, each pixel scaled up to a square of scale x scale.
QByteArray pngBytes(const platform::Bitmap &bitmap, int scale = 1);

// Paints the scheme on a page of a printer or PDF writer, fitted inside the page box given in
// the painter's units; a run-time error of the drawing raises before anything is painted.
void paintOnPage(QPainter &painter, const QRectF &page, const model::Scheme &scheme,
                 SchemeView view, platform::Picture &picture, ImageFailures &failures,
                 Reports &reports);

} // namespace render
