#pragma once

#include "platform/picture.h"
#include "render/image_failures.h"

#include <memory>

namespace app {

// The one image object of the canvas and the palette, every picture loaded into it just before
// it is drawn, and the pictures that failed to load, each reported once.
struct SharedImage {
    std::unique_ptr<platform::Picture> image = std::make_unique<platform::Picture>();
    render::ImageFailures failures;
};

} // namespace app
