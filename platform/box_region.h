#pragma once

#include <QRect>
#include <QRegion>

#include <vector>

namespace platform {

// The region the boxes cover together, equal to joining them one by one into a QRegion, built
// in one pass: the boxes' edges cut the plane into bands, each band's boxes are merged along
// the row, and a band like the one above it is joined to it. Joining a drag's few boxes one by
// one cost more than drawing them.
QRegion boxRegion(const std::vector<QRect> &boxes);

} // namespace platform
