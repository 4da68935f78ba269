#pragma once

#include "platform/bitmap.h"
#include "platform/picture_cache.h"
#include "platform/run_error.h"

#include <QByteArray>
#include <QStringList>

#include <memory>
#include <string_view>

namespace platform {

inline constexpr const char *BitmapNotValid = "Bitmap image is not valid";
inline constexpr const char *CannotOpenFile = "Cannot open file";

// The largest picture file read, and the most pixels a picture may have: more than the whole
// canvas shows, while 16 palette cells of the largest still repaint in about a second. Larger
// pictures are refused as not valid, from their header alone.
inline constexpr long long MaxPictureFileSize = 64LL << 20;
inline constexpr long long MaxPicturePixels = 1024LL * 1024;

// A Windows bitmap decoded from the bytes of a file; anything else, and a picture of more than
// MaxPicturePixels pixels, raises "Bitmap image is not valid".
Bitmap decodeBmp(const QByteArray &bytes);

// The image object: loads a Windows bitmap by its 8-bit file name. A file that cannot be
// opened, or is not a regular file, raises "Cannot open file" with the full name in double
// quotes and the reason; a file larger than MaxPictureFileSize, "Bitmap image is not valid".
class Picture {
public:
    void LoadFromFile(std::string_view fileName);
    // Folders in which a relative name is looked for, in order, instead of the working
    // directory; a picture found in none is reported under the first. None by default.
    void setFolders(const QStringList &folders) { folders_ = folders; }
    // Pictures are then taken from the cache, each file read and decoded once for all the
    // image objects that share it. None by default: every load reads the file.
    void setCache(PictureCache *cache) { cache_ = cache; }
    const Bitmap &bitmap() const { return *bitmap_; }
    int Width() const { return bitmap_->width(); }
    int Height() const { return bitmap_->height(); }

private:
    std::shared_ptr<const Bitmap> bitmap_ = std::make_shared<const Bitmap>();
    QStringList folders_;
    PictureCache *cache_ = nullptr;
};

} // namespace platform
