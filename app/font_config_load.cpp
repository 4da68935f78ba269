#include "app/font_config_load.h"

#include <fontconfig/fontconfig.h>

namespace app {

// FcInit sets the process's current configuration, the one every later font lookup uses.
FontConfigLoad::FontConfigLoad() : thread_([] { FcInit(); }) {}

FontConfigLoad::~FontConfigLoad() {
    wait();
}

void FontConfigLoad::wait() {
    if (thread_.joinable())
        thread_.join();
}

} // namespace app
