// Getting the scheme out: Export to PNG, SVG or PDF, and Print. Both draw the scheme afresh
// from the document with an image object of their own, so the canvas on screen, the
// feedback of a drag in progress and the scheme itself stay as they are.
#include "app/editor.h"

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

constexpr ExportFormat FilterFormats[] = {ExportFormat::Png, ExportFormat::Svg, ExportFormat::Pdf};

ExportFormat filterFormat(int filter) {
    return filter >= 0 && filter < int(std::size(FilterFormats)) ? FilterFormats[filter]
                                                                 : ExportFormat::Png;
}

int filterOf(ExportFormat format) {
    return int(std::find(std::begin(FilterFormats), std::end(FilterFormats), format) -
               std::begin(FilterFormats));
}

// The scale of a PNG: one of those the dialog offers, else 1.
int pngScale(int scale) {
    return scale == 2 || scale == 4 ? scale : 1;
}

} // namespace

QStringList exportFilters() {
    return {QCoreApplication::translate("Window", "PNG image (*.png)"),
            QCoreApplication::translate("Window", "SVG drawing (*.svg)"),
            QCoreApplication::translate("Window", "PDF document (*.pdf)")};
}

// The scheme's name with the format's ending, in the scheme's folder; the working directory
// for a scheme not yet opened or saved.
QString Editor::suggestedExportName(ExportFormat format) const {
    QString name = location().SchemePath + render::exportName(location(), format);
    return QDir::current().absoluteFilePath(name);
}

QString Editor::drawingTitle() const {
    return QFileInfo(render::exportName(location(), ExportFormat::Png)).completeBaseName();
}

void Editor::exportScheme() {
    dispatch([this] {
        platform::ExportChoice initial{{}, filterOf(lastExport_.format), lastExport_.scale};
        std::optional<platform::ExportChoice> choice = windowSystem_.exportFileName(
            suggestedExportName(lastExport_.format), exportFilters(), initial);
        if (!choice)
            return;
        render::ExportTarget target =
            render::exportTarget(choice->fileName, filterFormat(choice->filter));
        lastExport_ = {target.format, pngScale(choice->scale)};
        render::ExportSettings settings{
            target.format, lastExport_.scale, {windowSystem_.gridChecked()}, drawingTitle()};
        platform::Picture picture;
        render::Reports reports;
        QByteArray bytes =
            render::exportScheme(document_.scheme, settings, picture, imageFailures_, reports);
        showReports(reports);
        platform::replaceWholeFile(model::fileSystemName(target.fileName),
                                   std::string_view(bytes.constData(), bytes.size()));
    });
}

void Editor::printScheme(bool preview) {
    dispatch([this, preview] {
        platform::Picture picture;
        render::Reports reports;
        QPicture drawing = render::schemeDrawing(document_.scheme, {windowSystem_.gridChecked()},
                                                 picture, imageFailures_, reports);
        showReports(reports);
        windowSystem_.print(
            drawingTitle(),
            [drawing](QPainter &painter, const QRectF &page) {
                render::paintOnPage(painter, page, drawing);
            },
            preview);
    });
}

} // namespace app
