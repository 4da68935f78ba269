#pragma once

#include "model/geometry.h"
#include "model/scheme.h"

#include <cstdint>
#include <random>

namespace testing_support {

// Where a random user points: near an element, on a link's segment, anywhere on the canvas
// and a little beyond it, drawn from one generator.
class RandomPoints {
public:
    explicit RandomPoints(std::uint64_t seed) : random_(seed) {}

    std::mt19937_64 &generator() { return random_; }
    int upTo(int n) { return std::uniform_int_distribution<int>(0, n)(random_); }
    bool chance(int percent) { return upTo(99) < percent; }

    model::Point near(model::Point at, int by) {
        return {at.x + upTo(2 * by) - by, at.y + upTo(2 * by) - by};
    }
    model::Point anywhere() {
        return {upTo(model::CanvasWidth + 40) - 20, upTo(model::CanvasHeight + 40) - 20};
    }
    model::Point inPalette() {
        return {upTo(model::PaletteWidth - 1), upTo(model::PaletteHeight - 1)};
    }

    // Near one of the elements, or anywhere when there is none.
    model::Point nearElement(const model::Scheme &scheme, int by) {
        if (scheme.ElementCount == 0)
            return anywhere();
        return near(centre(scheme, 1 + upTo(scheme.ElementCount - 1)), by);
    }

    // Where a move or a release goes: near the last point, onto an element (a link's end),
    // or anywhere.
    model::Point target(const model::Scheme &scheme, model::Point last) {
        int way = upTo(9);
        if (way < 3)
            return near(last, 30);
        return way < 9 ? nearElement(scheme, 16) : anywhere();
    }

    // A point on one of the three segments of a link, as it is drawn, or anywhere when there
    // is no link.
    model::Point onSegment(const model::Scheme &scheme) {
        if (scheme.LinkCount == 0)
            return anywhere();
        const model::TSchemeLink &link = scheme.Links[1 + upTo(scheme.LinkCount - 1)];
        model::Point from = centre(scheme, link.FromElement), to = centre(scheme, link.ToElement);
        bool exchanged = link.Kind == 2;
        auto along = [&](model::Point p) { return exchanged ? p.y : p.x; };
        auto across = [&](model::Point p) { return exchanged ? p.x : p.y; };
        std::int32_t a = 0, b = 0;
        switch (upTo(2)) {
        case 0: // the first segment
            a = (along(from) + link.MidCoord) / 2, b = across(from) + link.StartOffset;
            break;
        case 1: // the middle one
            a = link.MidCoord;
            b = (across(from) + link.StartOffset + across(to) + link.EndOffset) / 2;
            break;
        default: // the last one
            a = (along(to) + link.MidCoord) / 2, b = across(to) + link.EndOffset;
        }
        return near(exchanged ? model::Point{b, a} : model::Point{a, b}, 3);
    }

private:
    static model::Point centre(const model::Scheme &scheme, int i) {
        const model::TSchemeElement &e = scheme.Elements[i];
        return {e.X, e.Y};
    }

    std::mt19937_64 random_;
};

} // namespace testing_support
