#pragma once

#include "app/accessible_items.h"

#include <QAccessible>
#include <QRect>

#include <functional>

class QWidget;

namespace app {

// What a control that shows items (the palette's cells, the canvas's elements and links) tells
// a screen reader: its items, which one has the keyboard's focus and which are selected, where
// an item's box lies in the control's own coordinates, and what "activating" an item does.
struct AccessibleItemsSource {
    QAccessible::Role role = QAccessible::List;
    QAccessible::Role itemRole = QAccessible::ListItem;
    QString actionName; // the action a screen reader offers on an item; none when empty
    std::function<std::vector<AccessibleItem>()> items;
    std::function<int()> focusedItem;    // index into items, -1 for none
    std::function<bool(int)> isSelected; // may be empty
    std::function<QRect(const model::Rect &)> toControl;
    std::function<void(int)> activate; // may be empty
};

// Installs the factory that gives the controls registered below their accessible interfaces;
// once per run, before the first of them is shown.
void installAccessibleFactory();

// Makes a control read as a list or a graphic with these items; a second call replaces them.
void setAccessibleItems(QWidget *control, AccessibleItemsSource source);

// Tells screen readers that the keyboard's focus reached an item of the control.
void announceItemFocus(QWidget *control, int item);
// Tells screen readers that the control's items changed (added, removed, renamed, moved).
void announceItemsChanged(QWidget *control);
// Tells screen readers that the selection among the control's items changed.
void announceSelectionChanged(QWidget *control);

} // namespace app
