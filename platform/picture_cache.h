#pragma once

#include "platform/bitmap.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <string_view>

namespace platform {

// Pictures decoded once for a run that draws many schemes with the same pictures: each file
// name's bitmap, or the message its loading raised, kept for every later load of that name.
// For one working directory and one set of picture folders; a file changed during the run is
// still drawn as it was first read. Safe to share between threads.
class PictureCache {
public:
    // The bitmap of the named picture, decoded by load on the name's first use; a name whose
    // first load raised raises the same message again.
    std::shared_ptr<const Bitmap> bitmapOf(std::string_view fileName,
                                           const std::function<Bitmap()> &load);

private:
    struct Loaded {
        std::shared_ptr<const Bitmap> bitmap; // none when the load failed
        std::string failure;
    };

    // Every scheme looks up each of its pictures: after the first loads, lookups only read and
    // share the lock, so threads drawing at once never wait for each other here.
    std::shared_mutex mutex_;
    std::map<std::string, Loaded, std::less<>> loaded_;
};

} // namespace platform
