// The canvas from the keyboard: the focus through its items, placing from the palette, linking
// and re-routing without the mouse.
#include "app/canvas_input.h"

#include "app/palette.h"
#include "edit/keyboard_editing.h"
#include "edit/linking.h"
#include "edit/transaction.h"

#include <QCoreApplication>

namespace app {

namespace {

// The items in focus order: the elements in table order, then the links.
std::vector<CanvasItem> focusOrder(const model::Scheme &scheme) {
    // Element i stands at position i - 1 and link j at ElementCount + j - 1: with 3 elements and 2
    // links, link 1 is at 3. canvasItems lists the items in the same order.
    std::vector<CanvasItem> items;
    for (int i = 1; i <= scheme.ElementCount; ++i)
        items.push_back({false, i});
    for (int j = 1; j <= scheme.LinkCount; ++j)
        items.push_back({true, j});
    return items;
}

bool isSelected(const edit::Selection &selection, CanvasItem item) {
    return item.link ? selection.hasLink(item.index) : selection.hasElement(item.index);
}

void selectOnly(edit::Selection &selection, CanvasItem item) {
    selection.clear();
    if (item.link)
        selection.setLink(item.index, true);
    else
        selection.setElement(item.index, true);
}

} // namespace

bool CanvasInput::inUse(const CanvasItem &item) const {
    // Asked about a remembered item, which a deletion or an undo may have removed since.
    return item.index >= 1 && item.index <= (item.link ? tables_.LinkCount : tables_.ElementCount);
}

void CanvasInput::setFocus(const CanvasItem &item) {
    focus_ = item;
    // Taken as the selection stands now, so callers change the selection first and set the focus
    // afterwards.
    focusSelection_ = state_.selection;
}

// The focus stays where the keyboard put it while the selection is what the keyboard left; a
// click or a command that chose something else takes it to what they chose.
std::optional<CanvasItem> CanvasInput::focusedItem() const {
    const edit::Selection &selection = state_.selection;
    // Say Tab reached element 2 and Ctrl+Tab then element 3: the selection is still 2, equal to
    // focusSelection_, so the focus stays on 3. A click on 5 makes the selection differ, and 3 is
    // not in it, so the focus goes to 5.
    if (focus_ && inUse(*focus_) &&
        (isSelected(selection, *focus_) || selection == focusSelection_))
        return focus_;
    // Selected elements come before selected links, as in the focus order.
    std::vector<int> elements = selection.elements();
    if (!elements.empty() && elements.front() <= tables_.ElementCount)
        return CanvasItem{false, elements.front()};
    std::vector<int> links = selection.links();
    if (!links.empty() && links.front() <= tables_.LinkCount)
        return CanvasItem{true, links.front()};
    return std::nullopt;
}

bool CanvasInput::focusNext(bool forward, bool keepSelection) {
    mouse_.drop();
    std::vector<CanvasItem> order = focusOrder(tables_);
    if (order.empty())
        return false;
    std::optional<CanvasItem> now = focusedItem();
    // Both "nothing focused" and "not in the list" end up as order.end().
    auto at = now ? std::find(order.begin(), order.end(), *now) : order.end();
    int next = 0;
    // With no item to start from, forward enters at the first item and backward at the last.
    if (at == order.end())
        next = forward ? 0 : static_cast<int>(order.size()) - 1;
    else
        next = static_cast<int>(at - order.begin()) + (forward ? 1 : -1);
    // No wrapping round: with 5 items, forward from position 4 gives 5 and returns false, the
    // selection and the focus unchanged.
    if (next < 0 || next >= static_cast<int>(order.size()))
        return false;
    // Selecting comes before setFocus, which records the selection.
    if (!keepSelection)
        selectOnly(state_.selection, order[next]);
    setFocus(order[next]);
    return true;
}

void CanvasInput::toggleFocusedItem() {
    std::optional<CanvasItem> item = focusedItem();
    if (!item)
        return;
    if (item->link)
        state_.selection.toggleLink(item->index);
    else
        state_.selection.toggleElement(item->index);
    // Needed even though the item is the same: an item just taken out of the selection keeps the
    // focus only because the recorded selection equals the present one.
    setFocus(*item);
}

bool CanvasInput::placeFromKeyboard(Palette &palette, const model::Rect &visible) {
    // With no palette entry focused it returns false without a message; the message below is for a
    // lack of room.
    std::optional<int> entry = palette.focusedEntry();
    if (!entry)
        return false;
    std::optional<model::Point> at = edit::freeGridPoint(tables_, visible);
    if (!at) {
        window_.dialogs.showMessage(QCoreApplication::translate(
            "Keyboard", "There is no free place for a new element in the visible part of the "
                        "canvas. Make room by moving or deleting elements, or scroll the canvas."));
        return false;
    }
    // place puts down the entry the palette has picked, so the focused one is picked first.
    palette.pick(*entry);
    int before = tables_.ElementCount;
    place(palette, *at);
    // place returns nothing, so a grown table is the sign that it worked. The new element is then
    // the last one.
    if (tables_.ElementCount == before)
        return false;
    setFocus({false, tables_.ElementCount});
    return true;
}

bool CanvasInput::beginKeyboardLink() {
    std::optional<CanvasItem> item = focusedItem();
    // A link starts from an element, so a focused link is refused.
    if (!item || item->link)
        return false;
    mouse_.drop();
    // The 0 means that no target is marked yet.
    linking_ = KeyboardLink{item->index, edit::nextLinkTarget(tables_, item->index, 0, true)};
    return true;
}

void CanvasInput::moveLinkTarget(bool forward) {
    if (linking_)
        linking_->target =
            edit::nextLinkTarget(tables_, linking_->source, linking_->target, forward);
}

void CanvasInput::makeKeyboardLink() {
    if (!linking_)
        return;
    KeyboardLink link = *linking_;
    // Cleared before the checks, so that linking mode ends even when no link is made. The copy
    // keeps the two ends.
    linking_.reset();
    // Either element may have gone from the table since the link was begun.
    if (link.source > tables_.ElementCount || link.target > tables_.ElementCount)
        return;
    edit::Transaction step(editing_.history, tables_, edit::StepKind::Link, &state_.selection);
    edit::appendLink(tables_, edit::linkBetweenCentres(tables_, link.source, link.target));
    // The new link is the last in the table. Selecting it before the commit keeps the change of
    // selection within the step.
    selectOnly(state_.selection, {true, tables_.LinkCount});
    setFocus({true, tables_.LinkCount});
    step.commit();
    window_.canvas.setSaveEnabled(true);
    DrawScheme();
}

void CanvasInput::shiftFocusedLink(int dx, int dy) {
    std::optional<CanvasItem> item = focusedItem();
    if (!item || !item->link)
        return;
    mouse_.drop();
    edit::Transaction step(editing_.history, tables_, edit::StepKind::Reroute, &state_.selection);
    // Turns a direction into pixels: dx 1 and dy 0 ask for GridStep across and nothing down.
    if (!edit::shiftMiddleSegment(tables_, item->index, dx * model::GridStep,
                                  dy * model::GridStep)) {
        // A refused shift leaves no step in the history, and neither enables saving nor redraws.
        step.rollback();
        return;
    }
    step.commit();
    window_.canvas.setSaveEnabled(true);
    DrawScheme();
}

} // namespace app
