/*
 * Runs the gallery from the named inputs to the exit status. The inputs become a list of pairs
 * with distinct base names, the captions of their picture folders are gathered, and threads then
 * draw and write the files of each scheme. The index follows once the threads are done, as it
 * needs the results of all schemes, and the list of written files comes last, which also removes
 * stale files. A failure of one folder or scheme is printed and remembered while the others go on;
 * a failure in the closing steps ends the run at once.
 */
#include "programs/scheme-render/gallery.h"

#include "cli/report.h"
#include "cli/said.h"
#include "model/scheme_files.h"
#include "platform/run_error.h"
#include "programs/scheme-render/gallery_scheme.h"
#include "programs/scheme-render/render_plan.h"
#include "programs/scheme-render/render_run.h"
#include "programs/scheme-render/thumbnail.h"

#include <QFileInfo>

#include <atomic>
#include <mutex>
#include <set>

namespace scheme_render {

namespace {

// SchemeName may carry a trailing dot, which is cut: "lamp." becomes "lamp". A name with nothing
// left becomes "scheme", so that the files made from it have a name.
QString pairName(const model::SchemeLocation &location) {
    QString name = location.SchemeName;
    if (name.endsWith('.'))
        name.chop(1);
    return name.isEmpty() ? QString("scheme") : name;
}

// The pairs of the inputs in the order given, each folder's in name order; every base name
// different from the others, whatever the case.
std::vector<GalleryInput> galleryInputs(const QStringList &inputs, QStringList &failures) {
    std::vector<GalleryInput> found;
    for (const QString &input : inputs) {
        std::vector<model::SchemeLocation> pairs;
        QString shownFolder;
        // One set of names is shared by all pairs of a folder; it stays null for an input that is
        // not a folder.
        std::shared_ptr<const model::FolderNames> names;
        if (QFileInfo(input).isDir()) {
            shownFolder = withSlash(input);
            QString folder = QFileInfo(input).absoluteFilePath();
            try {
                pairs = model::pairsInFolder(folder);
                names = std::make_shared<const model::FolderNames>(
                    model::fileSystemName(withSlash(folder)));
            } catch (const platform::RunError &error) {
                failures << input + ": " + QString::fromUtf8(error.what());
            }
        } else {
            // Keeps the folder as the user typed it: "a/x.sch" gives "a/", and "x.sch" gives "",
            // since lastIndexOf returns -1 there and left(0) is empty.
            shownFolder = input.left(input.lastIndexOf('/') + 1);
            model::SchemeLocation location;
            location.SetSchemeName(QFileInfo(input).absoluteFilePath());
            pairs.push_back(location);
        }
        for (const model::SchemeLocation &location : pairs)
            found.push_back({location, shownFolder, pairName(location), {}, names});
    }
    // Names are compared in upper case because the bases become file names, which would collide on
    // a file system that ignores case. The inputs "a", "A", "a" get "a", "A-2" and "a-3": the
    // third finds both A and A-2 taken.
    std::set<QString> taken;
    for (GalleryInput &input : found) {
        input.base = input.name;
        for (int n = 2; !taken.insert(input.base.toUpper()).second; ++n)
            input.base = QString("%1-%2").arg(input.name).arg(n);
    }
    return found;
}

} // namespace

int runGallery(const Options &options, FILE *err) {
    const QString out = QFileInfo(options.gallery).absoluteFilePath();
    // Checked before any work, so a refused folder is left untouched.
    if (QString refusal = galleryFolderRefusal(options.gallery, options.force);
        !refusal.isEmpty()) {
        cli::printLine(err, refusal);
        return cli::SomeFailed;
    }
    QStringList failures;
    const std::vector<GalleryInput> inputs = galleryInputs(options.schemes, failures);
    Captions captions;
    // Holds the picture folders of input i at index i. They are all added to captions before the
    // threads start, because the threads share that one object.
    std::vector<QStringList> folders;
    for (const GalleryInput &input : inputs) {
        folders.push_back(pictureFolders(input.location.SchemePath, options));
        for (const QString &folder : folders.back())
            captions.addFolder(folder);
    }
    for (const QString &failure : failures)
        cli::printLine(err, failure);
    // Sized in advance so that each thread fills only its own element without a lock, and the
    // index keeps the order of the inputs whichever scheme is finished first.
    std::vector<GalleryScheme> shown(inputs.size());
    GalleryFiles written;
    std::mutex mutex;
    std::atomic<int> changed = 0;
    std::atomic<bool> failed = !failures.isEmpty();
    int threads = options.jobs > 0 ? options.jobs : usableCores();
    forEachOnThreads(inputs.size(), threads, [&](std::size_t i) {
        GalleryFiles files;
        shown[i] = drawForGallery(inputs[i], folders[i], captions, files);
        // A copy, so a write failure added below is printed but does not enter the problems shown
        // on the index page.
        QStringList problems = shown[i].problems;
        try {
            changed += writeChangedFiles(out, files);
        } catch (const cli::FileFailure &failure) {
            problems << QString::fromStdString(cli::reportLine(failure.file(), failure.cause()));
        }
        if (!problems.isEmpty())
            failed = true;
        // Guards both err and written, and keeps the problem lines of one scheme together.
        std::lock_guard lock(mutex);
        for (const QString &problem : problems)
            cli::printLine(err, problem);
        // Only the names matter to replaceGalleryList, so the bytes are dropped. They are recorded
        // even after a failed write; otherwise an older copy of the file would be removed as
        // stale.
        for (const auto &[name, bytes] : files)
            written[name] = {};
    });
    QStringList shownFolders;
    for (const QString &input : options.schemes)
        shownFolders << input;
    int removed = 0;
    try {
        GalleryFiles index{{"index.html", indexPage(shown, shownFolders).toUtf8()}};
        // The index is written before stale files are removed, so the index on disk no longer
        // links to them when they go. If this write fails, nothing is removed and the old list
        // stays.
        changed += writeChangedFiles(out, index);
        written.insert(index.begin(), index.end());
        removed = replaceGalleryList(out, written);
    } catch (const cli::FileFailure &failure) {
        cli::printLine(err,
                       QString::fromStdString(cli::reportLine(failure.file(), failure.cause())));
        return cli::SomeFailed;
    }
    // The number written counts index.html but not the gallery's own list, whose write is not
    // added to changed.
    cli::printLine(
        err,
        QString::fromStdString(cli::saidText(
            QT_TRANSLATE_NOOP("Programs", "%1 in the gallery, %2 written, %3 removed"),
            {cli::counted(qsizetype(shown.size()), QT_TRANSLATE_N_NOOP("Programs", "%n scheme(s)")),
             cli::counted(changed, QT_TRANSLATE_N_NOOP("Programs", "%n file(s)")),
             std::to_string(removed)})));
    return failed ? cli::SomeFailed : cli::AllGood;
}

} // namespace scheme_render
