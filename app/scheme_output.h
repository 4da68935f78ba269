#pragma once

#include "app/shared_image.h"
#include "app/window_controls.h"
#include "model/document.h"
#include "render/scheme_export.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace app {

// The filters of the export dialog, in the order of the formats: PNG, SVG, PDF.
QStringList exportFilters();

// Getting the scheme out: Export to PNG, SVG or PDF, and Print. Both draw the scheme afresh
// from the document with an image object of their own, so the canvas on screen, the feedback
// of a drag in progress and the scheme itself stay as they are. Its handlers run inside the
// editor's dispatcher.
class SchemeOutput {
public:
    // told shows what a command did in the status strip.
    SchemeOutput(const model::Document &document, EditorWindow window, SharedImage &image,
                 std::function<void(const QString &)> told);

    // Writes the scheme as a PNG, SVG or PDF file chosen in the export dialog, whole or not
    // at all.
    void exportScheme();
    // Prints the scheme on one page as the PDF export draws it, through the print dialog or
    // the print preview; printing to a file offers the scheme's name in its folder, as Export
    // does.
    void printScheme(bool preview);

private:
    QString suggestedExportName(render::ExportFormat format) const;
    QString drawingTitle() const;

    const model::Document &document_;
    EditorWindow window_;
    SharedImage &image_;
    std::function<void(const QString &)> told_;
    // The format and scale of the last export, offered again by the next one.
    struct {
        render::ExportFormat format = render::ExportFormat::Png;
        int scale = 1;
    } lastExport_;
};

} // namespace app
