// The main window's keyboard: the palette's focus cell and placing, the canvas's focus through
// its items, linking and re-routing from the keyboard, the popup for the selection, and what
// screen readers are told of the palette and the canvas.
#include "app/main_window.h"

#include "app/accessible_views.h"
#include "app/canvas_view.h"
#include "app/image_control.h"
#include "app/theme_colours.h"
#include "render/palette_painter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>

namespace app {

namespace {

// The keypad flag is masked off because Qt sets it for keys on the numeric pad, so an arrow there
// moves the focus cell too. With Shift, Ctrl, Alt or Meta held there is no move, and the key is
// left to others.
std::optional<PaletteKey> paletteKeyOf(const QKeyEvent &key) {
    if (key.modifiers() & ~Qt::KeypadModifier)
        return std::nullopt;
    switch (key.key()) {
    case Qt::Key_Left:
        return PaletteKey::Left;
    case Qt::Key_Right:
        return PaletteKey::Right;
    case Qt::Key_Up:
        return PaletteKey::Up;
    case Qt::Key_Down:
        return PaletteKey::Down;
    case Qt::Key_PageUp:
        return PaletteKey::PageUp;
    case Qt::Key_PageDown:
        return PaletteKey::PageDown;
    case Qt::Key_Home:
        return PaletteKey::Home;
    case Qt::Key_End:
        return PaletteKey::End;
    default:
        return std::nullopt;
    }
}

// Qt has two codes for the Enter keys: Key_Return for the main one and Key_Enter for the one on
// the keypad.
bool isPlaceKey(const QKeyEvent &key) {
    return (key.modifiers() & ~Qt::KeypadModifier) == 0 &&
           (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter ||
            key.key() == Qt::Key_Space);
}

// Unlike isPlaceKey this ignores modifiers, so Ctrl+Enter also finishes a link being made.
bool isEnter(const QKeyEvent &key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

// Alt+arrow: the step across a link's middle segment.
std::optional<QPoint> rerouteStep(const QKeyEvent &key) {
    // Alt must be the only modifier: Alt+Shift+Left gives no step. The steps are one unit long,
    // with y growing downwards.
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier)
        return std::nullopt;
    switch (key.key()) {
    case Qt::Key_Left:
        return QPoint(-1, 0);
    case Qt::Key_Right:
        return QPoint(1, 0);
    case Qt::Key_Up:
        return QPoint(0, -1);
    case Qt::Key_Down:
        return QPoint(0, 1);
    default:
        return std::nullopt;
    }
}

// Ctrl+Tab and Ctrl+Shift+Tab move the canvas's focus and keep the selection.
std::optional<bool> focusKeepingSelection(const QKeyEvent &key) {
    // The answer is the direction, true for forward and false for back; nullopt means another key.
    // Callers must test has_value(), as false is a valid answer.
    Qt::KeyboardModifiers held = key.modifiers() & ~Qt::KeypadModifier;
    if (key.key() == Qt::Key_Tab && held == Qt::ControlModifier)
        return true;
    // Qt usually reports Shift+Tab as Key_Backtab, but it can arrive as Key_Tab with Shift held,
    // so both are taken.
    if ((key.key() == Qt::Key_Backtab || key.key() == Qt::Key_Tab) &&
        held == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    return std::nullopt;
}

bool opensPopup(const QKeyEvent &key) {
    // Shift must be held for F10 here, since F10 alone is the shortcut to the menu bar set in
    // wireKeyboard.
    return key.key() == Qt::Key_Menu ||
           (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier);
}

// x2 and y2 lie one past the box, so the differences are its width and height: x1 = 10 and x2 = 42
// give a width of 32, whose last column is 41.
QRect toQRect(const model::Rect &box) {
    return QRect(box.x1, box.y1, box.x2 - box.x1, box.y2 - box.y1);
}

// The index among the canvas's accessible items: the elements, then the links.
int itemIndex(const model::Scheme &scheme, const CanvasItem &item) {
    // Item indexes count from 1, accessible ones from 0. With five elements, element 1 is item 0,
    // element 5 is item 4 and link 1 is item 5.
    return item.link ? scheme.ElementCount + item.index - 1 : item.index - 1;
}

} // namespace

void MainWindow::wireKeyboard() {
    palette_->setFocusPolicy(Qt::StrongFocus);
    canvas_->setFocusPolicy(Qt::StrongFocus);
    // The scroll bars take no focus, so Tab does not stop at them and a click on one leaves the
    // focus where it was.
    paletteScrollBar_->setFocusPolicy(Qt::NoFocus);
    for (QScrollBar *bar : canvas_->findChildren<QScrollBar *>())
        bar->setFocusPolicy(Qt::NoFocus);

    // takesKey accepts just the keys for which paletteKey returns true; a key added to one belongs
    // in the other as well.
    palette_->keys.takesKey = [](const QKeyEvent &key) {
        return paletteKeyOf(key).has_value() || isPlaceKey(key);
    };
    palette_->keys.onKey = [this](const QKeyEvent &key) { return paletteKey(key); };
    palette_->keys.onFocusIn = [this](Qt::FocusReason) {
        editor_->dispatch([&] { editor_->palette().focusEntered(); });
    };
    palette_->focusMarks = [this] { return focusCellRing(); };
    palette_->paintOver = [this](QPainter &painter) {
        // The ring is painted only while the palette has the focus, though the focus cell itself
        // is kept when the focus goes elsewhere.
        if (palette_->hasFocus())
            for (const QRect &band : focusCellRing())
                painter.fillRect(band, markColour(palette(), render::PaletteYellow));
    };
    // These are the keys canvasKey handles, and the two must stay in step. Enter and Escape are
    // claimed only while a link is being made, so at other times they stay free for other uses.
    canvas_->keys.takesKey = [this](const QKeyEvent &key) {
        bool linking = editor_->canvas().keyboardLinking();
        return (key.key() == Qt::Key_Space && key.modifiers() == Qt::ShiftModifier) ||
               rerouteStep(key).has_value() || opensPopup(key) ||
               focusKeepingSelection(key).has_value() ||
               (linking && (isEnter(key) || key.key() == Qt::Key_Escape));
    };
    canvas_->keys.onKey = [this](const QKeyEvent &key) { return canvasKey(key); };
    canvas_->keys.onTab = [this](bool forward) { return canvasTab(forward); };
    canvas_->keys.onFocusIn = [this](Qt::FocusReason reason) { canvasFocusIn(reason); };
    // F10 takes the keyboard to the menu bar, on its first menu.
    auto *menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, [this] {
        // first() must not be called on an empty list, so a menu bar without menus leaves the
        // focus alone.
        if (!menuBar()->actions().isEmpty()) {
            menuBar()->setFocus(Qt::ShortcutFocusReason);
            menuBar()->setActiveAction(menuBar()->actions().first());
        }
    });
    describeToScreenReaders();
    // The keyboard starts on the first button, at the start of the reading order.
    findChild<QWidget *>("newButton")->setFocus(Qt::OtherFocusReason);
}

// A ring two pixels wide just outside the focus cell's frame; none when the cell is not shown.
QRegion MainWindow::focusCellRing() const {
    std::optional<model::Rect> box = editor_->palette().focusBox();
    if (!box)
        return {};
    // QRect's corners are both inside it. A box with x1 = 10 and x2 = 42 gives an outer rectangle
    // from 8 to 43; taking 2 off each side leaves 10 to 41, the box itself, which is cut out.
    QRect outer(QPoint(box->x1 - 2, box->y1 - 2), QPoint(box->x2 + 1, box->y2 + 1));
    return QRegion(outer) - QRegion(outer.adjusted(2, 2, -2, -2));
}

bool MainWindow::paletteKey(const QKeyEvent &key) {
    if (std::optional<PaletteKey> move = paletteKeyOf(key)) {
        // The old ring must be read before the move, since afterwards only the new cell is known.
        // Both rings are then repainted, or the old one would stay on the screen.
        QRegion before = focusCellRing();
        editor_->dispatch([&] { editor_->palette().moveFocus(*move); });
        palette_->showChanges(before + focusCellRing());
        return true;
    }
    if (!isPlaceKey(key))
        return false;
    // The result is read straight after dispatch, which therefore has to run the function before
    // it returns. When nothing was placed the palette keeps the focus, but the key still counts as
    // used.
    bool placed = false;
    editor_->dispatch(
        [&] { placed = editor_->canvas().placeFromKeyboard(editor_->palette(), visibleCanvas()); });
    if (placed)
        canvas_->setFocus(Qt::OtherFocusReason);
    return true;
}

bool MainWindow::canvasKey(const QKeyEvent &key) {
    CanvasInput &canvas = editor_->canvas();
    // A link being made comes first: Enter makes it and Escape drops it. Without one, both fall
    // through to the end and are reported as not handled.
    if (canvas.keyboardLinking() && (isEnter(key) || key.key() == Qt::Key_Escape)) {
        editor_->dispatch([&] {
            if (isEnter(key))
                canvas.makeKeyboardLink();
            else
                canvas.cancelKeyboardLink();
        });
        return true;
    }
    if (key.key() == Qt::Key_Space && key.modifiers() == Qt::ShiftModifier) {
        editor_->dispatch([&] { canvas.toggleFocusedItem(); });
        return true;
    }
    if (std::optional<QPoint> step = rerouteStep(key)) {
        editor_->dispatch([&] { canvas.shiftFocusedLink(step->x(), step->y()); });
        return true;
    }
    if (std::optional<bool> forward = focusKeepingSelection(key)) {
        editor_->dispatch([&] { canvas.focusNext(*forward, true); });
        return true;
    }
    if (opensPopup(key)) {
        // The call returns only when the menu has closed, so it is made outside dispatch.
        popupForSelection();
        return true;
    }
    return false;
}

bool MainWindow::canvasTab(bool forward) {
    CanvasInput &canvas = editor_->canvas();
    // While a link is being made Tab chooses its target, and the key counts as used whatever
    // moveLinkTarget finds. Otherwise the caller learns whether the focus moved to another item.
    if (canvas.keyboardLinking()) {
        editor_->dispatch([&] { canvas.moveLinkTarget(forward); });
        return true;
    }
    bool moved = false;
    editor_->dispatch([&] { moved = canvas.focusNext(forward); });
    return moved;
}

// Reached by Tab the canvas focuses its first item, by Shift+Tab its last, unless one is
// focused already; a click focuses what it presses.
void MainWindow::canvasFocusIn(Qt::FocusReason reason) {
    bool tabbed = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
    if (tabbed && !editor_->canvas().focusedItem())
        editor_->dispatch([&] { editor_->canvas().focusNext(reason == Qt::TabFocusReason); });
    else
        showKeyboardFocus();
}

// The popup's items act on the selection; it opens at the focused item, or at the canvas's
// top left corner with nothing focused.
void MainWindow::popupForSelection() {
    QPoint at(8, 8);
    if (std::optional<CanvasItem> item = editor_->canvas().focusedItem()) {
        // The list is built anew in the order itemIndex counts in, so the index fits it. The
        // focused item must exist in the scheme, as the lookup has no bounds check.
        std::vector<AccessibleItem> items =
            canvasItems(editor_->session().scheme(), editor_->palette().library());
        const model::Rect &box = items[itemIndex(editor_->session().scheme(), *item)].box;
        at = canvas_->viewBox(toQRect(box)).center();
    }
    canvasMenu_->exec(canvas_->mapToGlobal(at));
}

model::Rect MainWindow::visibleCanvas() const {
    // The reverse of toQRect: right() and bottom() are the last pixels inside, so 1 is added to
    // get the model's far edges. A width of 640 from 0 has right() 639 and gives x2 = 640.
    QRect shown = canvas_->mapping().canvasBoxIn(QRect(QPoint(), canvas_->viewDevicePixels()));
    return {shown.left(), shown.top(), shown.right() + 1, shown.bottom() + 1};
}

void MainWindow::describeToScreenReaders() {
    installAccessibleFactory();
    AccessibleItemsSource cells;
    cells.actionName = QStringLiteral("place");
    // The library and the top row are read at each call, so the answer follows scrolling without
    // the source being set again.
    cells.items = [this] {
        const Palette &p = editor_->palette();
        return paletteItems(p.library(), p.state().PaletteTop,
                            render::PaletteCells / render::PaletteColumns);
    };
    cells.focusedItem = [this] { return editor_->palette().focusedEntry().value_or(-1); };
    // The palette's boxes are already in the control's own coordinates, while the canvas's go
    // through viewBox.
    cells.toControl = [](const model::Rect &box) { return toQRect(box); };
    cells.activate = [this](int entry) {
        palette_->setFocus(Qt::OtherFocusReason);
        editor_->dispatch([&] {
            Palette &p = editor_->palette();
            // The focus is walked to the entry, right if it lies before it and left if beyond. No
            // focused entry counts as -1, so the walk starts rightwards. A refused move ends the
            // loop, which would otherwise never stop at an edge.
            while (p.focusedEntry().value_or(-1) < entry && p.moveFocus(PaletteKey::Right)) {
            }
            while (p.focusedEntry().value_or(-1) > entry && p.moveFocus(PaletteKey::Left)) {
            }
        });
        // A made-up Return goes through paletteKey, so placing from a screen reader also moves the
        // focus to the canvas. It comes after the dispatch above because paletteKey dispatches for
        // itself.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        paletteKey(enter);
    };
    setAccessibleItems(palette_, cells);

    AccessibleItemsSource items;
    items.role = QAccessible::Graphic;
    items.itemRole = QAccessible::Graphic;
    items.items = [this] {
        return canvasItems(editor_->session().scheme(), editor_->palette().library());
    };
    items.focusedItem = [this] {
        std::optional<CanvasItem> item = editor_->canvas().focusedItem();
        return item ? itemIndex(editor_->session().scheme(), *item) : -1;
    };
    // Undoes itemIndex: with five elements, 4 is element 5 and 5 is link 1.
    items.isSelected = [this](int i) {
        const model::Scheme &scheme = editor_->session().scheme();
        const edit::Selection &selection = editor_->canvas().selection();
        return i < scheme.ElementCount ? selection.hasElement(i + 1)
                                       : selection.hasLink(i - scheme.ElementCount + 1);
    };
    items.toControl = [this](const model::Rect &box) { return canvas_->viewBox(toQRect(box)); };
    setAccessibleItems(canvas_, items);
}

// The texts are translated at the moment of the call, so after a change of language this has to
// run again.
void MainWindow::showAccessibleNames() {
    palette_->setAccessibleName(QCoreApplication::translate("Window", "Palette"));
    palette_->setAccessibleDescription(QCoreApplication::translate(
        "Window", "The pictures of the library: arrows choose one, Enter places it"));
    canvas_->setAccessibleName(QCoreApplication::translate("Window", "Canvas"));
    canvas_->setAccessibleDescription(QCoreApplication::translate(
        "Window", "The scheme: Tab goes through its elements, then its links"));
}

// An item's focus is told after the control's own, which the window system tells as the
// handler ends, so that a screen reader names the control first, then the item.
void MainWindow::showKeyboardFocus() {
    // What has the focus is looked for only in the control that has it.
    std::optional<int> cell;
    // Forgetting the cell when the focus is elsewhere lets the same cell be told again on return;
    // while the focus stays, a cell already told is not repeated.
    if (!palette_->hasFocus())
        toldPaletteFocus_.reset();
    else if (cell = editor_->palette().focusedEntry(); cell && cell != toldPaletteFocus_) {
        toldPaletteFocus_ = cell;
        // A zero timer fires once control is back in the event loop. The index is copied because
        // cell is gone by then, and with palette_ as context the call is dropped if the palette is
        // destroyed.
        QTimer::singleShot(0, palette_, [this, at = *cell] { announceItemFocus(palette_, at); });
    }
    const model::Scheme &scheme = editor_->session().scheme();
    // A changed scheme is told at once and the item's focus only from the timer below, so a reader
    // hears of the new items before an index into them.
    if (editor_->session().revision() != toldRevision_) {
        toldRevision_ = editor_->session().revision();
        announceItemsChanged(canvas_);
    }
    std::optional<CanvasItem> item;
    if (!canvas_->hasFocus())
        toldCanvasFocus_.reset();
    else if (item = editor_->canvas().focusedItem(); item && item != toldCanvasFocus_) {
        toldCanvasFocus_ = item;
        QTimer::singleShot(
            0, canvas_, [this, at = itemIndex(scheme, *item)] { announceItemFocus(canvas_, at); });
    }
    // The keys that choose, make or cancel a link are wired to the canvas alone, so it takes the
    // focus while one is being made.
    if (editor_->canvas().keyboardLinking() && !canvas_->hasFocus())
        canvas_->setFocus(Qt::OtherFocusReason);
}

} // namespace app
