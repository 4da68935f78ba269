/*
 * Turns a scheme into PNG, SVG or PDF bytes, or into a recorded drawing for printing, and works
 * out export file names. Each path that starts from a scheme gets its figures through
 * checkedFigures, which raises before any painting starts. PNG then paints them on a bitmap; the
 * others hand them to paintVector. Pictures that fail to load do not stop an export: they go into
 * the caller's reports.
 */
#include "render/scheme_export.h"

#include "platform/canvas.h"
#include "platform/output_module.h"
#include "platform/png_encoding.h"
#include "platform/run_error.h"
#include "render/scheme_painter.h"
#include "render/vector_painter.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace render {

namespace {

constexpr QSizeF CanvasSize(CanvasWidth, CanvasHeight);
constexpr double PdfMarginMillimetres = 15;
// One inch is 25.4 mm, so a margin of 15 mm is about 709 dots.
constexpr int PdfDotsPerInch = 1200;

// schemeFigures catches run-time errors and keeps them as text beside a partial list; here they
// become exceptions again, so that no caller paints that partial list.
Figures checkedFigures(const model::Scheme &scheme, SchemeView view) {
    Figures figures = schemeFigures(scheme, view);
    if (!figures.error.empty())
        throw platform::RunError(figures.error);
    // An export shows the whole scheme or nothing: an item that cannot be placed refuses it.
    if (!figures.overflows.empty())
        throw platform::RunError(platform::IntegerOverflow);
    return figures;
}

void paintFitted(QPainter &painter, const QRectF &page, const Figures &figures,
                 platform::Picture &picture, ImageFailures &failures, Reports &reports) {
    QRectF place = fittedOnPage(CanvasSize, page);
    painter.save();
    // The move comes before the scaling, or the offset would be scaled as well. Canvas point (0,
    // 0) then falls on the box's top-left corner and (CanvasWidth, CanvasHeight) on its
    // bottom-right one.
    painter.translate(place.topLeft());
    painter.scale(place.width() / CanvasWidth, place.height() / CanvasHeight);
    paintVector(painter, figures.list, CanvasSize, picture, failures, reports);
    painter.restore();
}

QByteArray pdfBytes(const Figures &figures, const QString &title, platform::Picture &picture,
                    ImageFailures &failures, Reports &reports) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(title);
    writer.setCreator("scheme-editor");
    // Resolution and page layout are set before the painter starts, because its viewport is taken
    // from them: the area inside the margins, about 8500 dots wide for the 180 mm that A4 leaves.
    writer.setResolution(PdfDotsPerInch);
    writer.setPageLayout(pdfPageLayout());
    QPainter painter(&writer);
    paintFitted(painter, QRectF(painter.viewport()), figures, picture, failures, reports);
    // Ending the painter writes the rest of the PDF into the buffer; bytes taken earlier would be
    // an incomplete file.
    painter.end();
    return buffer.data();
}

} // namespace

QByteArray svgBytes(const Figures &figures, QSize size, const QString &title,
                    platform::Picture &picture, ImageFailures &failures, Reports &reports) {
    // The drawing's size is also the size given to paintVector, so this path needs no fitting or
    // scaling.
    return platform::outputModule().svgDocument(size, title, [&](QPainter &painter) {
        paintVector(painter, figures.list, QSizeF(size), picture, failures, reports);
    });
}

QPageLayout pdfPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(PdfMarginMillimetres, PdfMarginMillimetres, PdfMarginMillimetres,
                                 PdfMarginMillimetres),
                       QPageLayout::Millimeter);
}

// Only the part after the last dot counts: "AMP.v2.PNG" gives Png, while "AMP" and "AMP." have an
// empty ending and give nothing. A new format has to join this list as well as the switches in
// endingOf and exportScheme.
std::optional<ExportFormat> formatOfFileName(const QString &fileName) {
    QString ending = QFileInfo(fileName).suffix().toLower();
    for (ExportFormat format : {ExportFormat::Png, ExportFormat::Svg, ExportFormat::Pdf})
        if (ending == endingOf(format))
            return format;
    return std::nullopt;
}

QString endingOf(ExportFormat format) {
    switch (format) {
    case ExportFormat::Png:
        return "png";
    case ExportFormat::Svg:
        return "svg";
    case ExportFormat::Pdf:
        return "pdf";
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

// With the PNG filter, "AMP.SVG" stays as it is and is exported as SVG, while "AMP.v2" becomes
// "AMP.v2.png", since an unknown ending is kept as part of the name.
ExportTarget exportTarget(const QString &fileName, ExportFormat filterFormat) {
    if (std::optional<ExportFormat> typed = formatOfFileName(fileName))
        return {fileName, *typed};
    // A name typed with its final dot ("AMP.") gets the ending after that dot.
    QString name = fileName.endsWith('.') ? fileName.chopped(1) : fileName;
    return {name + "." + endingOf(filterFormat), filterFormat};
}

platform::Bitmap schemeBitmap(const model::Scheme &scheme, SchemeView view,
                              platform::Picture &picture, ImageFailures &failures,
                              Reports &reports) {
    Figures figures = checkedFigures(scheme, view);
    platform::Bitmap bitmap(CanvasWidth, CanvasHeight);
    platform::Canvas canvas(bitmap);
    paintFigures(canvas, figures.list, picture, failures, reports);
    return bitmap;
}

QByteArray pngBytes(const platform::Bitmap &bitmap, int scale) {
    return platform::encodePng(bitmap, scale);
}

QByteArray exportScheme(const model::Scheme &scheme, const ExportSettings &settings,
                        platform::Picture &picture, ImageFailures &failures, Reports &reports) {
    // The figures are checked while the arguments are evaluated, so an exception leaves before the
    // encoder or document writer is entered.
    switch (settings.format) {
    case ExportFormat::Png:
        return pngBytes(schemeBitmap(scheme, settings.view, picture, failures, reports),
                        settings.scale);
    case ExportFormat::Svg:
        return svgBytes(checkedFigures(scheme, settings.view), QSize(CanvasWidth, CanvasHeight),
                        settings.title, picture, failures, reports);
    case ExportFormat::Pdf:
        return pdfBytes(checkedFigures(scheme, settings.view), settings.title, picture, failures,
                        reports);
    }
    return {};
}

QString exportName(const model::SchemeLocation &location, ExportFormat format) {
    QString name = location.SchemeName;
    if (name.endsWith('.'))
        name.chop(1);
    // Tested after the dot is removed, so that a pair named just "." also becomes "scheme".
    if (name.isEmpty())
        name = "scheme";
    return name + "." + endingOf(format);
}

QPicture schemeDrawing(const model::Scheme &scheme, SchemeView view, platform::Picture &picture,
                       ImageFailures &failures, Reports &reports) {
    Figures figures = checkedFigures(scheme, view);
    QPicture drawing;
    QPainter painter(&drawing);
    paintVector(painter, figures.list, CanvasSize, picture, failures, reports);
    // The recording is complete only once the painter has ended, so this must come before the
    // drawing is returned.
    painter.end();
    return drawing;
}

void paintOnPage(QPainter &painter, const QRectF &page, const QPicture &drawing) {
    QRectF place = fittedOnPage(CanvasSize, page);
    painter.save();
    painter.translate(place.topLeft());
    painter.scale(place.width() / CanvasWidth, place.height() / CanvasHeight);
    // A recorded drawing plays back enlarged by the device's resolution over the one it was
    // recorded at; undone here, so that it fills the box in the painter's units.
    if (const QPaintDevice *device = painter.device())
        painter.scale(double(drawing.logicalDpiX()) / device->logicalDpiX(),
                      double(drawing.logicalDpiY()) / device->logicalDpiY());
    // For example, a drawing recorded at 96 dpi and played on a 1200 dpi device would come out
    // 12.5 times too large; the factor 96 / 1200 = 0.08 cancels that.
    painter.drawPicture(0, 0, drawing);
    painter.restore();
}

} // namespace render
