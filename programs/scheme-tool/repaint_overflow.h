#pragma once

#include "model/scheme.h"

namespace scheme_tool {

// Whether repainting the element would overflow a coordinate: its frame and picture corner.
bool elementOverflows(const model::TSchemeElement &element);

// Whether repainting the link between the scheme's elements would overflow a coordinate.
// The link's ends lie in 1..ElementCount.
bool linkOverflows(const model::Scheme &scheme, const model::TSchemeLink &link);

} // namespace scheme_tool
