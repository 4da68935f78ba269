#include "programs/scheme-render/thumbnail.h"

#include "cli/output_file.h"
#include "cli/report.h"
#include "model/library_folder.h"
#include "model/scheme_location.h"
#include "platform/run_error.h"
#include "programs/scheme-render/pair_refusal.h"
#include "render/scheme_thumbnail.h"

#include <QFileInfo>
#include <QProcessEnvironment>

namespace scheme_render {

namespace {

void print(FILE *to, const QString &line) {
    std::fprintf(to, "%s\n", line.toLocal8Bit().constData());
}

} // namespace

QStringList pictureFolders(const QString &pairFolder, const Options &options) {
    QStringList folders{pairFolder};
    QString library = options.library.isEmpty()
                          ? model::userLibraryFolder(QProcessEnvironment::systemEnvironment())
                          : QFileInfo(options.library).absoluteFilePath();
    if (!library.isEmpty())
        folders << library;
    return folders;
}

int runThumbnail(const Options &options, FILE *err) {
    const QString &input = options.schemes.front();
    model::SchemeLocation location;
    location.SetSchemeName(QFileInfo(input).absoluteFilePath());
    PairParts parts = readPairParts(location, input.left(input.lastIndexOf('/') + 1));
    if (!parts.elementsProblem.isEmpty()) {
        print(err, parts.elementsProblem + " (not a scheme: no thumbnail)");
        return cli::SomeFailed;
    }
    if (!parts.linksProblem.isEmpty())
        print(err, parts.linksProblem + " (the thumbnail shows the elements only)");
    platform::Picture picture;
    picture.setFolders(pictureFolders(location.SchemePath, options));
    render::ImageFailures failures;
    render::Reports reports;
    render::PartialDrawing drawing =
        render::drawAsFarAsItGoes(parts.scheme, picture, failures, reports);
    bool marked = !parts.linksProblem.isEmpty() || !drawing.complete;
    try {
        QByteArray png =
            render::imagePng(render::thumbnailImage(drawing.canvas, options.thumbnail, marked));
        cli::writeOutputFile(QFile::encodeName(options.output).toStdString(),
                             std::string_view(png.constData(), std::size_t(png.size())), true);
    } catch (const cli::FileFailure &failure) {
        print(err, options.output + ": " + QString::fromStdString(failure.cause()));
        return cli::SomeFailed;
    } catch (const platform::RunError &error) {
        print(err, options.output + ": " + QString::fromUtf8(error.what()));
        return cli::SomeFailed;
    }
    return cli::AllGood;
}

} // namespace scheme_render
