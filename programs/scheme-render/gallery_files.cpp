/*
 * Keeps a gallery folder in step with the files of the current run. Files are compared with the
 * disk and written only when they differ, and a list kept in the folder tells a later run which
 * files it may remove. That list also marks the folder as a gallery, which is how
 * galleryFolderRefusal tells it from a folder with other contents.
 */
#include "programs/scheme-render/gallery_files.h"

#include "cli/output_file.h"
#include "cli/report.h"
#include "cli/said.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace scheme_render {

namespace {

QString listPath(const QString &folder) {
    return folder + "/" + GalleryListName;
}

// The sizes are compared first, so a file of another length is not read. A missing file has size 0
// and then fails to open, so even an empty file is written when it is not there.
bool sameBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    if (file.size() != bytes.size() || !file.open(QIODevice::ReadOnly))
        return false;
    return file.readAll() == bytes;
}

void writeWhole(const QString &path, const QString &shown, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    try {
        cli::writeOutputFile(QFile::encodeName(path).toStdString(),
                             std::string_view(bytes.constData(), std::size_t(bytes.size())), true);
    } catch (const cli::FileFailure &failure) {
        // Raised again with the shown name in place of the encoded path, keeping the cause.
        throw cli::FileFailure(shown.toStdString(), failure.cause());
    }
}

QStringList listedFiles(const QString &folder) {
    QFile file(listPath(folder));
    // Without a list nothing counts as the gallery's own, so a first run removes nothing.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

} // namespace

QString galleryFolderRefusal(const QString &folder, bool force) {
    QFileInfo info(folder);
    // Comes before the look at force, which cannot help when the name belongs to a file.
    if (info.exists() && !info.isDir())
        return cli::notAFolder(folder);
    if (force || !info.exists() || QFileInfo::exists(listPath(folder)))
        return {};
    if (QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        return {};
    return cli::said(QT_TRANSLATE_NOOP(
                         "Programs",
                         "%1: holds files of its own and no gallery (--force writes into it)"))
        .arg(folder);
}

int writeChangedFiles(const QString &folder, const GalleryFiles &files) {
    int written = 0;
    // A failure leaves this loop at once: files before it in name order are already written, those
    // after it are not tried.
    for (const auto &[name, bytes] : files) {
        const QString path = folder + "/" + name;
        if (sameBytes(path, bytes))
            continue;
        writeWhole(path, path, bytes);
        ++written;
    }
    return written;
}

int replaceGalleryList(const QString &folder, const GalleryFiles &files) {
    int removed = 0;
    for (const QString &name : listedFiles(folder)) {
        // Only plain names below the folder are the gallery's own.
        if (files.count(name) > 0 || name.startsWith('/') || name.split('/').contains(".."))
            continue;
        if (QFile::remove(folder + "/" + name))
            ++removed;
    }
    // The new list is written after the removals, so a run that stops in between leaves the old
    // list, from which the next run can go on. The map is sorted by name, so the same set of files
    // gives the same bytes and the list is not rewritten.
    QStringList names;
    for (const auto &[name, bytes] : files)
        names << name;
    writeChangedFiles(folder, {{GalleryListName, (names.join('\n') + "\n").toUtf8()}});
    return removed;
}

} // namespace scheme_render
