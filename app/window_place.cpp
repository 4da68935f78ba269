#include "app/window_place.h"

#include <algorithm>

namespace app {

namespace {

// So much of the window must lie on one screen for the user to reach it there.
constexpr int SeenWidth = 100, SeenHeight = 50;

bool seenOn(const QRect &window, const QRect &screen) {
    QRect seen = window & screen;
    return seen.width() >= std::min(SeenWidth, window.width()) &&
           seen.height() >= std::min(SeenHeight, window.height());
}

QRect keptOn(QRect window, const QRect &screen) {
    window.setSize(window.size().boundedTo(screen.size()));
    window.moveLeft(std::clamp(window.left(), screen.left(), screen.right() + 1 - window.width()));
    window.moveTop(std::clamp(window.top(), screen.top(), screen.bottom() + 1 - window.height()));
    return window;
}

} // namespace

std::optional<QRect> placeToRestore(const QRect &saved, const QList<QRect> &screens) {
    if (!saved.isValid())
        return std::nullopt;
    for (const QRect &screen : screens)
        if (seenOn(saved, screen))
            return keptOn(saved, screen);
    return std::nullopt;
}

} // namespace app
