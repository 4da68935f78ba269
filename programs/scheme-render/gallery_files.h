#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>

namespace scheme_render {

// The files of a gallery, by their names relative to its folder.
using GalleryFiles = std::map<QString, QByteArray>;

// The list of the files a gallery wrote, kept in its folder, so that a later run knows which
// files are its own to replace or remove.
inline constexpr const char *GalleryListName = ".scheme-gallery";

// Why the gallery may not be written into folder: it holds files and no list of a gallery's
// own (unless force). Empty when it may.
QString galleryFolderRefusal(const QString &folder, bool force);

// Writes each file whose bytes differ from those on disk, each whole or not at all, and
// returns how many it wrote. A failure raises cli::FileFailure for that file.
int writeChangedFiles(const QString &folder, const GalleryFiles &files);

// Removes the files the last run listed that this run does not write, and then lists this
// run's files. Returns how many it removed.
int replaceGalleryList(const QString &folder, const GalleryFiles &files);

} // namespace scheme_render
