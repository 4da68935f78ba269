#pragma once

#include "model/scheme.h"
#include "platform/file_pair.h"

#include <QString>

namespace scheme_render {

// Reads the pair as Open does, both files checked whole. A failure raises
// platform::RunError whose message names the file that failed and the cause, with what broke
// the limit when it is a range check ("AMP.ob: Range check error (21 records)"). The file is
// named in shownFolder, the folder as the user spelled it.
model::Scheme readPair(const platform::FilePair &pair, const QString &shownFolder);

} // namespace scheme_render
