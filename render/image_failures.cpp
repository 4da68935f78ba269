#include "render/image_failures.h"

namespace render {

bool ImageFailures::failed(std::string_view fileName) {
    return failing_.emplace(fileName).second;
}

void ImageFailures::loaded(std::string_view fileName) {
    if (auto it = failing_.find(fileName); it != failing_.end())
        failing_.erase(it);
}

} // namespace render
