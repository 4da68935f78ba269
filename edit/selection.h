#pragma once

#include "model/geometry.h"
#include "model/scheme.h"

#include <bitset>
#include <string>
#include <vector>

namespace edit {

// What the user has chosen on the canvas: some elements and some links, by their indexes. It
// belongs to the editor, beside the scheme; neither the tables nor the files hold it.
class Selection {
public:
    bool hasElement(int index) const { return valid(index) && elements_[index]; }
    bool hasLink(int index) const { return valid(index) && links_[index]; }
    void setElement(int index, bool on);
    void setLink(int index, bool on);
    void toggleElement(int index) { setElement(index, !hasElement(index)); }
    void toggleLink(int index) { setLink(index, !hasLink(index)); }
    void clear();

    bool empty() const { return elements_.none() && links_.none(); }
    int elementCount() const { return static_cast<int>(elements_.count()); }
    int linkCount() const { return static_cast<int>(links_.count()); }
    // The indexes in ascending order.
    std::vector<int> elements() const;
    std::vector<int> links() const;

    // Drops what lies past the records in use.
    void keepWithin(const model::Scheme &scheme);

    friend bool operator==(const Selection &, const Selection &) = default;

private:
    static bool valid(int index) { return index >= 1 && index <= model::MaxElements; }

    static_assert(model::MaxElements == model::MaxLinks);
    std::bitset<model::MaxElements + 1> elements_;
    std::bitset<model::MaxLinks + 1> links_;
};

// Every element and every link in use.
Selection selectAll(const model::Scheme &scheme);

// The elements whose squares lie inside the box between two corners given in any order, and
// the links whose three segments lie inside it, bounds included. A link that cannot be drawn
// (a kind other than 1 and 2, an end outside the table, a coordinate past the integers) is
// never inside.
Selection selectInside(const model::Scheme &scheme, model::Point corner1, model::Point corner2);

// "1 element", "3 elements": the number and the word for it.
std::string countOf(int n, const char *one, const char *many);

// "2 elements, 1 link selected"; empty when nothing is.
std::string describeSelection(const Selection &selection);

} // namespace edit
