#pragma once

#include <QList>
#include <QRect>

#include <optional>

namespace app {

// Where the window stood when it last closed: its place when not maximised (the client
// geometry without the frame) and whether it was maximised.
struct WindowPlace {
    QRect normal;
    bool maximized = false;
};

// The remembered place to restore on these screens (their available areas), or none when it
// lies off every screen: then the window takes its default place. A place that overhangs its
// screen is moved and shrunk onto it.
std::optional<QRect> placeToRestore(const QRect &saved, const QList<QRect> &screens);

} // namespace app
