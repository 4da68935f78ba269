#include "app/main_window.h"

#include "app/command_actions.h"
#include "app/commands.h"
#include "app/export_dialogs.h"
#include "app/image_control.h"
#include "app/recent_schemes.h"
#include "app/settings.h"
#include "app/status_strip.h"
#include "app/zoom_layout.h"
#include "render/palette_painter.h"

#include <QAction>
#include <QCloseEvent>
#include <QDrag>
#include <QDragEnterEvent>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

namespace app {

namespace {

void offerSchemeFile(QDropEvent *event) {
    if (droppedSchemeFile(event->mimeData()).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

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

Qt::CursorShape cursorShape(edit::PointerShape shape) {
    switch (shape) {
    case edit::PointerShape::Cross:
        return Qt::CrossCursor;
    case edit::PointerShape::MoveAll:
        return Qt::SizeAllCursor;
    case edit::PointerShape::ResizeUpDown:
        return Qt::SizeVerCursor;
    case edit::PointerShape::ResizeSideways:
        return Qt::SizeHorCursor;
    case edit::PointerShape::Arrow:
        break;
    }
    return Qt::ArrowCursor;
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
    // The dialogs start in the folder they last used.
    if (QString folder = settings::lastFolder(); !folder.isEmpty() && QFileInfo(folder).isDir())
        dialog.setDirectory(folder);
    bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    // Without a window manager nothing gives the window back its keys.
    parent->activateWindow();
    if (!chosen)
        return std::nullopt;
    QString file = dialog.selectedFiles().first();
    settings::setLastFolder(QFileInfo(file).absolutePath());
    return file;
}

} // namespace

MainWindow::MainWindow() : editor_(std::make_unique<Editor>(*this)) {
    setWindowTitle(QString::fromUtf8(AppTitle));
    setAcceptDrops(true);
    move(208, 108);
    auto *client = new QWidget(this);
    client->setObjectName("client");
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    client->setFont(font);
    client->setFixedSize(ClientWidth, ClientHeight);
    // The client area scrolls when the window would not fit the screen.
    auto *area = new QScrollArea(this);
    area->setObjectName("clientArea");
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(client);
    setCentralWidget(area);
    buildControls(client);
    commands_ =
        std::make_unique<CommandActions>(this, *editor_, [this](int zoom) { applyZoom(zoom); });
    buildButtons(client);
    zoom_ = std::make_unique<ZoomLayout>(client, area);
    buildMenus();
    applyZoom(1);
    wireCanvas();
    wirePalette();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    editor_->setChangeListener([this](const Changes &changes) { showChanges(changes); });
    showDocument();
    showChanges({});
}

MainWindow::~MainWindow() = default;

void MainWindow::buildControls(QWidget *client) {
    palette_ = new ImageControl(editor_->palette(), client);
    palette_->setObjectName("palette");
    palette_->move(24, 80);
    palette_->installEventFilter(this);
    palette_->toolTipAt = [this](QPoint at) { return editor_->paletteToolTip({at.x(), at.y()}); };
    paletteScrollBar_ = new QScrollBar(Qt::Vertical, client);
    paletteScrollBar_->setObjectName("paletteScrollBar");
    paletteScrollBar_->setGeometry(216, 80, 17, 481);
    paletteScrollBar_->setRange(0, 100);
    paletteScrollBar_->setSingleStep(1);
    paletteScrollBar_->setPageStep(1);
    connect(paletteScrollBar_, &QScrollBar::valueChanged, this,
            [this](int position) { editor_->paletteScrolled(position); });
    paletteScrollBar_->installEventFilter(this);
    canvas_ = new ImageControl(editor_->canvas(), client);
    canvas_->setObjectName("canvas");
    canvas_->move(280, 72);
    canvas_->setMouseTracking(true);
    status_ = new StatusStrip(client);
    status_->setObjectName("statusStrip");
    // The free strip under the canvas, to the bottom of the client area.
    status_->setGeometry(280, 553, 457, ClientHeight - 553);
}

// After every handler: the parts of the bitmaps it drew on, the document, the mode, the result
// and what the pointer is over.
void MainWindow::showChanges(const Changes &changes) {
    palette_->showChanges(changes.palette);
    canvas_->showChanges(changes.canvas);
    if (editor_->revision() != shownRevision_)
        showDocument();
    status_->showMode(editor_->state().Mode);
    status_->showResult(editor_->lastResult());
    showPointerShape();
}

void MainWindow::pointerMoved(std::optional<QPoint> at) {
    pointer_ = at;
    status_->showPointer(at);
    showPointerShape();
}

// The pointer's shape over the canvas; a drag keeps the shape its press showed.
void MainWindow::showPointerShape() {
    if (!pointer_ || editor_->state().Tracking)
        return;
    canvas_->setCursor(cursorShape(editor_->pointerShape({pointer_->x(), pointer_->y()})));
}

void MainWindow::buildButtons(QWidget *client) {
    QPushButton *newButton = pushButton(client, "newButton", "New", {16, 40, 33, 25});
    QPushButton *openButton = pushButton(client, "openButton", "Open", {56, 40, 33, 25});
    QPushButton *saveButton = pushButton(client, "saveButton", "Save", {96, 40, 33, 25});
    QPushButton *saveAsButton = pushButton(client, "saveAsButton", "Save as", {136, 40, 49, 25});
    QPushButton *moveButton = pushButton(client, "moveButton", "Move", {192, 40, 49, 25});
    QPushButton *addButton = pushButton(client, "addButton", "Add", {248, 40, 49, 25});
    auto *deleteButton = new QToolButton(client);
    deleteButton->setObjectName("deleteButton");
    deleteButton->setText(QStringLiteral("delete"));
    deleteButton->setGeometry(344, 40, 49, 22);
    deleteButton->setFocusPolicy(Qt::NoFocus);

    QWidget::setTabOrder(newButton, openButton);
    QWidget::setTabOrder(openButton, saveButton);
    QWidget::setTabOrder(saveButton, saveAsButton);
    QWidget::setTabOrder(saveAsButton, moveButton);
    QWidget::setTabOrder(moveButton, addButton);
    QWidget::setTabOrder(addButton, paletteScrollBar_);

    for (const Command &c : commandTable())
        if (c.button)
            commands_->bindButton(client->findChild<QAbstractButton *>(c.button), c.name);
}

void MainWindow::buildMenus() {
    QMenu *fileMenu = menuBar()->addMenu(QStringLiteral("File"));
    fileMenu->setObjectName(FileMenu);
    menuBar()->addMenu(QStringLiteral("Edit"))->setObjectName(EditMenu);
    QMenu *schemeMenu = menuBar()->addMenu(QStringLiteral("Scheme"));
    schemeMenu->setObjectName(SchemeMenu);
    QMenu *viewMenu = menuBar()->addMenu(QStringLiteral("View"));
    viewMenu->setObjectName(ViewMenu);
    auto item = [&](QMenu *menu, const char *name, const char *caption) {
        QAction *action = menu->addAction(QString::fromUtf8(caption));
        action->setObjectName(name);
        return action;
    };
    // File begins with View Grid and the placeholder items that do nothing; the file
    // commands follow.
    viewGridAction_ = commands_->action("viewGridAction");
    fileMenu->addAction(viewGridAction_);
    for (const char *placeholder : {"n1", "n2", "n3", "n5"})
        item(fileMenu, placeholder, placeholder);
    for (const Command &c : commandTable()) {
        QAction *action = commands_->action(c.name);
        if (action == viewGridAction_)
            continue;
        auto *menu = menuBar()->findChild<QMenu *>(c.menu);
        if (c.startsGroup)
            menu->addSeparator();
        menu->addAction(action);
    }
    // The recent schemes follow Save as.
    recentMenu_ = new RecentSchemesMenu(*editor_, fileMenu);
    QList<QAction *> fileItems = fileMenu->actions();
    fileMenu->insertMenu(fileItems.value(fileItems.indexOf(commands_->action("saveAsAction")) + 1),
                         recentMenu_);
    editor_->setStoredListener([this](const QString &file) { recentMenu_->add(file); });
    // The grid's check mark is remembered between runs.
    viewGridAction_->setChecked(settings::grid());
    connect(viewGridAction_, &QAction::toggled, this, [](bool shown) { settings::setGrid(shown); });

    canvasMenu_ = new QMenu(this);
    canvasMenu_->setObjectName("canvasMenu");
    QAction *deleteAction = item(canvasMenu_, "deleteAction", "удалить");
    connect(deleteAction, &QAction::triggered, commands_->action("deleteSelectionAction"),
            &QAction::trigger);
}

// The title, its modified mark and the history's items, shown again after each change of the
// document; a handler that changed nothing, such as a pointer move, costs nothing here.
void MainWindow::showDocument() {
    shownRevision_ = editor_->revision();
    setWindowTitle(editor_->windowTitle());
    // Setting the mark, even unchanged, sets the title on the screen again: only a change is
    // passed on, so that a pointer move costs the window system nothing.
    if (isWindowModified() != editor_->isModified())
        setWindowModified(editor_->isModified());
    QAction *undo = commands_->action("undoAction");
    undo->setText(editor_->undoText());
    undo->setEnabled(editor_->canUndo());
    QAction *redo = commands_->action("redoAction");
    redo->setText(editor_->redoText());
    redo->setEnabled(editor_->canRedo());
}

void MainWindow::closeEvent(QCloseEvent *event) {
    if (editor_->closeRequested())
        event->accept();
    else
        event->ignore();
}

void MainWindow::wireCanvas() {
    canvas_->onPress = [this](Qt::MouseButton button, QPoint at) {
        if (auto b = buttonOf(button))
            editor_->canvasPressed(*b, {at.x(), at.y()});
    };
    canvas_->onMove = [this](QPoint at) {
        editor_->canvasMoved({at.x(), at.y()});
        pointerMoved(at);
    };
    canvas_->onLeave = [this] { pointerMoved(std::nullopt); };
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
    // Once the first paint is on the screen: the scheme kept from a crash, then the file
    // named on the command line, which opens as Open does.
    QTimer::singleShot(0, this, [this] {
        editor_->offerRecovery();
        if (startFile_)
            editor_->openSchemeFile(*startFile_);
    });
}

bool MainWindow::event(QEvent *event) {
    if (event->type() == QEvent::WindowActivate)
        startUp();
    return QMainWindow::event(event);
}

void MainWindow::applyZoom(int zoom) {
    QSize frame = frameGeometry().size() - geometry().size();
    zoom_->apply(zoom, frame + QSize(0, menuBar()->sizeHint().height()));
    keepOnScreen();
}

// The window keeps its place unless that would run it off the screen.
void MainWindow::keepOnScreen() {
    if (!screen())
        return;
    layout()->activate();
    QRect screenArea = screen()->availableGeometry();
    QSize frame = frameGeometry().size() - geometry().size();
    QSize outer = size() + frame;
    QPoint place = frameGeometry().topLeft();
    place.setX(
        std::max(screenArea.left(), std::min(place.x(), screenArea.right() + 1 - outer.width())));
    place.setY(
        std::max(screenArea.top(), std::min(place.y(), screenArea.bottom() + 1 - outer.height())));
    if (place != frameGeometry().topLeft())
        move(place);
}

// Without a window manager the window may never be activated; start up once shown. Its frame
// is known now, so the client area is fitted to the screen again.
void MainWindow::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    applyZoom(zoom_->zoom());
    QTimer::singleShot(0, this, [this] { startUp(); });
}

std::optional<QString> MainWindow::openFileName() {
    return chooseFile(this, QFileDialog::AcceptOpen);
}

std::optional<QString> MainWindow::saveFileName() {
    return chooseFile(this, QFileDialog::AcceptSave);
}

bool MainWindow::confirm(const QString &question) {
    QMessageBox box(QMessageBox::NoIcon, QString(), question, QMessageBox::Ok | QMessageBox::Cancel,
                    this);
    box.setDefaultButton(QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok;
}

platform::SaveChoice MainWindow::askSaveChanges(const QString &question) {
    QMessageBox box(QMessageBox::Warning, QString::fromUtf8(AppTitle), question,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    // Each answer has its own letter, so that a key press picks it.
    box.button(QMessageBox::Save)->setText(QStringLiteral("&Save"));
    box.button(QMessageBox::Discard)->setText(QStringLiteral("&Discard"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("&Cancel"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return platform::SaveChoice::Save;
    case QMessageBox::Discard:
        return platform::SaveChoice::Discard;
    default:
        return platform::SaveChoice::Cancel;
    }
}

bool MainWindow::askYesNo(const QString &question) {
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(AppTitle), question,
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void MainWindow::showMessage(const QString &text) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(AppTitle), text, QMessageBox::Ok, this);
    box.exec();
}

void MainWindow::showError(const QString &text) {
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(AppTitle), text, QMessageBox::Ok,
                    this);
    box.exec();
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
    commands_->action("saveAction")->setEnabled(enabled);
}

void MainWindow::setPopupArmed(bool armed) {
    popupArmed_ = armed;
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event) {
    offerSchemeFile(event);
}

void MainWindow::dragMoveEvent(QDragMoveEvent *event) {
    offerSchemeFile(event);
}

// The drop ends first; the pair opens afterwards, so that a box it shows does not hold up the
// file manager's drag.
void MainWindow::dropEvent(QDropEvent *event) {
    QString file = droppedSchemeFile(event->mimeData());
    if (file.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    QTimer::singleShot(0, this, [this, file] { editor_->openSchemeFile(file); });
}

void MainWindow::closeWindow() {
    close();
}

void MainWindow::setPalettePosition(int position) {
    paletteScrollBar_->setValue(position);
}

// The wheel over the palette or its scroll bar moves one row of the palette per notch.
bool MainWindow::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::Wheel || (watched != palette_ && watched != paletteScrollBar_))
        return QMainWindow::eventFilter(watched, event);
    wheelRest_ += static_cast<QWheelEvent *>(event)->angleDelta().y();
    int notches = wheelRest_ / QWheelEvent::DefaultDeltasPerStep;
    wheelRest_ -= notches * QWheelEvent::DefaultDeltasPerStep;
    if (notches != 0)
        editor_->scrollPaletteBy(-notches * render::PaletteColumns);
    return true;
}

bool MainWindow::gridChecked() const {
    return viewGridAction_->isChecked();
}

} // namespace app
