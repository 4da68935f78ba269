#include "app/theme_colours.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

// Below this contrast a mark is hard to tell from what lies under it.
constexpr double VisibleContrast = 3.0;

// x to the power 2.4 for x in (0, 1]: x squared times its square's fifth root, found by
// Newton's steps from its fourth root. std::pow would bring the maths library's tables into
// memory at start-up for the few colours compared.
double powerTwoPointFour(double x) {
    const double square = x * x;
    double root = std::sqrt(std::sqrt(square));
    for (int step = 0; step < 8; ++step)
        root = (4 * root + square / (root * root * root * root)) / 5;
    return square * root;
}

double luminance(const QColor &colour) {
    auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : powerTwoPointFour((c + 0.055) / 1.055);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

} // namespace

double contrast(const QColor &a, const QColor &b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor markColour(const QPalette &palette, platform::Color background) {
    const QColor under = QColor::fromRgb(QRgb(0xFF000000u | background));
    for (const QColor &colour :
         {palette.color(QPalette::Highlight), palette.color(QPalette::HighlightedText),
          palette.color(QPalette::WindowText), QColor(Qt::black), QColor(Qt::white)})
        if (contrast(colour, under) >= VisibleContrast)
            return colour;
    return palette.color(QPalette::Highlight);
}

QColor warningColour(const QPalette &palette) {
    const bool dark = palette.color(QPalette::Window).lightness() < 128;
    return dark ? QColor(0xff, 0x8a, 0x8a) : QColor(0xb0, 0x00, 0x00);
}

} // namespace app
