#pragma once

#include "app/tform1.h"

#include <QMainWindow>

#include <memory>

class QAction;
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

    TForm1 &form() { return *form_; }

    std::optional<QString> openFileName() override;
    std::optional<QString> saveFileName() override;
    bool confirm(const QString &question) override;
    void showMessage(const QString &text) override;
    void showError(const QString &text) override;
    void releaseMouseCapture() override;
    void setSaveEnabled(bool enabled) override;
    void setPopupArmed(bool armed) override;
    bool gridChecked() const override;

    // Runs the start-up sequence, once per run.
    void startUp();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildControls(QWidget *client);
    void buildMenus();
    void wireCanvas();
    void wirePalette();
    void run(const std::function<void()> &handler);
    void startPaletteDrag(QPoint pressPoint);
    QPixmap pickedPicture() const;

    std::unique_ptr<TForm1> form_;
    bool started_ = false;
    bool popupArmed_ = false;
    // A palette drag has started and the window system has not yet sent its own first
    // enter into the palette, which picks nothing: the press has picked.
    bool pressEnterPending_ = false;

    ImageControl *Image1 = nullptr;
    ImageControl *Image2 = nullptr;
    QScrollBar *ScrollBar1 = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QPushButton *BitBtn2 = nullptr;
    QPushButton *BitBtn3 = nullptr;
    QPushButton *BitBtn4 = nullptr;
    QPushButton *BitBtn5 = nullptr;
    QPushButton *BitBtn6 = nullptr;
    QToolButton *Delete1 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *N4 = nullptr;
};

// The size of the window's client area below the main menu.
inline constexpr int ClientWidth = 763;
inline constexpr int ClientHeight = 570;

} // namespace app
