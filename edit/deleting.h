#pragma once

#include "edit/edit_context.h"
#include "model/scheme.h"

namespace edit {

inline constexpr const char *DeleteQuestion = "Удаляем?";
inline constexpr const char *HasLinksMessage = "Есть линии. Удалять нельзя!";

enum class DeleteResult {
    Deleted,
    HasLinks, // the element is the source or the target of a link
    NotInUse, // the index lies above the records in use
};

// Deletes element `index` unless a link touches it: the later elements move down one index
// and the link ends above it follow them. An index of 0 or an empty table raises "Range
// check error"; the scheme is changed only when the deletion succeeds.
DeleteResult deleteElement(model::Scheme &scheme, int index);

// Deletes link `index`; the later links move down one index and keep their order. An empty
// table raises "Range check error".
DeleteResult deleteLink(model::Scheme &scheme, int index);

// The delete command: after the question, deletes what the last press selected, the element
// or the link grabbed on its first segment, as one step of the history, and repaints. Cancel
// changes nothing.
void deleteSelection(const EditContext &context);

} // namespace edit
