#pragma once

#include "edit/edit_context.h"
#include "model/scheme.h"

#include <QtGlobal>

namespace edit {

// The system's own texts, translated where they are shown.
inline constexpr const char *DeleteQuestion = QT_TRANSLATE_NOOP("Messages", "Удаляем?");
inline constexpr const char *HasLinksMessage =
    QT_TRANSLATE_NOOP("Messages", "Есть линии. Удалять нельзя!");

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

// Whether a selected element is the source or the target of a link that is not selected.
bool keepsUnselectedLink(const model::Scheme &scheme, const Selection &selection);

// Deletes the selected links, then the selected elements, one record at a time from the
// highest index down, so that each deletion moves the later records and renumbers the link
// ends as deleting it alone would. A selected element that keeps an unselected link raises
// nothing here: the caller checks first.
void deleteSelected(model::Scheme &scheme, const Selection &selection);

enum class SelectionDeleted { Nothing, Refused, Cancelled, Deleted };

// The delete command on the selection. With nothing selected it does nothing. When a
// selected element keeps a link that is not selected, it shows the refusal at once and
// changes nothing. Otherwise, after the question, it deletes the selection as one step of the
// history, empties it, enables Save and repaints; Cancel changes nothing.
SelectionDeleted deleteSelection(const EditContext &context);

} // namespace edit
