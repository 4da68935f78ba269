/*
 * Loads pictures for drawing and reports a failing one once, not at every repaint. A name stays in
 * the failing set until it loads; after that, a new failure is reported again.
 */
#include "render/image_failures.h"

#include "platform/code_page.h"

namespace render {

bool ImageFailures::failed(std::string_view fileName, std::string_view cause) {
    bool isNew = failing_.emplace(fileName).second;
    // A successful load does not take this entry back, so reported_ can hold the same file twice.
    if (isNew)
        reported_.push_back({std::string(fileName), std::string(cause)});
    return isNew;
}

void ImageFailures::loaded(std::string_view fileName) {
    if (auto it = failing_.find(fileName); it != failing_.end())
        failing_.erase(it);
}

std::string pictureMessage(std::string_view fileName, const std::string &message) {
    // Such a message goes out unchanged; others get the name in front, as in "a.bmp: cause".
    if (message.starts_with(platform::CannotOpenFile))
        return message;
    return platform::toUnicode(fileName).toStdString() + ": " + message;
}

bool loadPicture(platform::Picture &picture, std::string_view fileName, ImageFailures &failures,
                 Reports &reports) {
    try {
        picture.LoadFromFile(fileName);
    } catch (const platform::RunError &error) {
        if (failures.failed(fileName, error.what()))
            reports.push_back(pictureMessage(fileName, error.what()));
        return false;
    }
    failures.loaded(fileName);
    return true;
}

} // namespace render
