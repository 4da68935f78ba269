/*
 * Keeps the chosen elements and links as two bit sets indexed like the scheme's tables, and builds
 * and describes such selections. The sets hold indexes only, so they don't follow the tables by
 * themselves; keepWithin must run after records may have gone and before the indexes are used.
 */
#include "edit/selection.h"

#include "platform/run_error.h"
#include "render/scheme_figures.h"

#include <algorithm>
#include <variant>

namespace edit {

namespace {

// Serves the links too, because both tables have the same size and so both sets the same type.
// Index 0 is skipped, as records count from 1.
std::vector<int> indexesOf(const std::bitset<model::MaxElements + 1> &bits) {
    std::vector<int> result;
    for (int i = 1; i <= model::MaxElements; ++i)
        if (bits[i])
            result.push_back(i);
    return result;
}

// The bounds are 64-bit so that adding or taking ElementHalf near the ends of the 32-bit range
// can't overflow.
struct Box {
    std::int64_t x1, y1, x2, y2; // all bounds inclusive

    bool holds(std::int64_t x, std::int64_t y) const {
        return x1 <= x && x <= x2 && y1 <= y && y <= y2;
    }
};

// Two opposite corners are enough, since the box and the square both have sides along the axes.
bool elementInside(const model::TSchemeElement &element, const Box &box) {
    std::int64_t x = element.X, y = element.Y;
    return box.holds(x - model::ElementHalf, y - model::ElementHalf) &&
           box.holds(x + model::ElementHalf, y + model::ElementHalf);
}

// Each segment is straight, so it lies inside when its two ends do.
bool linkInside(const model::Scheme &scheme, const model::TSchemeLink &link, const Box &box) {
    render::Figures figures = render::linkFigures(scheme, link);
    // Any reported overflow or error rules the link out, even if some figure was produced.
    if (figures.list.empty() || !figures.overflows.empty() || !figures.error.empty())
        return false;
    const auto *line = std::get_if<render::LinkLine>(&figures.list.front());
    // Three joined segments have four corners; any other shape is not counted as inside.
    if (!line || line->corners.size() != 4)
        return false;
    return std::all_of(line->corners.begin(), line->corners.end(),
                       [&](model::Point p) { return box.holds(p.x, p.y); });
}

} // namespace

// Raises on an index that hasElement would merely answer with false, so toggling an index outside
// 1..MaxElements raises as well.
void Selection::setElement(int index, bool on) {
    if (!valid(index))
        platform::raiseRangeError();
    elements_[index] = on;
}

void Selection::setLink(int index, bool on) {
    if (!valid(index))
        platform::raiseRangeError();
    links_[index] = on;
}

void Selection::clear() {
    elements_.reset();
    links_.reset();
}

std::vector<int> Selection::elements() const {
    return indexesOf(elements_);
}

std::vector<int> Selection::links() const {
    return indexesOf(links_);
}

// A bit left past the count would select whatever record is later added at that index.
void Selection::keepWithin(const model::Scheme &scheme) {
    for (int i = scheme.ElementCount + 1; i <= model::MaxElements; ++i)
        elements_[i] = false;
    for (int i = scheme.LinkCount + 1; i <= model::MaxLinks; ++i)
        links_[i] = false;
}

Selection selectAll(const model::Scheme &scheme) {
    Selection selection;
    for (int i = 1; i <= scheme.ElementCount; ++i)
        selection.setElement(i, true);
    for (int i = 1; i <= scheme.LinkCount; ++i)
        selection.setLink(i, true);
    return selection;
}

Selection selectInside(const model::Scheme &scheme, model::Point corner1, model::Point corner2) {
    // Sorts the corners, so (50, 10) and (20, 40) give the box 20..50 by 10..40.
    Box box{std::min(corner1.x, corner2.x), std::min(corner1.y, corner2.y),
            std::max(corner1.x, corner2.x), std::max(corner1.y, corner2.y)};
    Selection selection;
    for (int i = 1; i <= scheme.ElementCount; ++i)
        selection.setElement(i, elementInside(scheme.Elements[i], box));
    for (int i = 1; i <= scheme.LinkCount; ++i)
        selection.setLink(i, linkInside(scheme, scheme.Links[i], box));
    return selection;
}

std::string countOf(int n, const char *one, const char *many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string describeSelection(const Selection &selection) {
    int elements = selection.elementCount(), links = selection.linkCount();
    if (elements == 0 && links == 0)
        return {};
    std::string text;
    if (elements > 0)
        text = countOf(elements, "element", "elements");
    // The comma goes in only after an element part: no elements and 2 links give "2 links
    // selected".
    if (links > 0)
        text += (text.empty() ? "" : ", ") + countOf(links, "link", "links");
    return text + " selected";
}

} // namespace edit
