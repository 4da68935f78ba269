// The selection as the window shows it: the overlay over the canvas, the status strip and the
// commands that need something selected.
#include "app/main_window.h"

#include "app/canvas_view.h"
#include "app/command_actions.h"
#include "app/status_strip.h"

#include <QAction>

namespace app {

namespace {

// How many selected elements each command needs; 0 for those that need just something selected.
struct Needs {
    const char *command;
    int elements;
};

constexpr Needs SelectionNeeds[] = {
    {"deleteSelectionAction", 0}, {"cutAction", 1},         {"copyAction", 1},
    {"duplicateAction", 1},       {"nudgeLeftAction", 1},   {"nudgeRightAction", 1},
    {"nudgeUpAction", 1},         {"nudgeDownAction", 1},   {"alignLeftAction", 2},
    {"alignCentreAction", 2},     {"alignRightAction", 2},  {"alignTopAction", 2},
    {"alignMiddleAction", 2},     {"alignBottomAction", 2}, {"distributeAcrossAction", 3},
    {"distributeDownAction", 3},
};

bool sameMarks(const Overlay &a, const Overlay &b) {
    return a.band == b.band && a.marks == b.marks;
}

} // namespace

QRegion MainWindow::takeOverlay() {
    Overlay overlay = editor_->canvas().overlay();
    if (sameMarks(overlay, shownOverlay_))
        return {};
    QRegion changed = overlayChange(shownOverlay_, overlay);
    shownOverlay_ = std::move(overlay);
    return changed;
}

void MainWindow::showSelection() {
    const edit::Selection &selection = editor_->canvas().selection();
    if (shownSelection_ == selection)
        return;
    shownSelection_ = selection;
    for (const Needs &n : SelectionNeeds) {
        bool enabled =
            n.elements == 0 ? !selection.empty() : selection.elementCount() >= n.elements;
        commands_->action(n.command)->setEnabled(enabled);
    }
    status_->showSelection(selection);
}

} // namespace app
