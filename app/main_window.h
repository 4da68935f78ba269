#pragma once

#include "app/editor.h"

#include <QMainWindow>

#include <memory>

class QAction;
class QCloseEvent;
class QMenu;
class QPixmap;
class QPushButton;
class QScrollBar;
class QToolButton;

namespace app {

class ImageControl;

// The main window "Тарвил": builds the controls at their places and forwards each of their
// events to the handler of the editor through its error-box dispatcher. It is also the
// editor's window system.
class MainWindow : public QMainWindow, public platform::WindowSystem {
public:
    MainWindow();
    ~MainWindow() override;

    Editor &editor() { return *editor_; }

    std::optional<QString> openFileName() override;
    std::optional<QString> saveFileName() override;
    bool confirm(const QString &question) override;
    platform::SaveChoice askSaveChanges(const QString &question) override;
    bool askYesNo(const QString &question) override;
    void showMessage(const QString &text) override;
    void showError(const QString &text) override;
    void releaseMouseCapture() override;
    std::optional<platform::ExportChoice>
    exportFileName(const QString &suggested, const QStringList &filters,
                   const platform::ExportChoice &initial) override;
    void print(const QString &title, const platform::PagePainter &paintPage, bool preview) override;
    void setSaveEnabled(bool enabled) override;
    void setPopupArmed(bool armed) override;
    bool gridChecked() const override;

    // Runs the start-up sequence, once per run.
    void startUp();

protected:
    bool event(QEvent *event) override;
    // While modified, asks whether to save first; stays open on Cancel or a failed save.
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildControls(QWidget *client);
    void buildButtons(QWidget *client);
    void buildMenus();
    void buildEditMenu();
    // The title, the modified mark and the Undo and Redo items, after every handler.
    void showDocument();
    void buildExportItems(QMenu *fileMenu);
    void wireCanvas();
    void wirePalette();
    void startPaletteDrag(QPoint pressPoint);
    QPixmap pickedPicture() const;

    std::unique_ptr<Editor> editor_;
    bool started_ = false;
    // The editor's revision of the document that the title and the history's items show.
    std::uint64_t shownRevision_ = 0;
    bool popupArmed_ = false;
    // A palette drag has started and the window system has not yet sent its own first
    // enter into the palette, which picks nothing: the press has picked.
    bool pressEnterPending_ = false;

    ImageControl *palette_ = nullptr;
    ImageControl *canvas_ = nullptr;
    QScrollBar *paletteScrollBar_ = nullptr;
    QPushButton *saveButton_ = nullptr;
    QMenu *canvasMenu_ = nullptr;
    QAction *viewGridAction_ = nullptr;
    QAction *undoAction_ = nullptr;
    QAction *redoAction_ = nullptr;
};

// The size of the window's client area below the main menu.
inline constexpr int ClientWidth = 763;
inline constexpr int ClientHeight = 570;

} // namespace app
