/*
 * Connects the app's controls to Qt's accessibility. setAccessibleItems keeps a source for a
 * control in the registry; when Qt asks for that control's interface, makeInterface looks the
 * source up and builds an ItemsView, which makes an ItemInterface for an item when it is first
 * asked for. Both go back to the source's functions on each call, so no copy of the items can grow
 * stale. The factory and the source must be in place before Qt first asks, because makeInterface
 * gives null for a control it does not know. The announce functions send the events that tell
 * readers to look again.
 */
#include "app/accessible_views.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace app {

namespace {

// Declared ahead because the two classes refer to each other; the ItemInterface members that call
// into it are defined after its body.
class ItemsView;

// One item of a control. The control keeps one interface per position, made when a reader
// first asks for it; each reads its item's present state from the control's source.
class ItemInterface : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    ItemInterface(ItemsView *view, int index) : view_(view), index_(index) {}

    bool isValid() const override;
    // An item is no QObject, so Qt knows it by the id it gets in ItemsView::child.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    const AccessibleItemsSource &source() const;
    std::optional<AccessibleItem> item() const;

    // Not owned; the view deletes its items in its destructor, so this pointer does not outlast
    // it.
    ItemsView *view_;
    // A position, not an identity: after a change to the list the same interface may speak for
    // another item.
    int index_;
};

// The control itself: a list or a graphic whose children are its items.
class ItemsView : public QAccessibleWidget {
public:
    // The role is read once, here; the rest is read through source_ when asked for. The registry
    // owns the source.
    ItemsView(QWidget *control, const AccessibleItemsSource *source)
        : QAccessibleWidget(control, source->role), source_(source) {}
    // The items live in Qt's table of interfaces, which does not know they belong to this view.
    // Left there, they would keep a view_ that no longer exists.
    ~ItemsView() override {
        for (QAccessible::Id id : std::as_const(ids_))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return static_cast<int>(source_->items().size()); }
    QAccessibleInterface *child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        // The same position must give the same interface again, so that a reader can recognise it
        // and indexOfChild can find it.
        auto found = ids_.constFind(index);
        if (found != ids_.constEnd())
            return QAccessible::accessibleInterface(*found);
        auto *item = new ItemInterface(const_cast<ItemsView *>(this), index);
        // Registering hands the interface to Qt, which owns it from here on; the id kept is what
        // finds it again and deletes it.
        ids_.insert(index, QAccessible::registerAccessibleInterface(item));
        return item;
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        for (auto it = ids_.constBegin(); it != ids_.constEnd(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key() < childCount() ? it.key() : -1;
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override {
        std::vector<AccessibleItem> items = source_->items();
        QPoint at = widget()->mapFromGlobal(QPoint(x, y));
        // Goes from the last item to the first, so that where boxes overlap the later one is
        // found: on the canvas, a link before an element.
        for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i)
            if (source_->toControl(items[i].box).contains(at))
                return child(i);
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override {
        // focusedItem may be unset, which counts as -1. An item has the focus only while its
        // control does.
        int focused = source_->focusedItem ? source_->focusedItem() : -1;
        return focused >= 0 && widget()->hasFocus() ? child(focused) : nullptr;
    }

    const AccessibleItemsSource &source() const { return *source_; }
    QWidget *control() const { return widget(); }

private:
    const AccessibleItemsSource *source_;
    mutable QHash<int, QAccessible::Id> ids_;
};

bool ItemInterface::isValid() const {
    // False once the list has shrunk to index_ or below, or the control's own interface is no
    // longer valid.
    return view_->isValid() && index_ < view_->childCount();
}

QWindow *ItemInterface::window() const {
    return view_->window();
}

QAccessibleInterface *ItemInterface::parent() const {
    return view_;
}

const AccessibleItemsSource &ItemInterface::source() const {
    return view_->source();
}

std::optional<AccessibleItem> ItemInterface::item() const {
    std::vector<AccessibleItem> items = source().items();
    // The list may have become shorter since this interface was made. index_ cannot be negative,
    // as ItemsView::child refuses that.
    if (index_ >= static_cast<int>(items.size()))
        return std::nullopt;
    return items[index_];
}

QString ItemInterface::text(QAccessible::Text t) const {
    std::optional<AccessibleItem> shown = item();
    if (!shown)
        return {};
    if (t == QAccessible::Name)
        return shown->name;
    if (t == QAccessible::Description)
        return shown->description;
    return {};
}

QRect ItemInterface::rect() const {
    std::optional<AccessibleItem> shown = item();
    // An item without a place on show, such as a palette entry scrolled away, has no rectangle on
    // the screen.
    if (!shown || shown->box.x1 >= shown->box.x2)
        return {};
    // Two steps: from the item's own pixels to the control's, then from the control's to the
    // screen's. The size is settled by the first.
    QRect inControl = source().toControl(shown->box);
    return QRect(view_->control()->mapToGlobal(inControl.topLeft()), inControl.size());
}

QAccessible::Role ItemInterface::role() const {
    return source().itemRole;
}

QAccessible::State ItemInterface::state() const {
    QAccessible::State state;
    state.focusable = true;
    // Selectable depends on whether the source has an isSelected at all; the same test below keeps
    // an unset function from being called.
    state.selectable = static_cast<bool>(source().isSelected);
    int focused = source().focusedItem ? source().focusedItem() : -1;
    state.focused = focused == index_ && view_->control()->hasFocus();
    state.selected = source().isSelected && source().isSelected(index_);
    std::optional<AccessibleItem> shown = item();
    // Matches rect(): what has no rectangle is reported as invisible.
    state.invisible = !shown || shown->box.x1 >= shown->box.x2;
    return state;
}

void *ItemInterface::interface_cast(QAccessible::InterfaceType type) {
    // The cast must come before the pointer becomes void *, because the action base lies at
    // another address than the object's first base. Without an action name the item offers no
    // action interface.
    if (type == QAccessible::ActionInterface && !source().actionName.isEmpty())
        return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
}

QStringList ItemInterface::actionNames() const {
    return source().actionName.isEmpty() ? QStringList{} : QStringList{source().actionName};
}

void ItemInterface::doAction(const QString &actionName) {
    // Another action's name is ignored, and so is a source without an activate function.
    if (actionName == source().actionName && source().activate)
        source().activate(index_);
}

// The sources by control; a control that is destroyed drops out through its QPointer.
struct Registered {
    QPointer<QWidget> control;
    // Held by pointer so that its address stays the same when the vector grows or drops entries;
    // an ItemsView keeps that address.
    std::unique_ptr<AccessibleItemsSource> source;
};
std::vector<Registered> &registry() {
    static std::vector<Registered> controls;
    return controls;
}

const AccessibleItemsSource *sourceOf(QObject *object) {
    // The null test keeps the entry of a destroyed control from matching a null object.
    for (const Registered &r : registry())
        if (r.control && r.control.data() == object)
            return r.source.get();
    return nullptr;
}

// Null leaves the object to Qt's other factories. The cast holds because sourceOf matches just the
// widgets that were registered.
QAccessibleInterface *makeInterface(const QString &, QObject *object) {
    if (const AccessibleItemsSource *source = sourceOf(object))
        return new ItemsView(static_cast<QWidget *>(object), source);
    return nullptr;
}

QAccessibleInterface *childOf(QWidget *control, int item) {
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(control);
    // ItemsView::child gives null for a position outside the list, so callers must expect null.
    return view ? view->child(item) : nullptr;
}

} // namespace

void installAccessibleFactory() {
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(makeInterface);
    installed = true;
}

void setAccessibleItems(QWidget *control, AccessibleItemsSource source) {
    auto &controls = registry();
    // Entries of destroyed controls are cleared out here, at the next registration, and their
    // sources are freed with them.
    std::erase_if(controls, [](const Registered &r) { return !r.control; });
    for (Registered &r : controls)
        if (r.control == control) {
            *r.source = std::move(source); // an interface made already keeps its pointer
            return;
        }
    controls.push_back({control, std::make_unique<AccessibleItemsSource>(std::move(source))});
}

void announceItemFocus(QWidget *control, int item) {
    // The event goes to the item, not the control; with no such item nothing is sent.
    if (QAccessibleInterface *child = childOf(control, item)) {
        QAccessibleEvent event(child, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

void announceItemsChanged(QWidget *control) {
    // Sent on the control as a whole; readers then ask for the children afresh through childCount
    // and child.
    QAccessibleEvent event(control, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
}

void announceSelectionChanged(QWidget *control) {
    // One event for the whole control, however many items joined or left the selection.
    QAccessibleEvent event(control, QAccessible::SelectionWithin);
    QAccessible::updateAccessibility(&event);
}

} // namespace app
