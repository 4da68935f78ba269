#pragma once

#include "edit/selection.h"

#include <vector>

namespace testing_support {

// A selection of these elements and links.
inline edit::Selection selectionOf(std::vector<int> elements, std::vector<int> links = {}) {
    edit::Selection selection;
    for (int i : elements)
        selection.setElement(i, true);
    for (int i : links)
        selection.setLink(i, true);
    return selection;
}

} // namespace testing_support
