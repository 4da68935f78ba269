/*
 * Draws one pair for a gallery, in memory. drawForGallery reads the pair, fills the record that
 * its card and page are made from, and puts the bytes of each file into files under a schemes/
 * path. A pair whose elements are refused still gets a page that names the problem, but no
 * drawings. Captions is filled through addFolder beforehand and is only read during drawing,
 * through a const lookup.
 */
#include "programs/scheme-render/gallery_scheme.h"

#include "model/library_file.h"
#include "platform/code_page.h"
#include "platform/run_error.h"
#include "programs/scheme-render/pair_refusal.h"
#include "render/scheme_export.h"
#include "render/scheme_thumbnail.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace scheme_render {

namespace {

// A file without bytes, or one marked as cut, becomes an empty array, so that part of a file is
// not stored as if it were the file.
QByteArray bytesOf(const model::PairFile &file) {
    return file.bytes && !file.cut ? QByteArray::fromStdString(*file.bytes) : QByteArray();
}

// A missing file has no valid time. The check on b covers a pair without a links file, whose time
// is then that of one alone.
QDateTime laterChange(const QString &one, const QString &other) {
    QDateTime a = QFileInfo(one).lastModified(), b = QFileInfo(other).lastModified();
    return b.isValid() && b > a ? b : a;
}

// Elements counts from 1, so element n of the scheme becomes lines[n - 1]. The caption is looked
// up by the name as stored; only the copy to show is converted to Unicode.
std::vector<ElementLine> elementLines(const model::Scheme &scheme, const QStringList &folders,
                                      const Captions &captions) {
    std::vector<ElementLine> lines;
    for (int i = 1; i <= scheme.ElementCount; ++i) {
        const model::TSchemeElement &element = scheme.Elements[i];
        lines.push_back({captions.captionOf(folders, element.FileName.view()),
                         platform::toUnicode(element.FileName.view()), element.X, element.Y});
    }
    return lines;
}

// The drawings of a scheme that reads: thumbnail, PNG and, when it can be placed whole, SVG.
void addDrawings(const model::Scheme &scheme, bool linksRead, const QStringList &folders,
                 GalleryScheme &shown, GalleryFiles &files) {
    platform::Picture picture;
    picture.setFolders(folders);
    render::ImageFailures failures;
    render::Reports reports;
    render::PartialDrawing drawing = render::drawAsFarAsItGoes(scheme, picture, failures, reports);
    // Refused links and a drawing that stopped early both set the last argument, as in either case
    // the thumbnail shows only a part of the pair.
    QImage thumbnail = render::thumbnailImage(drawing.canvas, GalleryThumbnailSize,
                                              !linksRead || !drawing.complete);
    shown.thumbnail = thumbnail.size();
    files["schemes/" + shown.base + ".thumb.png"] = render::imagePng(thumbnail);
    files["schemes/" + shown.base + ".png"] = render::pngBytes(drawing.canvas);
    // Both PNGs are stored by now, so a failure here costs the SVG alone and becomes a line among
    // the problems.
    try {
        render::ExportSettings settings{render::ExportFormat::Svg, 1, {false}, shown.name};
        // The right side is evaluated first, so an export that throws leaves no empty .svg entry
        // behind, and hasSvg stays false.
        files["schemes/" + shown.base + ".svg"] =
            render::exportScheme(scheme, settings, picture, failures, reports);
        shown.hasSvg = true;
    } catch (const platform::RunError &error) {
        shown.problems << QString("the drawing cannot be placed whole: ") + error.what();
    }
    for (const std::string &report : reports)
        shown.problems << QString::fromStdString(report) + " (drawn as an empty frame)";
}

} // namespace

void Captions::addFolder(const QString &folder) {
    if (libraries_.count(folder) > 0)
        return;
    // The entry is made before the file is read. A folder whose library fails therefore counts as
    // added and is not tried again.
    model::Library &library = libraries_[folder];
    try {
        model::readLibraryFile(
            QFile::encodeName(folder + "/" + model::LibraryFileName).toStdString(), library);
    } catch (const platform::RunError &) {
        // A folder without a library, or with a damaged one, gives the entries it has.
    }
}

QString Captions::captionOf(const QStringList &folders, std::string_view fileName) const {
    const std::string wanted = platform::upperCase(fileName);
    for (const QString &folder : folders) {
        auto found = libraries_.find(folder);
        if (found == libraries_.end())
            continue;
        const model::Library &library = found->second;
        // LibraryTable counts from 0, unlike a scheme's Elements. The first match ends the search
        // even when its caption is empty.
        for (int i = 0; i < library.LibraryCount; ++i)
            if (platform::upperCase(library.LibraryTable[i].FileName.view()) == wanted)
                return platform::toUnicode(library.LibraryTable[i].Caption.view());
    }
    return {};
}

GalleryScheme drawForGallery(const GalleryInput &input, const QStringList &pictureFolders,
                             const Captions &captions, GalleryFiles &files) {
    GalleryScheme shown;
    shown.name = input.name;
    shown.base = input.base;
    shown.folder = input.shownFolder;
    // A refusal comes back as text in parts rather than as an exception, so the steps below run
    // for a damaged pair too.
    PairParts parts = readPairParts(input.location, input.shownFolder, input.folderNames.get());
    const model::PairFiles &pair = parts.files;
    shown.changed = laterChange(QFile::decodeName(pair.elements.path.c_str()),
                                QFile::decodeName(pair.links.path.c_str()));
    files["schemes/" + shown.base + ".ob"] = bytesOf(pair.elements);
    shown.hasLinksFile = pair.links.bytes.has_value();
    if (shown.hasLinksFile)
        files["schemes/" + shown.base + ".lin"] = bytesOf(pair.links);
    for (const QString &problem : {parts.elementsProblem, parts.linksProblem})
        if (!problem.isEmpty())
            shown.problems << problem;
    shown.isScheme = parts.elementsProblem.isEmpty();
    if (shown.isScheme) {
        shown.elementCount = parts.scheme.ElementCount;
        shown.linkCount = parts.scheme.LinkCount;
        shown.elements = elementLines(parts.scheme, pictureFolders, captions);
        addDrawings(parts.scheme, parts.linksProblem.isEmpty(), pictureFolders, shown, files);
    }
    // The page comes last because it is built from shown, and addDrawings still changes the
    // thumbnail size, hasSvg and the problems.
    files["schemes/" + shown.base + ".html"] = schemePage(shown).toUtf8();
    return shown;
}

} // namespace scheme_render
