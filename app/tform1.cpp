/*
 * Each handler changes the editor's state, repaints, or does both, and the drawing itself is left
 * to the render functions. They paint on the canvas bitmap and add their messages to a list, shown
 * only after the drawing has returned. Exceptions from a handler run through dispatch end in the
 * same error box.
 */
#include "app/tform1.h"

#include "platform/code_page.h"
#include "platform/run_error.h"
#include "render/scheme_painter.h"

namespace app {

// The canvases bind to these bitmaps in the class's own initialisers, so the bitmaps must stay
// declared before them.
TForm1::TForm1(platform::WindowSystem &windowSystem)
    : windowSystem_(windowSystem), paletteBitmap_(PaletteWidth, PaletteHeight),
      canvasBitmap_(render::CanvasWidth, render::CanvasHeight) {
    // DrawScheme dereferences Picture unchecked, so even a paint before FormActivate finds an
    // object.
    Picture = std::make_unique<platform::Picture>();
}

void TForm1::FormActivate() {
    DragIndex = -1;
    scheme.ElementCount = 0;
    scheme.LinkCount = 0;
    Mode = edit::ModeMove;
    Picture = std::make_unique<platform::Picture>();
    ReadLibrary();
    DrawPalette();
    DrawScheme();
}

void TForm1::BitBtn5Click() {
    Mode = edit::ModeMove;
}

void TForm1::BitBtn6Click() {
    Mode = edit::ModeAdd;
}

void TForm1::N4Click() {
    DrawScheme();
}

void TForm1::DrawScheme() {
    render::Reports reports;
    render::DrawScheme(canvasCanvas_, scheme, {windowSystem_.gridChecked()}, *Picture,
                       imageFailures_, reports);
    showReports(reports);
}

void TForm1::DrawLink(std::uint8_t Kind, std::int32_t SourceX, std::int32_t SourceY,
                      std::int32_t TargetX, std::int32_t TargetY, std::int32_t MidCoord,
                      std::int32_t StartOffset, std::int32_t EndOffset) {
    render::DrawLink(canvasCanvas_, Kind, SourceX, SourceY, TargetX, TargetY, MidCoord, StartOffset,
                     EndOffset);
}

// An exception not derived from std::exception is not caught here and passes on to the caller.
void TForm1::dispatch(const std::function<void()> &handler) {
    try {
        handler();
    } catch (const platform::RunError &error) {
        reportError(error.what());
    } catch (const std::exception &error) {
        reportError(platform::exceptionMessage(error));
    }
}

void TForm1::reportError(const std::string &message) {
    windowSystem_.releaseMouseCapture();
    windowSystem_.showError(QString::fromStdString(platform::errorBoxText(message)));
}

void TForm1::showReports(const render::Reports &reports) {
    for (const std::string &message : reports)
        reportError(message);
}

} // namespace app
