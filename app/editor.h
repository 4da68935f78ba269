#pragma once

#include "edit/canvas_mouse.h"
#include "edit/edit_context.h"
#include "edit/editor_state.h"
#include "edit/history.h"
#include "edit/pointer_shape.h"
#include "model/document.h"
#include "model/geometry.h"
#include "model/scheme.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/picture.h"
#include "platform/window_system.h"
#include "render/image_failures.h"
#include "render/scheme_export.h"

#include <QRegion>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace app {

class RecoveryWriter;
struct RecoveryNote;

using edit::MouseButton;

enum class DragState { Enter, Leave, Move };

// What a handler drew, in each bitmap's own pixels: the window shows just these parts again.
struct Changes {
    QRegion canvas;
    QRegion palette;
};

// The application's title: the window caption and the title of its message boxes.
inline constexpr const char *AppTitle = "Тарвил";

// The filters of the export dialog, in the order of the formats: PNG, SVG, PDF.
QStringList exportFilters();

// The editor: the document, the element library, the editor state and the two bitmaps the
// window shows, and a handler for each of the window's events. It knows the window only
// through the WindowSystem and the change listener, so every handler runs headless in a test
// exactly as in the window. Every handler runs through the error-box dispatcher.
class Editor {
public:
    explicit Editor(platform::WindowSystem &windowSystem);
    ~Editor();
    Editor(const Editor &) = delete;
    Editor &operator=(const Editor &) = delete;

    // Called after every handler with the parts of the canvas and the palette it drew on;
    // the document may have changed too.
    void setChangeListener(std::function<void(const Changes &)> listener);

    // Called after each successful Open, Save and Save as with the elements file's absolute
    // name.
    void setStoredListener(std::function<void(const QString &)> listener);

    // Start-up: reset the state, create the image object, read the library, paint.
    void startUp();

    void newScheme();
    void openScheme();
    // Open of the pair of a file named without the dialog: on the command line, dropped, or
    // chosen among the recent schemes.
    void openSchemeFile(const QString &chosen);
    void saveScheme();
    void saveSchemeAs();
    // Quit: the window closes, after the question when the scheme is modified.
    void quit();
    // Writes the scheme as a PNG, SVG or PDF file chosen in the export dialog, whole or not
    // at all; the scheme and the canvas stay as they are.
    void exportScheme();
    // Prints the scheme on one page as the PDF export draws it, through the print dialog or
    // the print preview.
    void printScheme(bool preview = false);
    void print() { printScheme(false); }
    void printPreview() { printScheme(true); }
    void chooseMoveMode();
    void chooseAddMode();
    // After the question, deletes what the last press on the canvas reached.
    void deleteSelection();
    // The check mark of "View Grid" was switched.
    void gridChanged();

    void canvasPressed(MouseButton button, model::Point at);
    void canvasMoved(model::Point at);
    void canvasReleased(MouseButton button, model::Point at);
    // Whether the canvas accepts a drag; only the editor's own drags reach it.
    bool canvasDragOver(model::Point at, DragState state);
    void canvasDropped(model::Point at);
    void paletteDragOver(model::Point at, DragState state);
    void paletteScrolled(int position);
    // Moves the palette's scroll bar so that the palette moves by a number of entries, negative
    // upwards, through the scroll bar's own mapping.
    void scrollPaletteBy(int entries);
    // A page is the cells the palette shows.
    void palettePageUp();
    void palettePageDown();
    // The palette control's new height: the bitmap takes it and is painted again.
    void paletteResized(int height);
    // The cells the palette shows at its height, sixteen at its own.
    int paletteCells() const;
    // The scroll-bar position that shows PaletteTop; none when the library fits the palette
    // and there is nothing to scroll.
    std::optional<int> palettePosition() const;
    // The tooltip of the palette cell under a point: the caption and the picture's file name.
    QString paletteToolTip(model::Point at) const;
    // Ends the gesture in progress on the canvas with no change, its feedback erased.
    void cancelGesture();

    // What the canvas pointer shows at a point: the mode and what a press there would grab.
    edit::PointerShape pointerShape(model::Point at) const;
    // What the last file command did, for the status bar; empty after a failure.
    const QString &lastResult() const { return lastResult_; }

    // Undo and redo: the gesture in progress is cancelled first; the tables become the
    // history's copy byte for byte and the canvas is repainted. Mode, the palette position
    // and the location stay. Nothing happens when there is no step to take.
    void undo();
    void redo();
    bool canUndo() const { return history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }
    // "Undo move", "Redo link", …; plain "Undo" and "Redo" when there is no step.
    QString undoText() const;
    QString redoText() const;

    // The history stands elsewhere than where the last successful Save, Save as or Open
    // left it.
    bool isModified() const { return !history_.atSaved(); }
    // The elements file's name without its folder ("AMP.ob", "ob"); empty until an Open or
    // Save as has set a location.
    QString documentName() const;
    // "Тарвил", or "Тарвил — NAME[*]" once there is a location.
    QString windowTitle() const;
    // Counts every change of the tables and of the saved mark.
    std::uint64_t revision() const { return history_.revision(); }

    // Keeps a recovery copy of a modified scheme in the folder, named for the process,
    // written off this thread after every change; none while the scheme is unmodified.
    void enableRecovery(const QString &folder, std::int64_t pid);
    // Start-up, after the library and the first paint: offers each recovery left by a process
    // no longer running. Yes restores it as a modified scheme with its location; No, or a
    // damaged pair (with the usual Open errors), removes it.
    void offerRecovery();
    // Waits until the recovery copy on disk is up to date.
    void flushRecovery();

    // The window is to close: while modified the user is asked whether to save first. True
    // when it may close: nothing to save, saved, or discarded.
    bool closeRequested();

    // Puts a whole scheme in place of the current one and repaints the canvas.
    void replaceScheme(const model::Scheme &scheme);

    // Runs one handler. A run-time error, or any other failure, ends it: the mouse capture is
    // released and the message is shown in the error box; the state the handler reached
    // stays. The change listener runs afterwards, with what was drawn since it last ran.
    void dispatch(const std::function<void()> &handler);

    const model::Document &document() const { return document_; }
    const model::Scheme &scheme() const { return document_.scheme; }
    const model::SchemeLocation &location() const { return document_.location; }
    const model::Library &library() const { return library_; }
    const edit::EditorState &state() const { return state_; }
    // A gesture of a left press on the canvas is in progress.
    bool Tracking() const { return mouse_.Tracking(); }
    const platform::Bitmap &canvas() const { return canvasBitmap_; }
    const platform::Bitmap &palette() const { return paletteBitmap_; }
    const platform::Pen &canvasPen() const { return canvasPainter_.pen; }

private:
    friend class EditorProbe; // the tests' way to set up a state directly

    void ReadLibrary();
    void DrawScheme();
    void DrawPalette();
    void openFile(const QString &chosen);
    void saveAs(const QString &chosen);
    // After a successful Save or Save as: the saved mark, the result, the recent schemes.
    void saved();
    QString elementsFilePath() const;
    QString elementsFileName() const;
    void stored();
    QString suggestedExportName(render::ExportFormat format) const;
    QString drawingTitle() const;
    void reportError(const std::string &message);
    // Runs a command's change of the tables as one step of this kind, kept when it changed a
    // byte, failed or not. A gesture in progress is dropped first.
    void changeTables(edit::StepKind kind, const std::function<void()> &change);
    void moveInHistory(bool back);
    // The question before closing or opening while modified; true when the caller may go on.
    bool settleChanges();
    // Save, or Save as's dialog when there is no location; true when the scheme was saved.
    bool saveForQuestion();
    void markSaved();
    // After every handler: a changed document goes to the recovery writer.
    void keepRecovery();
    bool offerOne(const RecoveryNote &note);
    void showReports(const render::Reports &reports);

    platform::WindowSystem &windowSystem_;
    std::function<void(const Changes &)> changed_;
    std::function<void(const QString &)> stored_;
    QString lastResult_;
    model::Document document_;
    model::Library library_;
    edit::EditorState state_;
    edit::History history_;
    QString recoveryFolder_;
    std::unique_ptr<RecoveryWriter> recovery_;
    std::uint64_t recoveredRevision_ = 0;
    render::ImageFailures imageFailures_;
    // The format and scale of the last export, offered again by the next one.
    struct {
        render::ExportFormat format = render::ExportFormat::Png;
        int scale = 1;
    } lastExport_;
    // The one image object; every picture is loaded into it just before it is drawn.
    std::unique_ptr<platform::Picture> Picture;
    platform::Bitmap paletteBitmap_;
    platform::Bitmap canvasBitmap_;
    platform::Canvas palettePainter_{paletteBitmap_};
    platform::Canvas canvasPainter_{canvasBitmap_};
    // What the editing operations work on: all of the above, for the editor's whole life.
    edit::EditContext editing_{state_,         document_.scheme, history_,
                               canvasPainter_, windowSystem_,    [this] { DrawScheme(); }};
    edit::CanvasMouse mouse_{editing_};
};

} // namespace app
