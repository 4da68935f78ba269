#include "app/main_window.h"

#include "app/canvas_view.h"
#include "app/command_actions.h"
#include "app/commands.h"
#include "app/image_control.h"
#include "app/recent_schemes.h"
#include "app/settings.h"
#include "app/status_strip.h"
#include "platform/shown_text.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

namespace app {

namespace {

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

} // namespace

MainWindow::MainWindow() : editor_(std::make_unique<Editor>(*this)) {
    setWindowTitle(QString::fromUtf8(AppTitle));
    setAcceptDrops(true);
    client_ = new QWidget(this);
    client_->setObjectName("client");
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    client_->setFont(font);
    client_->setMinimumSize(ClientWidth, ClientHeight);
    setCentralWidget(client_);
    buildControls(client_);
    commands_ = std::make_unique<CommandActions>(
        this, *editor_, [this](ViewCommand command) { runViewCommand(command); });
    buildButtons(client_);
    buildMenus();
    wireCanvas();
    wirePalette();
    client_->installEventFilter(this);
    editor_->setChangeListener([this](const Changes &changes) { showChanges(changes); });
    restorePlace();
    canvas_->setZoom(std::max(settings::zoom(), MinZoom));
    showZoom();
    showDocument();
    showChanges({});
}

MainWindow::~MainWindow() = default;

void MainWindow::buildControls(QWidget *client) {
    const GrowingPlaces places = growingPlaces({ClientWidth, ClientHeight});
    palette_ = new ImageControl(editor_->palette(), client);
    palette_->setObjectName("palette");
    palette_->setGeometry(places.palette);
    palette_->installEventFilter(this);
    palette_->toolTipAt = [this](QPoint at) { return editor_->paletteToolTip({at.x(), at.y()}); };
    paletteScrollBar_ = new QScrollBar(Qt::Vertical, client);
    paletteScrollBar_->setObjectName("paletteScrollBar");
    paletteScrollBar_->setGeometry(places.paletteScrollBar);
    paletteScrollBar_->setRange(0, 100);
    paletteScrollBar_->setSingleStep(1);
    paletteScrollBar_->setPageStep(1);
    connect(paletteScrollBar_, &QScrollBar::valueChanged, this,
            [this](int position) { editor_->paletteScrolled(position); });
    paletteScrollBar_->installEventFilter(this);
    canvas_ = new CanvasView(editor_->canvas(), client);
    canvas_->setObjectName("canvas");
    canvas_->setGeometry(places.canvas);
    status_ = new StatusStrip(client);
    status_->setObjectName("statusStrip");
    status_->setGeometry(places.statusStrip);
}

// After every handler: the parts of the bitmaps it drew on, the document, the mode, the result
// and what the pointer is over.
void MainWindow::showChanges(const Changes &changes) {
    palette_->showChanges(changes.palette);
    if (!changes.palette.isEmpty())
        showPaletteScrollRange(false);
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

// The pointer's shape over the canvas; a drag keeps the shape its press showed. Only a change
// reaches the window system.
void MainWindow::showPointerShape() {
    if (!pointer_ || editor_->Tracking())
        return;
    Qt::CursorShape shape = cursorShape(editor_->pointerShape({pointer_->x(), pointer_->y()}));
    canvas_->setPointerShape(shape);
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
    // An untitled scheme's title is the plain application title, with no mark.
    const QString title = platform::shownText(editor_->windowTitle());
    setWindowTitle(title);
    const bool marked = editor_->isModified() && title.contains(QStringLiteral("[*]"));
    // Setting the mark, even unchanged, sets the title on the screen again: only a change is
    // passed on, so that a pointer move costs the window system nothing.
    if (isWindowModified() != marked)
        setWindowModified(marked);
    QAction *undo = commands_->action("undoAction");
    undo->setText(editor_->undoText());
    undo->setEnabled(editor_->canUndo());
    QAction *redo = commands_->action("redoAction");
    redo->setText(editor_->redoText());
    redo->setEnabled(editor_->canRedo());
}

void MainWindow::closeEvent(QCloseEvent *event) {
    if (!editor_->closeRequested()) {
        event->ignore();
        return;
    }
    keepPlace();
    event->accept();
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

void MainWindow::runViewCommand(ViewCommand command) {
    switch (command) {
    case ViewCommand::ZoomIn:
        canvas_->zoomBy(1);
        break;
    case ViewCommand::ZoomOut:
        canvas_->zoomBy(-1);
        break;
    case ViewCommand::ActualSize:
        canvas_->setZoom(1);
        break;
    case ViewCommand::Fit:
        canvas_->fit();
        break;
    case ViewCommand::None:
        break;
    }
}

void MainWindow::showZoom() {
    status_->showZoom(zoomText(canvas_->zoom(), canvas_->devicePixelRatioF()));
}

// Without a window manager the window may never be activated; start up once shown. Its frame
// is known now, so the least size is fitted to the screen.
void MainWindow::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    fitScreen();
    if (!shownBefore_) {
        shownBefore_ = true;
        awaitFrame();
        if (settings::zoom() == 0)
            canvas_->fit();
        if (QWindow *handle = windowHandle())
            connect(handle, &QWindow::screenChanged, this, [this] {
                fitScreen();
                canvas_->screenChanged();
                showZoom();
            });
    }
    QTimer::singleShot(0, this, [this] { startUp(); });
}

} // namespace app
