#pragma once

#include "programs/scheme-render/render_options.h"

#include <cstdio>

namespace scheme_render {

// The folders a pair's pictures are looked for in: the pair's own, then the library given
// with --library, or else the user's own library as the editor finds it.
QStringList pictureFolders(const QString &pairFolder, const Options &options);

// Writes the thumbnail of the one scheme the options name. A pair whose links file cannot be
// read gets a thumbnail of its elements, marked; a file that is not a scheme gets none. The
// exit status, a cli::ExitStatus; problems on err.
int runThumbnail(const Options &options, FILE *err);

} // namespace scheme_render
