/*
 * Makes a PNG thumbnail of one scheme and settles which folders a pair's pictures come from. The
 * preview is drawn with those folders, its problems are printed, and the image is then encoded and
 * written. Only a missing drawing or a failed encoding or write makes the exit status a failure;
 * problems in a preview that still has a drawing do not.
 */
#include "programs/scheme-render/thumbnail.h"

#include "cli/output_file.h"
#include "cli/report.h"
#include "cli/said.h"
#include "model/library_folder.h"
#include "model/scheme_location.h"
#include "platform/run_error.h"
#include "render/pair_preview.h"
#include "render/scheme_thumbnail.h"

#include <QFileInfo>
#include <QProcessEnvironment>

namespace scheme_render {

// When no library is found the list holds the pair's folder alone, so no empty name gets into the
// search.
QStringList pictureFolders(const QString &pairFolder, const Options &options) {
    QStringList folders{pairFolder};
    QString library = options.library.isEmpty()
                          ? model::userLibraryFolder(QProcessEnvironment::systemEnvironment())
                          : QFileInfo(options.library).absoluteFilePath();
    if (!library.isEmpty())
        folders << library;
    return folders;
}

// Uses the first scheme only, and options.schemes must hold at least one.
int runThumbnail(const Options &options, FILE *err) {
    const QString &input = options.schemes.front();
    model::SchemeLocation location;
    location.SetSchemeName(QFileInfo(input).absoluteFilePath());
    render::PairPreview preview = render::previewPair(location, options.thumbnail,
                                                      pictureFolders(location.SchemePath, options));
    // Printed before the drawing is tested, so that the reasons also appear when there is nothing
    // to draw.
    for (const QString &problem : preview.problems)
        cli::printLine(err, problem);
    if (preview.drawing.isNull()) {
        cli::printLine(err,
                       cli::said(QT_TRANSLATE_NOOP("Programs", "%1: not a scheme, so no thumbnail"))
                           .arg(input));
        return cli::SomeFailed;
    }
    try {
        QByteArray png = render::imagePng(preview.drawing);
        cli::writeOutputFile(QFile::encodeName(options.output).toStdString(),
                             std::string_view(png.constData(), std::size_t(png.size())), true);
    } catch (const cli::FileFailure &failure) {
        cli::printLine(err, QString::fromStdString(
                                cli::reportLine(options.output.toStdString(), failure.cause())));
        return cli::SomeFailed;
    } catch (const platform::RunError &error) {
        cli::printLine(err, QString::fromStdString(
                                cli::reportLine(options.output.toStdString(), error.what())));
        return cli::SomeFailed;
    }
    return cli::AllGood;
}

} // namespace scheme_render
