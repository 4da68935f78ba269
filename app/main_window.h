#pragma once

#include "app/commands.h"
#include "app/editor.h"
#include "app/selection_overlay.h"
#include "app/window_layout.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

class QAction;
class QCloseEvent;
class QKeyEvent;
class QMenu;
class QPixmap;
class QPushButton;
class QScrollBar;
class QToolButton;

namespace app {

class CanvasView;
class CommandActions;
class ImageControl;
class RecentSchemesMenu;
class StatusStrip;

// The main window "Тарвил": builds the controls at their places and forwards each of their
// events to the handler of the editor through its error-box dispatcher. It is also the
// editor's dialogs and boxes and the view of its controls.
class MainWindow : public QMainWindow,
                   public platform::Dialogs,
                   public edit::CanvasControls,
                   public WindowControls {
public:
    MainWindow();
    ~MainWindow() override;

    Editor &editor() { return *editor_; }

    std::optional<QString> openFileName(const QString &folder) override;
    std::optional<QString> saveFileName(const QString &folder) override;
    bool confirm(const QString &question) override;
    platform::SaveChoice askSaveChanges(const QString &question) override;
    platform::OverwriteChoice askOverwrite(const QString &question) override;
    platform::RestoreChoice askRestore(const QString &question) override;
    void showMessage(const QString &text) override;
    void showError(const QString &text, const QString &explanation) override;
    bool showErrorOffering(const QString &text, const QString &explanation,
                           const QString &offer) override;
    void showDetails(const QString &text, const QString &details) override;
    void releaseMouseCapture() override;
    std::optional<platform::ExportChoice>
    exportFileName(const QString &suggested, const QStringList &filters,
                   const platform::ExportChoice &initial) override;
    bool print(const QString &title, const QString &fileName,
               const platform::PagePainter &paintPage, bool preview) override;
    void setSaveEnabled(bool enabled) override;
    void setPopupArmed(bool armed) override;
    bool gridChecked() const override;
    void setPalettePosition(int position) override;
    void closeWindow() override;

    // Runs the start-up sequence, once per run.
    void startUp();
    // After the start-up sequence, opens the pair of this file as Open does.
    void openAtStartUp(const QString &file) { startFile_ = file; }
    // Shows a result in the status strip once the window has started, before the file.
    void tellAtStartUp(const QString &result) { startResult_ = result; }

protected:
    bool event(QEvent *event) override;
    // The language changed: every text is shown again in the new one.
    void changeEvent(QEvent *event) override;
    // While modified, asks whether to save first; stays open on Cancel or a failed save.
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // The window manager tells the frame's size late: once it is known, the window is fitted to
    // the screen again.
    void moveEvent(QMoveEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // A pair's file dropped from a file manager, anywhere on the window, opens it; a drag that
    // the canvas or the palette refuses comes here.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void buildControls(QWidget *client);
    void buildButtons(QWidget *client);
    void buildMenus();
    void showTexts();
    // The texts of the window's controls and menus, its commands' texts aside.
    void showControlTexts();
    // The commands of the window's own: the canvas view's zoom, the preferences and the help.
    void runWindowCommand(const char *name);
    void zoomIn();
    void zoomOut();
    void showActualSize();
    void fitCanvas();
    void showEarlierVersions();
    void showPreferences();
    void showManual();
    void showShortcuts();
    void showAbout();
    // The title, the modified mark and the Undo and Redo items, after every handler.
    void showDocument();
    void wireCanvas();
    void showChanges(const Changes &changes);
    // The selection in the status strip and in which commands are enabled
    // (main_window_selection.cpp); only what changed is shown again.
    void showSelection();
    // Takes the marks over the canvas as they are now; the canvas pixels they changed.
    QRegion takeOverlay();
    void showZoom();
    // The window's place: the one remembered, restored where a screen still shows it; the
    // least size the screen allows; kept on the screen.
    void restorePlace();
    void keepPlace();
    void fitScreen();
    void keepOnScreen();
    QSize frameSize() const;
    bool frameKnown() const;
    void awaitFrame();
    // The canvas view, the palette and the status strip take the client area's size.
    void placeGrowingControls();
    void showPaletteScrollRange(bool withPosition);
    void pointerLeft();
    void showPointerShape();
    void wirePalette();
    // The keyboard on the palette and the canvas, and what screen readers read of them
    // (main_window_keyboard.cpp).
    void wireKeyboard();
    bool paletteKey(const QKeyEvent &key);
    QRegion focusCellRing() const;
    bool canvasKey(const QKeyEvent &key);
    void canvasFocusIn(Qt::FocusReason reason);
    bool canvasTab(bool forward);
    void popupForSelection();
    // The part of the canvas shown in the window, in its own pixels.
    model::Rect visibleCanvas() const;
    void describeToScreenReaders();
    void showAccessibleNames();
    // After each handler: the keyboard's focus shown and told to screen readers.
    void showKeyboardFocus();
    void startPaletteDrag(QPoint pressPoint);
    QPixmap pickedPicture() const;

    std::unique_ptr<Editor> editor_;
    std::unique_ptr<CommandActions> commands_;
    bool started_ = false;
    bool shownBefore_ = false;
    // The window was last fitted to the screen with its frame known: later moves, such as a
    // maximised window's return, leave its size to the window manager.
    bool fittedToFrame_ = false;
    std::optional<QString> startFile_;
    QString startResult_;
    // The editor's revision of the document that the title and the history's items show.
    std::uint64_t shownRevision_ = 0;
    bool popupArmed_ = false;
    // What the canvas shows over its bitmap, and the selection the commands were last set for.
    Overlay shownOverlay_;
    std::optional<edit::Selection> shownSelection_;
    // A palette drag has started and the window system has not yet sent its own first
    // enter into the palette, which picks nothing: the press has picked.
    bool pressEnterPending_ = false;
    // Wheel turns not yet a whole notch, in eighths of a degree.
    int wheelRest_ = 0;
    // The palette's scroll bar is being moved by a handler of the editor.
    bool movingPalette_ = false;

    QWidget *client_ = nullptr;
    ImageControl *palette_ = nullptr;
    CanvasView *canvas_ = nullptr;
    QScrollBar *paletteScrollBar_ = nullptr;
    QMenu *canvasMenu_ = nullptr;
    StatusStrip *status_ = nullptr;
    RecentSchemesMenu *recentMenu_ = nullptr;
    // Where the pointer is over the canvas, or none when it is elsewhere.
    std::optional<QPoint> pointer_;
    QAction *viewGridAction_ = nullptr;
    QPointer<QWidget> manual_;
    // The palette entry and the canvas item screen readers were last told had the focus.
    std::optional<int> toldPaletteFocus_;
    std::optional<CanvasItem> toldCanvasFocus_;
    std::uint64_t toldRevision_ = 0;
};

} // namespace app
