#pragma once

#include "bench/bench_scene.h"

namespace bench {

// "undo and redo", "recovery hand-over" and "recovery write", over the pictures' folder.
void registerHistory(const PictureFolder &pictures);

} // namespace bench
