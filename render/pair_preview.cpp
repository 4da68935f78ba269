/*
 * Builds what is shown of a pair before it is opened: a thumbnail, two counts and a list of
 * problems. Reading comes first and decides how much there is to draw; drawPreview then fills in
 * the rest from the decoded scheme. It reads opensCleanly, so that flag must be set before the
 * call.
 */
#include "render/pair_preview.h"

#include "model/pair_reading.h"
#include "model/scheme_codec.h"
#include "render/scheme_thumbnail.h"

#include <QFile>

namespace render {

namespace {

QString refusalLine(const model::PairFile &file) {
    return QFile::decodeName(file.name.c_str()) + ": " + QString::fromStdString(file.refusal);
}

} // namespace

void drawPreview(PairPreview &preview, const model::Scheme &scheme, int size,
                 const QStringList &pictureFolders) {
    preview.elementCount = scheme.ElementCount;
    preview.linkCount = scheme.LinkCount;
    platform::Picture picture;
    picture.setFolders(pictureFolders);
    // Fresh for each preview, so a picture that fails is listed again in the next one.
    ImageFailures failures;
    Reports reports;
    PartialDrawing drawing = drawAsFarAsItGoes(scheme, picture, failures, reports);
    preview.drawing =
        thumbnailImage(drawing.canvas, size, !preview.opensCleanly || !drawing.complete);
    for (const std::string &report : reports)
        preview.problems << QString::fromStdString(report);
}

PairPreview previewPair(const model::SchemeLocation &location, int size,
                        const QStringList &pictureFolders) {
    PairPreview preview;
    model::PairFiles pair = model::readPair(location);
    if (!pair.elements.refusal.empty()) {
        preview.problems << refusalLine(pair.elements);
        return preview;
    }
    model::Scheme scheme;
    if (pair.scheme) {
        scheme = *pair.scheme;
        preview.opensCleanly = true;
    } else {
        // Only the elements are decoded, so the scheme is drawn without links.
        model::decodeElements(*pair.elements.bytes, scheme);
        preview.problems << refusalLine(pair.links);
    }
    drawPreview(preview, scheme, size, pictureFolders);
    return preview;
}

} // namespace render
