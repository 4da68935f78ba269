/*
 * Builds a scheme from short lists of element centres and link fields, so that a test can state
 * its layout in place. Both makeScheme overloads go through schemeOf, which appends the elements
 * and then the links, and centres reads the positions back. The tables are used from index 1, so a
 * count is also the index of the last entry in use.
 */
#pragma once

#include "model/geometry.h"
#include "model/scheme.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace testing_support {

struct Centre {
    std::int32_t x;
    std::int32_t y;
    const char *picture = nullptr; // its FileName; none by default
};

// The order serves braced lists: {1, 2, 3, 50} sets from, to, kind and mid, and leaves both
// offsets 0.
struct LinkFields {
    int from;
    int to;
    int kind;
    std::int32_t mid;
    std::int32_t start = 0;
    std::int32_t end = 0;
};

inline model::TSchemeLink makeLink(const LinkFields &fields) {
    model::TSchemeLink link;
    link.FromElement = fields.from;
    link.ToElement = fields.to;
    link.Kind = fields.kind;
    link.MidCoord = fields.mid;
    link.StartOffset = fields.start;
    link.EndOffset = fields.end;
    return link;
}

inline model::TSchemeElement makeElement(const Centre &centre) {
    model::TSchemeElement element;
    element.X = centre.x;
    element.Y = centre.y;
    // Without a picture FileName keeps the value it was constructed with.
    if (centre.picture)
        element.FileName = centre.picture;
    return element;
}

// An element or a link after the last one of a scheme.
inline void addElement(model::Scheme &scheme, const Centre &centre) {
    // The count is raised first because its new value is the free index: after two elements the
    // next goes to Elements[3].
    scheme.ElementCount = scheme.ElementCount + 1;
    scheme.Elements[scheme.ElementCount] = makeElement(centre);
}
inline void addLink(model::Scheme &scheme, const LinkFields &fields) {
    scheme.LinkCount = scheme.LinkCount + 1;
    scheme.Links[scheme.LinkCount] = makeLink(fields);
}

// A scheme of elements with the given centres and the given links.
template <typename Centres, typename Links>
model::Scheme schemeOf(const Centres &centres, const Links &links) {
    model::Scheme scheme;
    for (const Centre &centre : centres)
        addElement(scheme, centre);
    for (const LinkFields &fields : links)
        addLink(scheme, fields);
    return scheme;
}
// A template cannot deduce its parameter from a braced list, so this overload names the list types
// before passing them on.
inline model::Scheme makeScheme(std::initializer_list<Centre> centres,
                                std::initializer_list<LinkFields> links = {}) {
    return schemeOf(centres, links);
}
inline model::Scheme makeScheme(const std::vector<Centre> &centres,
                                const std::vector<LinkFields> &links = {}) {
    return schemeOf(centres, links);
}

// The centres of the elements in use, in table order.
inline std::vector<model::Point> centres(const model::Scheme &scheme) {
    std::vector<model::Point> result;
    for (int i = 1; i <= scheme.ElementCount; ++i)
        result.push_back(model::centreOf(scheme.Elements[i]));
    return result;
}

} // namespace testing_support
