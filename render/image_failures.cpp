#include "render/image_failures.h"

namespace render {

bool ImageFailures::failed(std::string_view fileName) {
    bool isNew = failing_.emplace(fileName).second;
    if (isNew)
        reported_.emplace_back(fileName);
    return isNew;
}

void ImageFailures::loaded(std::string_view fileName) {
    if (auto it = failing_.find(fileName); it != failing_.end())
        failing_.erase(it);
}

bool loadPicture(platform::Picture &picture, std::string_view fileName, ImageFailures &failures,
                 Reports &reports) {
    try {
        picture.LoadFromFile(fileName);
    } catch (const platform::RunError &error) {
        if (failures.failed(fileName))
            reports.push_back(error.what());
        return false;
    }
    failures.loaded(fileName);
    return true;
}

} // namespace render
