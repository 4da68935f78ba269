#include "app/main_window.h"

#include "app/canvas_view.h"
#include "app/command_actions.h"
#include "app/commands.h"
#include "app/image_control.h"
#include "app/language.h"
#include "app/mnemonics.h"
#include "app/recent_schemes.h"
#include "app/settings.h"
#include "app/status_strip.h"
#include "app/theme_colours.h"
#include "platform/shown_text.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <cstring>
#include <iterator>
#include <stdexcept>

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

// A control's text, by the control's object name.
struct Caption {
    const char *name;
    const char *text;
};

// Where the buttons stand in the client area as written, from left to right, which is their
// tab order; the last is the delete button, a flat tool button outside it. Their captions are
// their commands'.
struct ButtonPlace {
    const char *name;
    QRect place;
};

const ButtonPlace ButtonPlaces[] = {
    {"newButton", {16, 40, 33, 25}},     {"openButton", {56, 40, 33, 25}},
    {"saveButton", {96, 40, 33, 25}},    {"saveAsButton", {136, 40, 49, 25}},
    {"moveButton", {192, 40, 49, 25}},   {"addButton", {248, 40, 49, 25}},
    {"deleteButton", {344, 40, 49, 22}},
};

const Command &buttonCommand(const char *button) {
    for (const Command &c : commandTable())
        if (c.button && std::strcmp(c.button, button) == 0)
            return c;
    throw std::logic_error(std::string("no command for ") + button);
}

const Caption MenuCaptions[] = {
    {FileMenu, QT_TRANSLATE_NOOP("Window", "File")},
    {EditMenu, QT_TRANSLATE_NOOP("Window", "Edit")},
    {SchemeMenu, QT_TRANSLATE_NOOP("Window", "Scheme")},
    {ViewMenu, QT_TRANSLATE_NOOP("Window", "View")},
    {HelpMenu, QT_TRANSLATE_NOOP("Window", "Help")},
};

// The width a button needs for its caption, in pixels: the text and a margin on each side, not
// the style's wide minimum.
int captionWidth(const QAbstractButton *button) {
    constexpr int Margin = 6;
    return button->fontMetrics().horizontalAdvance(button->text()) + 2 * Margin;
}

QString translated(const char *text) {
    return QCoreApplication::translate("Window", text);
}

} // namespace

MainWindow::MainWindow() : editor_(std::make_unique<Editor>(*this)) {
    setWindowTitle(appTitle());
    setAcceptDrops(true);
    // The main window's hover events only find the separators of dock widgets, which it has
    // none of; without them a pointer move reaches the canvas alone.
    setAttribute(Qt::WA_Hover, false);
    client_ = new QWidget(this);
    client_->setObjectName("client");
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    client_->setFont(font);
    client_->setMinimumSize(ClientWidth, ClientHeight);
    setCentralWidget(client_);
    buildControls(client_);
    commands_ = std::make_unique<CommandActions>(
        this, *editor_, [this](const char *name) { runWindowCommand(name); });
    buildButtons(client_);
    buildMenus();
    wireCanvas();
    wirePalette();
    wireKeyboard();
    client_->installEventFilter(this);
    editor_->setChangeListener([this](const Changes &changes) { showChanges(changes); });
    restorePlace();
    canvas_->setZoom(std::max(settings::zoom(), MinZoom));
    showZoom();
    // The command actions were built with their texts.
    showControlTexts();
    showChanges({});
}

// Every text of the window in its language now; as written, the buttons stand where they
// always stood, else each may grow to fit its caption, the others moving along.
void MainWindow::showTexts() {
    commands_->showTexts();
    showControlTexts();
}

void MainWindow::showControlTexts() {
    int shift = 0;
    for (const ButtonPlace &b : ButtonPlaces) {
        auto *button = findChild<QAbstractButton *>(b.name);
        button->setText(translated(buttonCommand(b.name).buttonText));
        QRect place = b.place.translated(shift, 0);
        if (currentLanguage() != Language::AsWritten)
            place.setWidth(std::max(place.width(), captionWidth(button)));
        shift += place.width() - b.place.width();
        button->setGeometry(place);
    }
    for (const Caption &m : MenuCaptions)
        menuBar()->findChild<QMenu *>(m.name)->setTitle(translated(m.text));
    for (const Command &c : commandTable())
        if (c.popup.name)
            canvasMenu_->findChild<QAction *>(c.popup.name)->setText(translated(c.popup.text));
    recentMenu_->showTexts();
    showAccessibleNames();
    showZoom();
    status_->showMode(editor_->canvas().state().Mode);
    showDocument();
}

void MainWindow::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        showTexts();
    QMainWindow::changeEvent(event);
}

// The controls outlive the editor while the window is taken down, and the focus moves among
// them as they go: their hooks into the window go first.
MainWindow::~MainWindow() {
    palette_->keys = {};
    palette_->focusMarks = nullptr;
    canvas_->keys = {};
}

void MainWindow::buildControls(QWidget *client) {
    const GrowingPlaces places = growingPlaces({ClientWidth, ClientHeight});
    palette_ = new ImageControl(editor_->palette().bitmap(), client);
    palette_->setObjectName("palette");
    palette_->setGeometry(places.palette);
    palette_->installEventFilter(this);
    palette_->toolTipAt = [this](QPoint at) {
        return editor_->palette().toolTip({at.x(), at.y()});
    };
    paletteScrollBar_ = new QScrollBar(Qt::Vertical, client);
    paletteScrollBar_->setObjectName("paletteScrollBar");
    paletteScrollBar_->setGeometry(places.paletteScrollBar);
    paletteScrollBar_->setRange(0, 100);
    paletteScrollBar_->setSingleStep(1);
    paletteScrollBar_->setPageStep(1);
    // Moved by a handler of the editor (the wheel, the page keys), the scroll is that handler's
    // work; moved by the user, it is a handler of its own.
    connect(paletteScrollBar_, &QScrollBar::valueChanged, this, [this](int position) {
        if (movingPalette_)
            editor_->palette().scrolled(position);
        else
            editor_->paletteScrolled(position);
    });
    paletteScrollBar_->installEventFilter(this);
    canvas_ = new CanvasView(editor_->canvas().bitmap(), client);
    canvas_->setObjectName("canvas");
    canvas_->setGeometry(places.canvas);
    canvas_->takeMarksChange = [this] { return takeOverlay(); };
    // The marks' colour is worked out again only for another palette, not on every repaint.
    canvas_->paintOver = [this, key = qint64(-1), colour = QColor()](QPainter &painter) mutable {
        if (palette().cacheKey() != key) {
            key = palette().cacheKey();
            colour = markColour(palette(), platform::White);
        }
        paintOverlay(painter, shownOverlay_, colour);
    };
    status_ = new StatusStrip(client);
    status_->setObjectName("statusStrip");
    status_->setGeometry(places.statusStrip);
    canvas_->onFrame = [this] { status_->canvasFrameShown(); };
}

// After every handler: the parts of the bitmaps it drew on, the document, the mode, the result
// and what the pointer is over.
void MainWindow::showChanges(const Changes &changes) {
    palette_->showChanges(changes.palette);
    if (!changes.palette.isEmpty())
        showPaletteScrollRange(false);
    // The scheme's pixels and the marks over them are shown in one repaint: asked for apart,
    // the first would be shown at once and the second a frame later. During a gesture the
    // marks follow the pointer and are worked out when its frame is shown.
    if (editor_->canvas().Tracking())
        canvas_->showChanges(changes.canvas, true);
    else
        canvas_->showChanges(changes.canvas + takeOverlay());
    if (editor_->session().revision() != shownRevision_)
        showDocument();
    status_->showMode(editor_->canvas().state().Mode);
    status_->showResult(editor_->session().lastResult());
    status_->showWarning(editor_->session().warning());
    showSelection();
    showPointerShape();
    showKeyboardFocus();
}

void MainWindow::pointerLeft() {
    pointer_.reset();
    status_->showPointer(std::nullopt);
}

// The pointer's shape over the canvas; a drag keeps the shape its press showed. Only a change
// reaches the window system.
void MainWindow::showPointerShape() {
    if (!pointer_ || editor_->canvas().Tracking())
        return;
    Qt::CursorShape shape =
        cursorShape(editor_->canvas().pointerShape({pointer_->x(), pointer_->y()}));
    canvas_->setPointerShape(shape);
}

void MainWindow::buildButtons(QWidget *client) {
    QWidget *previous = nullptr;
    for (const ButtonPlace &b : ButtonPlaces) {
        const Command &c = buttonCommand(b.name);
        QAbstractButton *button = nullptr;
        if (&b == &ButtonPlaces[std::size(ButtonPlaces) - 1])
            button = new QToolButton(client);
        else
            button = new QPushButton(client);
        // Every button takes the focus, from Tab as from a click; Tab goes on to the palette
        // and the canvas.
        button->setFocusPolicy(Qt::StrongFocus);
        if (previous)
            QWidget::setTabOrder(previous, button);
        previous = button;
        button->setObjectName(b.name);
        button->setGeometry(b.place);
        commands_->bindButton(button, c.name);
    }
    QWidget::setTabOrder(previous, palette_);
    QWidget::setTabOrder(palette_, canvas_);
}

void MainWindow::buildMenus() {
    for (const Caption &m : MenuCaptions)
        menuBar()->addMenu(QString())->setObjectName(m.name);
    QMenu *fileMenu = menuBar()->findChild<QMenu *>(FileMenu);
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
    editor_->session().setStoredListener([this](const QString &file) { recentMenu_->add(file); });
    // The grid's check mark is remembered between runs.
    viewGridAction_->setChecked(settings::grid());
    connect(viewGridAction_, &QAction::toggled, this, [](bool shown) { settings::setGrid(shown); });

    canvasMenu_ = new QMenu(this);
    canvasMenu_->setObjectName("canvasMenu");
    for (const Command &c : commandTable()) {
        if (!c.popup.name)
            continue;
        QAction *popupItem = item(canvasMenu_, c.popup.name, c.popup.text);
        connect(popupItem, &QAction::triggered, commands_->action(c.name), &QAction::trigger);
    }
    // Every menu and item gets an access key, kept when its texts change.
    keepMnemonics(menuBar());
    for (QMenu *menu : menuBar()->findChildren<QMenu *>())
        keepMnemonics(menu);
    keepMnemonics(canvasMenu_);
}

// The title, its modified mark and the history's items, shown again after each change of the
// document; a handler that changed nothing, such as a pointer move, costs nothing here.
void MainWindow::showDocument() {
    const Session &session = editor_->session();
    shownRevision_ = session.revision();
    // An untitled scheme's title is the plain application title, with no mark.
    const QString title = platform::shownText(session.windowTitle());
    setWindowTitle(title);
    const bool marked = session.isModified() && title.contains(QStringLiteral("[*]"));
    // Setting the mark, even unchanged, sets the title on the screen again: only a change is
    // passed on, so that a pointer move costs the window system nothing.
    if (isWindowModified() != marked)
        setWindowModified(marked);
    QAction *undo = commands_->action("undoAction");
    undo->setText(session.undoText());
    undo->setEnabled(session.canUndo());
    QAction *redo = commands_->action("redoAction");
    redo->setText(session.redoText());
    redo->setEnabled(session.canRedo());
    commands_->action("earlierVersionsAction")->setEnabled(session.document().located);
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
        if (!startResult_.isEmpty())
            editor_->dispatch([this] { editor_->session().tell(startResult_); });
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

void MainWindow::zoomIn() {
    canvas_->zoomBy(1);
}

void MainWindow::zoomOut() {
    canvas_->zoomBy(-1);
}

void MainWindow::showActualSize() {
    canvas_->setZoom(1);
}

void MainWindow::fitCanvas() {
    canvas_->fit();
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
