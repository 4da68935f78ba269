/*
 * Copies selected elements with the links between them into a fragment, and pastes a fragment back
 * as new entries at the end of the scheme's tables. Links refer to elements by number, so copying
 * renumbers them to fit the fragment and pasting shifts them past the elements already there.
 * pasteOffset supplies the shift in position that pasteFragment applies.
 */
#include "edit/clipboard.h"

#include "edit/element_drag.h"
#include "platform/checked.h"
#include "platform/run_error.h"

#include <algorithm>

namespace edit {

using platform::add;
using platform::sub;

model::Fragment copyFragment(const model::Scheme &scheme, const Selection &selection) {
    model::Fragment fragment;
    // Maps scheme numbers to fragment numbers, with 0 for not copied. Selecting 2 and 5 gives them
    // 1 and 2, so a link from 5 to 2 becomes one from 2 to 1.
    int numbers[model::MaxElements + 1] = {};
    for (int i : selection.elements()) {
        // The selection may hold numbers past the last element in use.
        if (i > scheme.ElementCount)
            continue;
        fragment.ElementCount = fragment.ElementCount + 1;
        fragment.Elements[fragment.ElementCount] = scheme.Elements[i];
        numbers[i] = fragment.ElementCount;
    }
    // Links are chosen by their ends alone: one is copied when both its elements are, whether or
    // not it is selected itself.
    for (int i = 1; i <= scheme.LinkCount; ++i) {
        const model::TSchemeLink &link = scheme.Links[i];
        // The range test must come first, as the link's ends index numbers.
        if (link.FromElement > model::MaxElements || link.ToElement > model::MaxElements ||
            numbers[link.FromElement] == 0 || numbers[link.ToElement] == 0)
            continue;
        fragment.LinkCount = fragment.LinkCount + 1;
        model::TSchemeLink &copy = fragment.Links[fragment.LinkCount];
        copy = link;
        copy.FromElement = numbers[link.FromElement];
        copy.ToElement = numbers[link.ToElement];
    }
    return fragment;
}

// Without a pointer, or with an empty fragment, the offset is one grid step right and down.
// Otherwise the middle of the outermost centres goes to the pointer: centres at x 10 and 50 with
// the pointer at 100 give 100 - 30 = 70, then snapped.
model::Point pasteOffset(const model::Fragment &fragment, std::optional<model::Point> pointer) {
    if (!pointer || fragment.ElementCount == 0)
        return {model::GridStep, model::GridStep};
    std::int64_t left = INT64_MAX, right = INT64_MIN, top = INT64_MAX, bottom = INT64_MIN;
    for (int i = 1; i <= fragment.ElementCount; ++i) {
        const model::TSchemeElement &element = fragment.Elements[i];
        left = std::min<std::int64_t>(left, element.X);
        right = std::max<std::int64_t>(right, element.X);
        top = std::min<std::int64_t>(top, element.Y);
        bottom = std::max<std::int64_t>(bottom, element.Y);
    }
    auto middle = [](std::int64_t low, std::int64_t high) {
        return static_cast<std::int32_t>(low + (high - low) / 2);
    };
    return {snapToGrid(sub(pointer->x, middle(left, right))),
            snapToGrid(sub(pointer->y, middle(top, bottom)))};
}

std::string pasteRefusal(const model::Scheme &scheme, const model::Fragment &fragment) {
    return "The scheme can take " +
           countOf(model::MaxElements - scheme.ElementCount, "more element", "more elements") +
           " and " + countOf(model::MaxLinks - scheme.LinkCount, "more link", "more links") +
           "; the fragment has " + countOf(fragment.ElementCount, "element", "elements") + " and " +
           countOf(fragment.LinkCount, "link", "links");
}

Selection pasteFragment(model::Scheme &scheme, const model::Fragment &fragment, model::Point by) {
    // Both tables are checked before anything is copied, so a fragment is pasted whole or not at
    // all.
    if (scheme.ElementCount + fragment.ElementCount > model::MaxElements ||
        scheme.LinkCount + fragment.LinkCount > model::MaxLinks)
        throw platform::RunError(pasteRefusal(scheme, fragment));
    // An overflow in add leaves the scheme untouched, since only this copy is changed until the
    // end.
    model::Scheme next = scheme;
    Selection pasted;
    int first = scheme.ElementCount;
    for (int i = 1; i <= fragment.ElementCount; ++i) {
        model::TSchemeElement element = fragment.Elements[i];
        // Snapped again after the shift, because the copied centre may itself lie off the grid.
        element.X = snapToGrid(add(element.X, by.x));
        element.Y = snapToGrid(add(element.Y, by.y));
        next.ElementCount = next.ElementCount + 1;
        next.Elements[next.ElementCount] = element;
        pasted.setElement(next.ElementCount, true);
    }
    for (int i = 1; i <= fragment.LinkCount; ++i) {
        model::TSchemeLink link = fragment.Links[i];
        // MidCoord is an x for horizontal-first links and a y for vertical-first ones; other kinds
        // keep theirs unchanged.
        if (link.Kind == model::KindHorizontalFirst)
            link.MidCoord = add(link.MidCoord, by.x);
        else if (link.Kind == model::KindVerticalFirst)
            link.MidCoord = add(link.MidCoord, by.y);
        // Numbers start at 1, so with 7 elements already there, fragment element 2 becomes 9.
        link.FromElement = first + link.FromElement;
        link.ToElement = first + link.ToElement;
        next.LinkCount = next.LinkCount + 1;
        next.Links[next.LinkCount] = link;
        pasted.setLink(next.LinkCount, true);
    }
    scheme = next;
    return pasted;
}

} // namespace edit
