#pragma once

#include "programs/scheme-render/render_options.h"

#include <cstdio>

namespace scheme_render {

// Writes the gallery of the folders (and pair files) the options name into the folder of
// --gallery: index.html and schemes/, every file rewritten only when its bytes change, and
// the files of schemes no longer there removed. Problems and a summary on err; the exit
// status, a cli::ExitStatus.
int runGallery(const Options &options, FILE *err);

} // namespace scheme_render
