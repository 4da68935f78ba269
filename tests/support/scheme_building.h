#pragma once

#include "model/scheme.h"

#include <cstdint>
#include <initializer_list>

namespace testing_support {

struct Centre {
    std::int32_t x;
    std::int32_t y;
    const char *picture = nullptr; // its FileName; none by default
};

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
    if (centre.picture)
        element.FileName = centre.picture;
    return element;
}

// A scheme of elements with the given centres and the given links.
inline model::Scheme makeScheme(std::initializer_list<Centre> centres,
                                std::initializer_list<LinkFields> links = {}) {
    model::Scheme scheme;
    for (Centre c : centres) {
        scheme.ElementCount = scheme.ElementCount + 1;
        scheme.Elements[scheme.ElementCount] = makeElement(c);
    }
    for (const LinkFields &fields : links) {
        scheme.LinkCount = scheme.LinkCount + 1;
        scheme.Links[scheme.LinkCount] = makeLink(fields);
    }
    return scheme;
}

} // namespace testing_support
