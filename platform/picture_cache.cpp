#include "platform/picture_cache.h"

#include "platform/run_error.h"

namespace platform {

namespace {

// Decodes a picture, turning a failure into its message.
std::shared_ptr<const Bitmap> decoded(const std::function<Bitmap()> &load, std::string &failure) {
    try {
        return std::make_shared<const Bitmap>(load());
    } catch (const RunError &error) {
        failure = error.what();
        return nullptr;
    }
}

} // namespace

std::shared_ptr<const Bitmap> PictureCache::bitmapOf(std::string_view fileName,
                                                     const std::function<Bitmap()> &load) {
    const Loaded *found = nullptr;
    {
        std::shared_lock lock(mutex_);
        auto at = loaded_.find(fileName);
        if (at != loaded_.end())
            found = &at->second;
    }
    if (!found) {
        // Decoded without the lock, so that threads loading other pictures do not wait; when two
        // decode the same one at once, the first to finish is kept.
        Loaded fresh;
        fresh.bitmap = decoded(load, fresh.failure);
        std::lock_guard lock(mutex_);
        found = &loaded_.try_emplace(std::string(fileName), std::move(fresh)).first->second;
    }
    // An entry, once made, is never changed or removed, so it is read without the lock.
    if (!found->bitmap)
        throw RunError(found->failure);
    return found->bitmap;
}

} // namespace platform
