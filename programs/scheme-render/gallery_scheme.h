#pragma once

#include "model/scheme.h"
#include "model/scheme_location.h"
#include "programs/scheme-render/gallery_files.h"
#include "programs/scheme-render/gallery_pages.h"

#include <map>
#include <memory>
#include <string_view>

namespace scheme_render {

// The side of the square a gallery's thumbnails fit in.
inline constexpr int GalleryThumbnailSize = 160;

// The captions of pictures as the libraries of some folders give them, each library file
// read once, before the drawing starts.
class Captions {
public:
    void addFolder(const QString &folder);
    // The caption of the first of the folders whose library names the picture, in any case;
    // empty when none does.
    QString captionOf(const QStringList &folders, std::string_view fileName) const;

private:
    std::map<QString, model::Library> libraries_;
};

// A pair to put into a gallery.
struct GalleryInput {
    model::SchemeLocation location; // with an absolute folder
    QString shownFolder;            // the folder as given, with its final "/"
    QString name;                   // "AMP"
    QString base;                   // the name of its files in the gallery
    // The listing of its folder, shared by the pairs of a folder given whole.
    std::shared_ptr<const model::FolderNames> folderNames;
};

// Reads and draws one pair for a gallery: its card's and page's data, and its files (the
// page, the drawings, the thumbnail and the pair) added to files. Safe on several threads.
GalleryScheme drawForGallery(const GalleryInput &input, const QStringList &pictureFolders,
                             const Captions &captions, GalleryFiles &files);

} // namespace scheme_render
