#pragma once

#include "edit/editor_state.h"
#include "model/scheme.h"
#include "model/scheme_location.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/picture.h"
#include "platform/window_system.h"
#include "render/image_failures.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace app {

using edit::MouseButton;

enum class DragState { Enter, Leave, Move };

// The application's title: the window caption and the title of its message boxes.
inline constexpr const char *AppTitle = "Тарвил";

inline constexpr int PaletteWidth = 193;
inline constexpr int PaletteHeight = 481;

// The editor: the scheme it holds, the editor state and the event handlers of the window,
// under their documented names. It knows the window only through the WindowSystem, so every
// handler runs headless in a test exactly as in the window.
class TForm1 : public edit::EditorState {
public:
    explicit TForm1(platform::WindowSystem &windowSystem);

    model::Scheme scheme;
    model::SchemeLocation schemeLocation; // SchemePath and SchemeName
    model::Library library;

    // Start-up: reset the state, create the image object, read the library, paint.
    void FormActivate();

    void BitBtn1Click(); // "New"
    void BitBtn2Click(); // "Open"
    void BitBtn3Click(); // "Save"
    void BitBtn4Click(); // "Save as"
    void BitBtn5Click(); // "Move"
    void BitBtn6Click(); // "Add"
    void Delete1Click(); // "delete"
    void N6Click();      // the popup menu's "удалить"
    void N4Click();      // "View Grid": its check mark was switched
    void n1Click() {}
    void PopupMenu1Popup() {}

    void Image2MouseDown(MouseButton Button, std::int32_t X, std::int32_t Y);
    void Image2MouseMove(std::int32_t X, std::int32_t Y);
    void Image2MouseUp(MouseButton Button, std::int32_t X, std::int32_t Y);
    void Image2Click() {}
    // Whether the canvas accepts a drag; only the editor's own drags reach it.
    bool Image2DragOver(std::int32_t X, std::int32_t Y, DragState State);
    void Image2DragDrop(std::int32_t X, std::int32_t Y);

    void Image1DragOver(std::int32_t X, std::int32_t Y, DragState State);
    void ScrollBar1Change(int Position);

    void ReadLibrary();
    void DrawScheme();
    void DrawLink(std::uint8_t Kind, std::int32_t SourceX, std::int32_t SourceY,
                  std::int32_t TargetX, std::int32_t TargetY, std::int32_t MidCoord,
                  std::int32_t StartOffset, std::int32_t EndOffset);
    void DrawPalette();
    bool HitLink(std::int32_t X, std::int32_t Y, std::uint8_t j);
    void DrawRubberBand(std::int32_t SourceX, std::int32_t SourceY, std::int32_t X, std::int32_t Y);

    // Runs one event handler. A run-time error, or any other exception such as memory running
    // out, ends it: the mouse capture is released and the message is shown in the error box;
    // the state the handler reached stays.
    void dispatch(const std::function<void()> &handler);
    void reportError(const std::string &message);

    platform::Bitmap &Image1() { return paletteBitmap_; }
    platform::Bitmap &Image2() { return canvasBitmap_; }
    platform::Canvas &Image2Canvas() { return canvasCanvas_; }
    platform::WindowSystem &windowSystem() { return windowSystem_; }

    // The one image object; every picture is loaded into it just before it is drawn.
    std::unique_ptr<platform::Picture> Picture;

private:
    void showReports(const render::Reports &reports);

    platform::WindowSystem &windowSystem_;
    render::ImageFailures imageFailures_;
    platform::Bitmap paletteBitmap_;
    platform::Bitmap canvasBitmap_;
    platform::Canvas paletteCanvas_{paletteBitmap_};
    platform::Canvas canvasCanvas_{canvasBitmap_};
};

} // namespace app
