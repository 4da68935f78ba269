#include "edit/deleting.h"

#include "edit/transaction.h"

#include <QString>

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

void deleteSelection(const EditContext &context) {
    const EditorState &state = context.state;
    if (!context.dialogs.confirm(QString::fromUtf8(DeleteQuestion)))
        return;
    context.controls.setSaveEnabled(true);
    Transaction step(context.history, context.scheme, StepKind::Delete);
    if (state.SegmentHit == LinkSegment::None) {
        if (deleteElement(context.scheme, state.CurElement) == DeleteResult::HasLinks)
            context.dialogs.showMessage(QString::fromUtf8(HasLinksMessage));
    } else if (state.SegmentHit == LinkSegment::First) {
        deleteLink(context.scheme, state.CurLink);
    }
    step.commit();
    context.DrawScheme();
}

} // namespace edit
