#pragma once

#include "model/pair_reading.h"

#include <QString>

namespace scheme_render {

// Reads the pair at location with the model's reader and returns the scheme Open takes. A
// refusal raises platform::RunError whose message names the file refused and the cause, with
// what broke the limit when it is a range check ("AMP.ob: Range check error (21 records)").
// The file is named in shownFolder, the folder as the user spelled it.
model::Scheme openedScheme(const model::SchemeLocation &location, const QString &shownFolder);

} // namespace scheme_render
