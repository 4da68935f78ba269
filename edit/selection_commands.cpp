/*
 * Carries out the commands that work on the selection. Those that change the tables run through
 * step, which wraps the change in a transaction and updates the controls and canvas only if the
 * commit reports a change. They first drop stale indexes with keepWithin, except pasting, which
 * replaces the selection. Selecting everything or clearing touches only the selection and makes no
 * step.
 */
#include "edit/selection_commands.h"

#include "edit/clipboard.h"
#include "edit/deleting.h"
#include "edit/transaction.h"

#include <QString>

namespace edit {

namespace {

// Which elements a nudge moves, as a key: nudges of the same elements join into one step.
std::uint64_t nudgeKey(const Selection &selection) {
    // Bit 0 is set from the start, and no element has index 0, so the key never equals the 0 that
    // step passes by default. Elements 1 and 3 give 1 + 2 + 8 = 11. Indexes must stay below 64 to
    // fit.
    std::uint64_t key = 1;
    for (int i : selection.elements())
        key |= std::uint64_t{1} << i;
    return key;
}

// Runs a change of the tables as one step; when it changed them, Save is enabled and the canvas
// repainted.
template <typename Change>
void step(const EditContext &context, StepKind kind, Change change, std::uint64_t mergeKey = 0) {
    // Opened before change runs, so that the commit can tell whether the tables differ.
    Transaction transaction(context.history, context.scheme, kind, &context.state.selection);
    transaction.mergeAs(mergeKey);
    change();
    if (!transaction.commit())
        return;
    context.controls.setSaveEnabled(true);
    context.DrawScheme();
}

} // namespace

bool selectEverything(const EditContext &context) {
    Selection all = selectAll(context.scheme);
    // Compared before the assignment, which would make the two equal.
    bool changed = all != context.state.selection;
    context.state.selection = all;
    return changed;
}

bool clearSelection(const EditContext &context) {
    bool changed = !context.state.selection.empty();
    context.state.selection.clear();
    return changed;
}

void nudgeSelection(const EditContext &context, int dx, int dy) {
    Selection &selection = context.state.selection;
    selection.keepWithin(context.scheme);
    // Links alone are not nudged: without a selected element no step is opened.
    if (selection.elementCount() == 0)
        return;
    step(
        context, StepKind::Nudge,
        [&] {
            // dx and dy count nudges, so a dx of -2 moves the elements by -2 * NudgeStep.
            moveElements(context.scheme, selection.elements(), {dx * NudgeStep, dy * NudgeStep});
        },
        nudgeKey(selection));
}

void alignSelection(const EditContext &context, Alignment alignment) {
    context.state.selection.keepWithin(context.scheme);
    step(context, StepKind::Align,
         [&] { alignElements(context.scheme, context.state.selection, alignment); });
}

void distributeSelection(const EditContext &context, Spread spread) {
    context.state.selection.keepWithin(context.scheme);
    step(context, StepKind::Distribute,
         [&] { distributeElements(context.scheme, context.state.selection, spread); });
}

model::Fragment selectedFragment(const EditContext &context) {
    // Even a plain copy may thus shrink the stored selection, when it holds indexes past the
    // tables.
    context.state.selection.keepWithin(context.scheme);
    return copyFragment(context.scheme, context.state.selection);
}

void pasteFragment(const EditContext &context, const model::Fragment &fragment,
                   std::optional<model::Point> pointer, StepKind kind) {
    if (fragment.ElementCount == 0)
        return;
    model::Point by = pasteOffset(fragment, pointer);
    // The inner call takes a scheme and is a different overload, not recursion; the selection it
    // returns replaces the old one within the same step.
    step(context, kind,
         [&] { context.state.selection = pasteFragment(context.scheme, fragment, by); });
}

std::optional<model::Fragment> cutSelection(const EditContext &context) {
    Selection &selection = context.state.selection;
    selection.keepWithin(context.scheme);
    if (selection.empty())
        return std::nullopt;
    // Refuses before anything is copied or deleted, so the scheme and the selection stay as they
    // are and the caller gets no fragment.
    if (keepsUnselectedLink(context.scheme, selection)) {
        context.dialogs.showMessage(QString::fromUtf8(HasLinksMessage));
        return std::nullopt;
    }
    // Copied before the step, while the selected records are still in the tables.
    model::Fragment fragment = copyFragment(context.scheme, selection);
    step(context, StepKind::Cut, [&] {
        deleteSelected(context.scheme, selection);
        // The indexes stood for records that are now deleted, so they are dropped within the same
        // step.
        selection.clear();
    });
    return fragment;
}

} // namespace edit
