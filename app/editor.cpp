#include "app/editor.h"

#include "app/recovery.h"
#include "model/library_file.h"
#include "platform/run_error.h"
#include "render/palette_painter.h"
#include "render/scheme_painter.h"

#include <exception>

namespace app {

Editor::Editor(platform::WindowSystem &windowSystem)
    : windowSystem_(windowSystem), Picture(std::make_unique<platform::Picture>()),
      paletteBitmap_(model::PaletteWidth, model::PaletteHeight),
      canvasBitmap_(model::CanvasWidth, model::CanvasHeight) {}

Editor::~Editor() = default;

void Editor::setChangeListener(std::function<void(const Changes &)> listener) {
    changed_ = std::move(listener);
}

void Editor::setStoredListener(std::function<void(const QString &)> listener) {
    stored_ = std::move(listener);
}

edit::PointerShape Editor::pointerShape(model::Point at) const {
    return edit::pointerShape(state_, document_.scheme, at);
}

void Editor::startUp() {
    dispatch([this] {
        state_.DragIndex = -1;
        document_.clear();
        state_.Mode = edit::Mode::Move;
        Picture = std::make_unique<platform::Picture>();
        history_.reset(document_.scheme);
        ReadLibrary();
        DrawPalette();
        DrawScheme();
    });
}

void Editor::quit() {
    dispatch([this] { windowSystem_.closeWindow(); });
}

void Editor::chooseMoveMode() {
    dispatch([this] { state_.Mode = edit::Mode::Move; });
}

void Editor::chooseAddMode() {
    dispatch([this] { state_.Mode = edit::Mode::Add; });
}

void Editor::gridChanged() {
    dispatch([this] { DrawScheme(); });
}

void Editor::replaceScheme(const model::Scheme &scheme) {
    dispatch([&] {
        document_.scheme = scheme;
        DrawScheme();
    });
}

// The library file is looked up in the working directory at start-up.
void Editor::ReadLibrary() {
    model::readLibraryFile(model::LibraryFileName, library_);
}

void Editor::DrawScheme() {
    render::Reports reports;
    render::DrawScheme(canvasPainter_, document_.scheme, {windowSystem_.gridChecked()}, *Picture,
                       imageFailures_, reports);
    showReports(reports);
}

void Editor::DrawPalette() {
    render::Reports reports;
    render::DrawPalette(palettePainter_, library_, state_.PaletteTop, *Picture, imageFailures_,
                        reports);
    showReports(reports);
}

void Editor::dispatch(const std::function<void()> &handler) {
    try {
        handler();
    } catch (const platform::RunError &error) {
        // Our own errors, reported from their message alone: the look at an exception's
        // dynamic type below needs a free file descriptor under the sanitizers, and a handler
        // that failed for too many open files leaves none.
        reportError(error.what());
    } catch (const std::exception &error) {
        // Not raised by our own checks, but no failure may end the program with the scheme
        // unsaved.
        reportError(platform::exceptionMessage(error));
    }
    keepRecovery();
    Changes changes{canvasPainter_.takeChanges(), palettePainter_.takeChanges()};
    if (changed_)
        changed_(changes);
}

void Editor::reportError(const std::string &message) {
    windowSystem_.releaseMouseCapture();
    windowSystem_.showError(QString::fromStdString(platform::errorBoxText(message)));
}

void Editor::showReports(const render::Reports &reports) {
    for (const std::string &message : reports)
        reportError(message);
}

} // namespace app
