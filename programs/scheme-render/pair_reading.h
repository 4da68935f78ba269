#pragma once

#include "model/scheme.h"
#include "model/scheme_location.h"

namespace scheme_render {

// Reads the pair at location as Open does, both files checked whole. A failure raises
// platform::RunError whose message names the file that failed and the cause, with what broke
// the limit when it is a range check ("AMP.ob: Range check error (21 records)"). The file is
// named in shownFolder, the folder as the user spelled it.
model::Scheme readPair(const model::SchemeLocation &location, const QString &shownFolder);

} // namespace scheme_render
