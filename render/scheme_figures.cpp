#include "render/scheme_figures.h"

#include "platform/checked.h"
#include "platform/run_error.h"

#include <string_view>
#include <utility>

namespace render {

using platform::add;
using platform::sub;

namespace {

// The distances from an element's centre to where a link starts and where it arrives.
constexpr std::int32_t StartGap = 18;
constexpr std::int32_t ArrivalGap = 21;
constexpr std::int32_t DotRadius = model::DotRadius;
constexpr std::int32_t FrameHalf = model::FrameHalf;
// The picture fills the element's square.
constexpr std::int32_t PictureHalf = model::ElementHalf;

template <typename T, typename... Args> T &append(std::vector<Figure> &list, Args &&...args) {
    // Braces, not parentheses: the figures are aggregates, which clang 14 builds only so.
    return std::get<T>(list.emplace_back(T{std::forward<Args>(args)...}));
}

// Kind 1 runs across (x), along (y), across again; kind 2 is the same with the axes exchanged.
// `a` is the coordinate the middle segment fixes, `b` the other one. A sum that overflows ends
// the link where it stands, as the painter would have drawn it up to there.
void appendPath(std::vector<Figure> &list, bool exchanged, std::int32_t sourceA,
                std::int32_t sourceB, std::int32_t targetA, std::int32_t targetB, std::int32_t mid,
                std::int32_t start, std::int32_t end) {
    auto spot = [exchanged](std::int32_t a, std::int32_t b) {
        return exchanged ? Spot{b, a} : Spot{a, b};
    };
    std::int32_t leaveB = add(sourceB, start), arriveB = add(targetB, end);
    // The start faces the middle segment, a tie on the low side; the arrival likewise, a tie
    // on the high side.
    std::int32_t startA = sourceA < mid ? add(sourceA, StartGap) : sub(sourceA, StartGap);
    std::vector<Spot> &corners =
        append<LinkLine>(list,
                         std::vector{spot(startA, leaveB), spot(mid, leaveB), spot(mid, arriveB)})
            .corners;
    std::int32_t arrivalA = mid < targetA ? sub(targetA, ArrivalGap) : add(targetA, ArrivalGap);
    corners.push_back(spot(arrivalA, arriveB));
    Spot arrival = corners.back();
    append<EndDot>(list, Box{sub(arrival.x, DotRadius), sub(arrival.y, DotRadius),
                             add(arrival.x, DotRadius), add(arrival.y, DotRadius)});
}

void appendLink(std::vector<Figure> &list, std::uint8_t Kind, Spot Source, Spot Target,
                std::int32_t MidCoord, std::int32_t StartOffset, std::int32_t EndOffset) {
    if (Kind == model::KindHorizontalFirst)
        appendPath(list, false, Source.x, Source.y, Target.x, Target.y, MidCoord, StartOffset,
                   EndOffset);
    else if (Kind == model::KindVerticalFirst)
        appendPath(list, true, Source.y, Source.x, Target.y, Target.x, MidCoord, StartOffset,
                   EndOffset);
}

void appendElement(std::vector<Figure> &list, const model::TSchemeElement &element) {
    append<Frame>(list, Box{sub(element.X, FrameHalf), sub(element.Y, FrameHalf),
                            add(element.X, FrameHalf), add(element.Y, FrameHalf)});
    append<PictureAt>(list, Spot{sub(element.X, PictureHalf), sub(element.Y, PictureHalf)},
                      element.FileName.str());
}

// Appends one item of the scheme; when its sums overflow, it ends where its arithmetic failed
// and is noted.
template <typename Append>
void appendOrNote(std::vector<std::string> &overflows, std::string item, Append append) {
    try {
        append();
    } catch (const platform::RunError &error) {
        if (std::string_view(error.what()) != platform::IntegerOverflow)
            throw;
        overflows.push_back(std::move(item));
    }
}

std::string elementItem(const model::TSchemeElement &element) {
    return "element at " + std::to_string(element.X) + "," + std::to_string(element.Y);
}

std::string linkItem(const model::TSchemeLink &link) {
    return "link " + std::to_string(link.FromElement) + "-" + std::to_string(link.ToElement) +
           " at " + std::to_string(link.MidCoord) + "," + std::to_string(link.StartOffset) + "," +
           std::to_string(link.EndOffset);
}

void appendScheme(std::vector<Figure> &list, std::vector<std::string> &overflows,
                  const model::Scheme &scheme, SchemeView view, int width, int height) {
    append<Background>(list, Box{-1, -1, width + 1, height + 1});
    if (view.grid)
        append<GridDots>(list, GridStep, width / GridStep + 1, height / GridStep + 1);
    for (int i = 1; i <= scheme.LinkCount; ++i) {
        const model::TSchemeLink &link = scheme.Links[i];
        const model::TSchemeElement &source = scheme.Elements[link.FromElement];
        const model::TSchemeElement &target = scheme.Elements[link.ToElement];
        appendOrNote(overflows, linkItem(link), [&] {
            appendLink(list, link.Kind, model::centreOf(source), model::centreOf(target),
                       link.MidCoord, link.StartOffset, link.EndOffset);
        });
    }
    for (int i = 1; i <= scheme.ElementCount; ++i) {
        const model::TSchemeElement &element = scheme.Elements[i];
        appendOrNote(overflows, elementItem(element), [&] { appendElement(list, element); });
    }
}

} // namespace

Figures linkFigures(std::uint8_t Kind, Spot Source, Spot Target, std::int32_t MidCoord,
                    std::int32_t StartOffset, std::int32_t EndOffset) {
    Figures figures;
    try {
        appendLink(figures.list, Kind, Source, Target, MidCoord, StartOffset, EndOffset);
    } catch (const platform::RunError &error) {
        figures.error = error.what();
    }
    return figures;
}

Figures linkFigures(const model::Scheme &scheme, const model::TSchemeLink &link) {
    auto inUse = [&](int element) { return element >= 1 && element <= scheme.ElementCount; };
    if (!inUse(link.FromElement) || !inUse(link.ToElement))
        return {};
    return linkFigures(link.Kind, model::centreOf(scheme.Elements[link.FromElement]),
                       model::centreOf(scheme.Elements[link.ToElement]), link.MidCoord,
                       link.StartOffset, link.EndOffset);
}

Figures schemeFigures(const model::Scheme &scheme, SchemeView view, int width, int height) {
    Figures figures;
    try {
        appendScheme(figures.list, figures.overflows, scheme, view, width, height);
    } catch (const platform::RunError &error) {
        figures.error = error.what();
    }
    return figures;
}

} // namespace render
