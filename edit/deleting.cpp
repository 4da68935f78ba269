/*
 * Removes elements and links from the scheme's tables, keeping the records packed from index 1 and
 * the link ends pointing at the right elements. The single deletions work on a copy and assign it
 * back last, so a raise partway leaves the caller's scheme as it was. deleteSelection trims the
 * selection, checks it for links left behind and asks the user; only then does it open the
 * transaction in which deleteSelected runs.
 */
#include "edit/deleting.h"

#include "edit/transaction.h"

#include <QCoreApplication>
#include <QString>

#include <vector>

namespace edit {

namespace {

bool touchesLink(const model::Scheme &scheme, int index) {
    for (int i = 1; i <= scheme.LinkCount; ++i) {
        const model::TSchemeLink &link = scheme.Links[i];
        if (link.FromElement == index || link.ToElement == index)
            return true;
    }
    return false;
}

// No end equals index here, since deleteElement has already refused an element with links. After
// element 3 goes, a link from 2 to 5 runs from 2 to 4.
void lowerEndsAbove(model::Scheme &scheme, int index) {
    for (int i = 1; i <= scheme.LinkCount; ++i) {
        model::TSchemeLink &link = scheme.Links[i];
        if (link.FromElement > index)
            link.FromElement = link.FromElement - 1;
        if (link.ToElement > index)
            link.ToElement = link.ToElement - 1;
    }
}

// Moves the records after `index` down by one; the slot past the new count keeps a copy of
// the last one. Index 0 and an empty table raise before anything moves.
template <typename Table> void closeGap(Table &table, UInt8 &count, int index) {
    // With 4 records and index 2, records 3 and 4 move to slots 2 and 3 and the count becomes 3.
    // Going upwards reads each record before its slot is overwritten.
    for (int j = index + 1; j <= count; ++j)
        table[j - 1] = table[j];
    count = count - 1;
}

} // namespace

DeleteResult deleteElement(model::Scheme &scheme, int index) {
    if (scheme.ElementCount >= 1 && index > scheme.ElementCount)
        return DeleteResult::NotInUse;
    if (touchesLink(scheme, index))
        return DeleteResult::HasLinks;
    model::Scheme next = scheme;
    closeGap(next.Elements, next.ElementCount, index);
    lowerEndsAbove(next, index);
    scheme = next;
    return DeleteResult::Deleted;
}

DeleteResult deleteLink(model::Scheme &scheme, int index) {
    if (scheme.LinkCount >= 1 && index > scheme.LinkCount)
        return DeleteResult::NotInUse;
    model::Scheme next = scheme;
    closeGap(next.Links, next.LinkCount, index);
    scheme = next;
    return DeleteResult::Deleted;
}

bool keepsUnselectedLink(const model::Scheme &scheme, const Selection &selection) {
    for (int i = 1; i <= scheme.LinkCount; ++i) {
        const model::TSchemeLink &link = scheme.Links[i];
        bool touches =
            selection.hasElement(link.FromElement) || selection.hasElement(link.ToElement);
        if (touches && !selection.hasLink(i))
            return true;
    }
    return false;
}

void deleteSelected(model::Scheme &scheme, const Selection &selection) {
    model::Scheme next = scheme;
    std::vector<int> links = selection.links(), elements = selection.elements();
    // Links go first because deleteElement refuses an element that a link still touches. Going
    // down keeps the waiting indexes valid: with 2 and 5 selected, deleting 2 first would turn 5
    // into 4.
    for (auto i = links.rbegin(); i != links.rend(); ++i)
        deleteLink(next, *i);
    for (auto i = elements.rbegin(); i != elements.rend(); ++i)
        deleteElement(next, *i);
    scheme = next;
}

SelectionDeleted deleteSelection(const EditContext &context) {
    Selection &selection = context.state.selection;
    selection.keepWithin(context.scheme);
    if (selection.empty())
        return SelectionDeleted::Nothing;
    if (keepsUnselectedLink(context.scheme, selection)) {
        context.dialogs.showMessage(QCoreApplication::translate("Messages", HasLinksMessage));
        return SelectionDeleted::Refused;
    }
    if (!context.dialogs.confirm(QCoreApplication::translate("Messages", DeleteQuestion)))
        return SelectionDeleted::Cancelled;
    // Opened only after the answer, so a refusal or Cancel starts no step. The step is given the
    // selection's address, and the selection is emptied before the commit to belong to the same
    // step.
    Transaction step(context.history, context.scheme, StepKind::Delete, &selection);
    deleteSelected(context.scheme, selection);
    selection.clear();
    step.commit();
    context.controls.setSaveEnabled(true);
    context.DrawScheme();
    return SelectionDeleted::Deleted;
}

} // namespace edit
