#pragma once

#include <QRegion>

#include <functional>

class QEvent;
class QKeyEvent;
class QPainter;
class QWidget;

namespace app {

// The keyboard of a control that shows items (the palette, the canvas): the keys it takes
// itself, before the window's shortcuts, what it does with them, Tab among its own items, and
// its focus frame. The control passes its events through these.
struct ControlKeys {
    // Whether the control takes a key itself; what it does with it (true when handled).
    std::function<bool(const QKeyEvent &)> takesKey;
    std::function<bool(const QKeyEvent &)> onKey;
    // Tab and Shift+Tab: true while they move among the control's items, false to move on.
    std::function<bool(bool forward)> onTab;
    std::function<void(Qt::FocusReason)> onFocusIn;

    // A shortcut override for a key the control takes: accepted, so that it comes as a key
    // press. True when the event is done with.
    bool overrideShortcut(QEvent *event) const;
    bool keyPressed(QKeyEvent *event) const;
    bool tabbed(const QWidget &control, bool forward) const;
};

// The focus frame: two pixels of the highlight colour along the control's edge and a dashed
// line of the highlighted text's colour inside them, so that it shows on white, on the
// palette's yellow and in any theme. Painted with the painter's units the control's own.
void paintFocusFrame(QPainter &painter, const QWidget &control);
// The pixels of the frame, to be shown again when the focus comes or goes.
QRegion focusFrameRegion(const QWidget &control);
// Whether a repaint of the control's pixels, within it, reaches its focus frame.
bool reachesFocusFrame(const QWidget &control, const QRegion &repainted);

} // namespace app
