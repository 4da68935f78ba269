#include "app/main_window.h"

#include "app/export_dialogs.h"
#include "app/image_control.h"
#include "render/palette_painter.h"

#include <QAction>
#include <QCloseEvent>
#include <QDrag>
#include <QEvent>
#include <QFileDialog>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

namespace app {

namespace {

std::optional<MouseButton> buttonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return MouseButton::Left;
    case Qt::RightButton:
        return MouseButton::Right;
    case Qt::MiddleButton:
        return MouseButton::Middle;
    default:
        return std::nullopt;
    }
}

QPushButton *pushButton(QWidget *client, const char *name, const char *caption, QRect place) {
    auto *button = new QPushButton(QString::fromUtf8(caption), client);
    button->setObjectName(name);
    button->setGeometry(place);
    return button;
}

std::optional<QString> chooseFile(QWidget *parent, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

} // namespace

MainWindow::MainWindow() : editor_(std::make_unique<Editor>(*this)) {
    setWindowTitle(QString::fromUtf8(AppTitle));
    move(208, 108);
    auto *client = new QWidget(this);
    client->setObjectName("client");
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    client->setFont(font);
    client->setFixedSize(ClientWidth, ClientHeight);
    setCentralWidget(client);
    buildControls(client);
    buildButtons(client);
    buildMenus();
    wireCanvas();
    wirePalette();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    editor_->setChangeListener([this](const Changes &changes) {
        palette_->showChanges(changes.palette);
        canvas_->showChanges(changes.canvas);
        if (editor_->revision() != shownRevision_)
            showDocument();
    });
    showDocument();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildControls(QWidget *client) {
    palette_ = new ImageControl(editor_->palette(), client);
    palette_->setObjectName("palette");
    palette_->move(24, 80);
    paletteScrollBar_ = new QScrollBar(Qt::Vertical, client);
    paletteScrollBar_->setObjectName("paletteScrollBar");
    paletteScrollBar_->setGeometry(216, 80, 17, 481);
    paletteScrollBar_->setRange(0, 100);
    paletteScrollBar_->setSingleStep(1);
    paletteScrollBar_->setPageStep(1);
    connect(paletteScrollBar_, &QScrollBar::valueChanged, this,
            [this](int position) { editor_->paletteScrolled(position); });
    canvas_ = new ImageControl(editor_->canvas(), client);
    canvas_->setObjectName("canvas");
    canvas_->move(280, 72);
    canvas_->setMouseTracking(true);
}

void MainWindow::buildButtons(QWidget *client) {
    auto click = [this](QAbstractButton *button, void (Editor::*handler)()) {
        connect(button, &QAbstractButton::clicked, this,
                [this, handler] { (editor_.get()->*handler)(); });
    };
    QPushButton *newButton = pushButton(client, "newButton", "New", {16, 40, 33, 25});
    QPushButton *openButton = pushButton(client, "openButton", "Open", {56, 40, 33, 25});
    saveButton_ = pushButton(client, "saveButton", "Save", {96, 40, 33, 25});
    QPushButton *saveAsButton = pushButton(client, "saveAsButton", "Save as", {136, 40, 49, 25});
    QPushButton *moveButton = pushButton(client, "moveButton", "Move", {192, 40, 49, 25});
    QPushButton *addButton = pushButton(client, "addButton", "Add", {248, 40, 49, 25});
    auto *deleteButton = new QToolButton(client);
    deleteButton->setObjectName("deleteButton");
    deleteButton->setText(QStringLiteral("delete"));
    deleteButton->setGeometry(344, 40, 49, 22);
    deleteButton->setFocusPolicy(Qt::NoFocus);

    QWidget::setTabOrder(newButton, openButton);
    QWidget::setTabOrder(openButton, saveButton_);
    QWidget::setTabOrder(saveButton_, saveAsButton);
    QWidget::setTabOrder(saveAsButton, moveButton);
    QWidget::setTabOrder(moveButton, addButton);
    QWidget::setTabOrder(addButton, paletteScrollBar_);

    click(newButton, &Editor::newScheme);
    click(openButton, &Editor::openScheme);
    click(saveButton_, &Editor::saveScheme);
    click(saveAsButton, &Editor::saveSchemeAs);
    click(moveButton, &Editor::chooseMoveMode);
    click(addButton, &Editor::chooseAddMode);
    click(deleteButton, &Editor::deleteSelection);
}

void MainWindow::buildMenus() {
    QMenu *fileMenu = menuBar()->addMenu(QStringLiteral("File"));
    fileMenu->setObjectName("fileMenu");
    auto item = [&](QMenu *menu, const char *name, const char *caption) {
        QAction *action = menu->addAction(QString::fromUtf8(caption));
        action->setObjectName(name);
        return action;
    };
    viewGridAction_ = item(fileMenu, "viewGridAction", "View Grid");
    viewGridAction_->setCheckable(true);
    connect(viewGridAction_, &QAction::toggled, this, [this] { editor_->gridChanged(); });
    // Placeholder items that do nothing.
    for (const char *placeholder : {"n1", "n2", "n3", "n5"})
        item(fileMenu, placeholder, placeholder);
    buildExportItems(fileMenu);
    fileMenu->addSeparator();
    QAction *quitAction = item(fileMenu, "quitAction", "Quit");
    quitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(quitAction, &QAction::triggered, this, &QWidget::close);
    buildEditMenu();

    canvasMenu_ = new QMenu(this);
    canvasMenu_->setObjectName("canvasMenu");
    QAction *deleteAction = item(canvasMenu_, "deleteAction", "удалить");
    connect(deleteAction, &QAction::triggered, this, [this] { editor_->deleteSelection(); });
}

void MainWindow::buildEditMenu() {
    QMenu *editMenu = menuBar()->addMenu(QStringLiteral("Edit"));
    editMenu->setObjectName("editMenu");
    undoAction_ = editMenu->addAction(QStringLiteral("Undo"));
    undoAction_->setObjectName("undoAction");
    undoAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(undoAction_, &QAction::triggered, this, [this] { editor_->undo(); });
    redoAction_ = editMenu->addAction(QStringLiteral("Redo"));
    redoAction_->setObjectName("redoAction");
    redoAction_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(redoAction_, &QAction::triggered, this, [this] { editor_->redo(); });
}

// The title, its modified mark and the history's items, shown again after each change of the
// document; a handler that changed nothing, such as a pointer move, costs nothing here.
void MainWindow::showDocument() {
    shownRevision_ = editor_->revision();
    // An untitled scheme's title is the plain application title, with no mark.
    const QString title = editor_->windowTitle();
    setWindowTitle(title);
    const bool marked = editor_->isModified() && title.contains(QStringLiteral("[*]"));
    // Setting the mark, even unchanged, sets the title on the screen again: only a change is
    // passed on, so that a pointer move costs the window system nothing.
    if (isWindowModified() != marked)
        setWindowModified(marked);
    undoAction_->setText(editor_->undoText());
    undoAction_->setEnabled(editor_->canUndo());
    redoAction_->setText(editor_->redoText());
    redoAction_->setEnabled(editor_->canRedo());
}

void MainWindow::closeEvent(QCloseEvent *event) {
    if (editor_->closeRequested())
        event->accept();
    else
        event->ignore();
}

// Export and the print items, with their keys, after File's own items.
void MainWindow::buildExportItems(QMenu *fileMenu) {
    fileMenu->addSeparator();
    struct Item {
        const char *name;
        const char *caption;
        QKeySequence key;
        std::function<void()> handler;
    };
    const Item items[] = {
        {"exportAction", "Export…", QKeySequence("Ctrl+E"), [this] { editor_->exportScheme(); }},
        {"printAction", "Print…", QKeySequence::Print, [this] { editor_->printScheme(false); }},
        {"printPreviewAction", "Print Preview…", QKeySequence("Ctrl+Shift+P"),
         [this] { editor_->printScheme(true); }},
    };
    for (const Item &entry : items) {
        QAction *action = fileMenu->addAction(QString::fromUtf8(entry.caption));
        action->setObjectName(entry.name);
        action->setShortcut(entry.key);
        connect(action, &QAction::triggered, this, entry.handler);
    }
}

void MainWindow::wireCanvas() {
    canvas_->onPress = [this](Qt::MouseButton button, QPoint at) {
        if (auto b = buttonOf(button))
            editor_->canvasPressed(*b, {at.x(), at.y()});
    };
    canvas_->onMove = [this](QPoint at) { editor_->canvasMoved({at.x(), at.y()}); };
    canvas_->onRelease = [this](Qt::MouseButton button, QPoint at) {
        if (auto b = buttonOf(button))
            editor_->canvasReleased(*b, {at.x(), at.y()});
    };
    canvas_->onContextMenu = [this](QPoint global) {
        if (popupArmed_)
            canvasMenu_->exec(global);
    };
    canvas_->onDragOver = [this](QPoint at, DragState state) {
        if (state == DragState::Enter)
            pressEnterPending_ = false;
        return editor_->canvasDragOver({at.x(), at.y()}, state);
    };
    canvas_->onDrop = [this](QPoint at) { editor_->canvasDropped({at.x(), at.y()}); };
}

void MainWindow::wirePalette() {
    palette_->onPress = [this](Qt::MouseButton button, QPoint at) {
        if (button == Qt::LeftButton)
            startPaletteDrag(at);
    };
    palette_->onDragOver = [this](QPoint at, DragState state) {
        if (state == DragState::Enter && pressEnterPending_) {
            pressEnterPending_ = false;
            return true;
        }
        if (state == DragState::Leave)
            pressEnterPending_ = false;
        editor_->paletteDragOver({at.x(), at.y()}, state);
        return true;
    };
}

// The palette starts a drag on the press itself; the drag enters the palette first, at the
// press point. The window system's own first enter, where the pointer is as the drag starts,
// is that same entry. The drag shows the picked cell under the pointer.
void MainWindow::startPaletteDrag(QPoint pressPoint) {
    editor_->paletteDragOver({pressPoint.x(), pressPoint.y()}, DragState::Enter);
    QPointer<QDrag> drag = new QDrag(palette_);
    auto *data = new QMimeData;
    data->setData(PaletteDragType, paletteDragMark());
    drag->setMimeData(data);
    if (QPixmap picture = pickedPicture(); !picture.isNull()) {
        drag->setPixmap(picture);
        drag->setHotSpot(picture.rect().center());
    }
    pressEnterPending_ = true;
    QTimer::singleShot(0, this, [this] { pressEnterPending_ = false; });
    drag->exec(Qt::CopyAction);
    pressEnterPending_ = false;
    if (drag)
        drag->deleteLater();
}

// The picked cell's frame and picture as the palette shows them; none when the pick is not a
// loaded entry among the cells shown.
QPixmap MainWindow::pickedPicture() const {
    const edit::EditorState &state = editor_->state();
    int cell = state.DragIndex - state.PaletteTop;
    if (state.DragIndex >= editor_->library().LibraryCount || cell < 0 ||
        cell >= render::PaletteCells)
        return {};
    render::CellPlaces at = render::cellPlaces(cell);
    QRect frame(QPoint(at.frameLeft, at.frameTop), QPoint(at.frameRight - 1, at.frameBottom - 1));
    QImage palette = editor_->palette().toImage();
    return QPixmap::fromImage(palette.copy(frame & palette.rect()));
}

void MainWindow::startUp() {
    if (started_)
        return;
    started_ = true;
    editor_->startUp();
    // Once the first paint is on the screen.
    QTimer::singleShot(0, this, [this] { editor_->offerRecovery(); });
}

bool MainWindow::event(QEvent *event) {
    if (event->type() == QEvent::WindowActivate)
        startUp();
    return QMainWindow::event(event);
}

// Without a window manager the window may never be activated; start up once shown.
void MainWindow::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    QTimer::singleShot(0, this, [this] { startUp(); });
}

std::optional<QString> MainWindow::openFileName() {
    return chooseFile(this, QFileDialog::AcceptOpen);
}

std::optional<QString> MainWindow::saveFileName() {
    return chooseFile(this, QFileDialog::AcceptSave);
}

std::optional<platform::ExportChoice>
MainWindow::exportFileName(const QString &suggested, const QStringList &filters,
                           const platform::ExportChoice &initial) {
    return chooseExportFile(this, suggested, filters, initial);
}

void MainWindow::print(const QString &title, const platform::PagePainter &paintPage, bool preview) {
    printPage(this, title, paintPage, preview);
}

void MainWindow::releaseMouseCapture() {
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
}

void MainWindow::setSaveEnabled(bool enabled) {
    saveButton_->setEnabled(enabled);
}

void MainWindow::setPopupArmed(bool armed) {
    popupArmed_ = armed;
}

bool MainWindow::gridChecked() const {
    return viewGridAction_->isChecked();
}

} // namespace app
