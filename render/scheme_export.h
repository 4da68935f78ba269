#pragma once

#include "model/scheme.h"
#include "model/scheme_location.h"
#include "platform/bitmap.h"
#include "platform/picture.h"
#include "render/image_failures.h"
#include "render/scheme_figures.h"

#include <QByteArray>
#include <QPageLayout>
#include <QPicture>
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

// Where an export goes and in which format.
struct ExportTarget {
    QString fileName;
    ExportFormat format;
};

// The target of a file name typed or chosen with a format's filter: a name ending in .png,
// .svg or .pdf (in any case) keeps its name and gives its format; any other name gets the
// filter format's ending added.
ExportTarget exportTarget(const QString &fileName, ExportFormat filterFormat);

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

// Figures as an SVG drawing of the given size in canvas pixels, with a title.
QByteArray svgBytes(const Figures &figures, QSize size, const QString &title,
                    platform::Picture &picture, ImageFailures &failures, Reports &reports);

// A bitmap as PNG bytes, each pixel scaled up to a square of scale x scale.
QByteArray pngBytes(const platform::Bitmap &bitmap, int scale = 1);

// The file name of a scheme's drawing in a format: the pair's name with the format's ending
// ("AMP." gives "AMP.png"), or "scheme" with it for a pair without a name.
QString exportName(const model::SchemeLocation &location, ExportFormat format);

// The scheme drawn as the vector painter draws it, recorded in canvas units, to be painted
// again on each printed page; a run-time error of the drawing raises before anything is
// recorded.
QPicture schemeDrawing(const model::Scheme &scheme, SchemeView view, platform::Picture &picture,
                       ImageFailures &failures, Reports &reports);

// Paints a recorded drawing of the canvas fitted inside the page box given in the painter's
// units, as the PDF export places it.
void paintOnPage(QPainter &painter, const QRectF &page, const QPicture &drawing);

} // namespace render
