/*
 * Exports the scheme to a file or prints it, drawing it anew from the document for each command.
 * exportScheme() asks for a name, makes the file's bytes in memory, shows the drawing's reports
 * and then replaces the file. printScheme() records the drawing once and hands the dialog a
 * function that paints it on a page. Both clear the status strip through told_ before they report
 * a result.
 */
#include "app/scheme_output.h"

#include "app/error_box.h"
#include "app/error_explanation.h"
#include "app/phrases.h"

#include "platform/whole_file.h"
#include "render/scheme_export.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <iterator>

namespace app {

namespace {

using render::ExportFormat;

// The order must match exportFilters(), since the dialog gives back a filter's index.
constexpr ExportFormat FilterFormats[] = {ExportFormat::Png, ExportFormat::Svg, ExportFormat::Pdf};

// An index outside the table, such as -1, falls back to PNG.
ExportFormat filterFormat(int filter) {
    return filter >= 0 && filter < int(std::size(FilterFormats)) ? FilterFormats[filter]
                                                                 : ExportFormat::Png;
}

// The inverse of filterFormat(). A format missing from the table would give 3, one past the last
// filter.
int filterOf(ExportFormat format) {
    return int(std::find(std::begin(FilterFormats), std::end(FilterFormats), format) -
               std::begin(FilterFormats));
}

// The scale of a PNG: one of those the dialog offers, else 1.
int pngScale(int scale) {
    return scale == 2 || scale == 4 ? scale : 1;
}

} // namespace

SchemeOutput::SchemeOutput(const model::Document &document, EditorWindow window, SharedImage &image,
                           std::function<void(const QString &)> told)
    : document_(document), window_(window), image_(image), told_(std::move(told)) {}

QStringList exportFilters() {
    return {QCoreApplication::translate("Window", "PNG image (*.png)"),
            QCoreApplication::translate("Window", "SVG drawing (*.svg)"),
            QCoreApplication::translate("Window", "PDF document (*.pdf)")};
}

// The scheme's name with the format's ending, in the scheme's folder; the working directory
// for a scheme not yet opened or saved.
QString SchemeOutput::suggestedExportName(ExportFormat format) const {
    QString name = document_.location.SchemePath + render::exportName(document_.location, format);
    // An absolute name passes through unchanged; a relative one is put under the working
    // directory.
    return QDir::current().absoluteFilePath(name);
}

QString SchemeOutput::drawingTitle() const {
    // PNG serves just to get a name with an ending, of which the last part is cut: "a.b.png" gives
    // "a.b".
    return QFileInfo(render::exportName(document_.location, ExportFormat::Png)).completeBaseName();
}

void SchemeOutput::exportScheme() {
    platform::ExportChoice initial{{}, filterOf(lastExport_.format), lastExport_.scale};
    std::optional<platform::ExportChoice> choice = window_.dialogs.exportFileName(
        suggestedExportName(lastExport_.format), exportFilters(), initial);
    if (!choice)
        return;
    render::ExportTarget target =
        render::exportTarget(choice->fileName, filterFormat(choice->filter));
    // The format comes from the target, which is worked out from the file name as well as the
    // filter. It is stored before the drawing, so an export that fails is still offered next time;
    // a cancelled one changes nothing.
    lastExport_ = {target.format, pngScale(choice->scale)};
    told_({});
    noteErrorScene({ErrorScene::Doing::Exporting, target.fileName});
    render::ExportSettings settings{
        target.format, lastExport_.scale, {window_.controls.gridChecked()}, drawingTitle()};
    platform::Picture picture;
    render::Reports reports;
    QByteArray bytes =
        render::exportScheme(document_.scheme, settings, picture, image_.failures, reports);
    showReports(window_.dialogs, reports);
    // The bytes are complete by now, so an exception while drawing leaves an existing file alone.
    // The view has an explicit length because the data may hold zero bytes, and bytes must outlive
    // the call.
    platform::replaceWholeFile(model::fileSystemName(target.fileName),
                               std::string_view(bytes.constData(), bytes.size()));
    const QString name = QFileInfo(target.fileName).fileName();
    // The size told for a PNG is the scaled one: at scale 2, twice the canvas each way.
    told_(target.format == ExportFormat::Png
              ? phrases::exportedPicture(name, model::CanvasWidth * lastExport_.scale,
                                         model::CanvasHeight * lastExport_.scale)
              : phrases::exported(name));
}

void SchemeOutput::printScheme(bool preview) {
    platform::Picture picture;
    render::Reports reports;
    QPicture drawing = render::schemeDrawing(document_.scheme, {window_.controls.gridChecked()},
                                             picture, image_.failures, reports);
    showReports(window_.dialogs, reports);
    told_({});
    const bool printed = window_.dialogs.print(
        drawingTitle(), suggestedExportName(ExportFormat::Pdf),
        [drawing](QPainter &painter, const QRectF &page) {
            render::paintOnPage(painter, page, drawing);
        },
        preview);
    // When nothing was printed the strip stays cleared.
    if (printed)
        told_(phrases::printed(drawingTitle()));
}

} // namespace app
