#include "app/editor.h"

#include "app/commands.h"
#include "app/error_box.h"
#include "app/error_explanation.h"
#include "app/recovery.h"
#include "platform/run_error.h"

#include <QScopedValueRollback>

#include <exception>

namespace app {

// A recovery write's new outcome is shown by a handler of its own, as a disk change is: it may
// be a warning, and nothing else need happen for it to appear.
Editor::Editor(EditorWindow window) : window_(window) {
    session_.setRecoveryListener([this] {
        QMetaObject::invokeMethod(
            &threadPosts_,
            [this] {
                if (running_ == 0)
                    dispatch([] {});
            },
            Qt::QueuedConnection);
    });
}

Editor::~Editor() = default;

void Editor::setChangeListener(std::function<void(const Changes &)> listener) {
    changed_ = std::move(listener);
}

void Editor::dispatch(const std::function<void()> &handler) {
    ++running_;
    runGuarded(handler);
    if (running_ == 1 && session_.diskCheckDue() && !canvas_.Tracking())
        runGuarded([this] { session_.checkDisk(); });
    --running_;
    clearErrorScene();
    session_.keepRecovery();
    session_.keepWatching();
    Changes changes{canvas_.takeChanges(), palette_.takeChanges()};
    if (changed_)
        changed_(changes);
    session_.showLeftOut();
}

void Editor::runGuarded(const std::function<void()> &handler) {
    try {
        handler();
    } catch (const platform::RunError &error) {
        // Our own errors, reported from their message alone: the look at an exception's
        // dynamic type below needs a free file descriptor under the sanitizers, and a handler
        // that failed for too many open files leaves none.
        showErrorBox(window_.dialogs, error.what());
    } catch (const std::exception &error) {
        // Not raised by our own checks, but no failure may end the program with the scheme
        // unsaved.
        showErrorBox(window_.dialogs, platform::exceptionMessage(error));
    }
}

void Editor::watchDisk() {
    session_.watchForChanges([this] { diskChanged(); });
}

// A change found while a handler runs, or during a drag, waits for the end of that handler or
// of the drag.
void Editor::diskChanged() {
    session_.noteDiskChange();
    if (running_ == 0)
        dispatch([] {});
}

void Editor::run(const char *name) {
    const Command &c = command(name);
    dispatch([&] { c.run(*this); });
}

void Editor::startUp() {
    dispatch([this] {
        palette_.reset();
        session_.reset();
        canvas_.setMode(edit::Mode::Move);
        image_.image = std::make_unique<platform::Picture>();
        palette_.ReadLibrary();
        palette_.DrawPalette();
        canvas_.DrawScheme();
    });
}

void Editor::offerRecovery() {
    for (const RecoveryNote &note : session_.abandonedRecoveries()) {
        bool restored = false;
        dispatch([&] { restored = session_.offerRecovery(note); });
        if (restored)
            return;
    }
}

void Editor::openSchemeFile(const QString &chosen) {
    dispatch([&] { session_.openSchemeFile(chosen); });
}

// The window's close asks again unless Quit has just asked.
void Editor::quit() {
    if (!session_.settleChanges())
        return;
    QScopedValueRollback<bool> quitting(quitting_, true);
    window_.controls.closeWindow();
}

bool Editor::closeRequested() {
    bool mayClose = quitting_;
    if (!mayClose)
        dispatch([&] { mayClose = session_.settleChanges(); });
    if (mayClose)
        session_.closed();
    return mayClose;
}

void Editor::canvasPressed(MouseButton button, model::Point at, bool adding) {
    dispatch([&] { canvas_.press(button, at, adding); });
}

// A move with no gesture is the commonest event of all and changes nothing but the pointer's
// place; what else may need showing (a drawing, a warning) has its own handler run for it.
bool Editor::canvasMoved(model::Point at) {
    const bool hover =
        running_ == 0 && !canvas_.Tracking() && !canvas_.changed() && !palette_.changed();
    if (hover)
        canvas_.move(at);
    else
        dispatch([&] { canvas_.move(at); });
    return hover;
}

void Editor::canvasReleased(MouseButton, model::Point at) {
    dispatch([&] { canvas_.release(at); });
}

bool Editor::canvasDragOver(model::Point, DragState) {
    return true;
}

void Editor::canvasDropped(model::Point at) {
    dispatch([&] { canvas_.place(palette_, at); });
}

void Editor::paletteDragOver(model::Point at, DragState state) {
    dispatch([&] { palette_.dragOver(at, state); });
}

void Editor::paletteScrolled(int position) {
    dispatch([&] { palette_.scrolled(position); });
}

} // namespace app
