// The main window's place and size: remembered between runs, kept on the screen, and the
// controls that grow with it.
#include "app/main_window.h"

#include "app/canvas_view.h"
#include "app/image_control.h"
#include "app/settings.h"
#include "app/status_strip.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>

namespace app {

namespace {

QList<QRect> screenAreas() {
    QList<QRect> areas;
    for (QScreen *screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    return areas;
}

// Where the window first opens, in the screen's own units.
constexpr QPoint DefaultPlace(208, 108);
// How soon and for how long the window looks for the frame the window manager gives it. A
// manager tells it within a few looks; without one there is nothing to wait for, so each look
// waits twice as long as the one before.
constexpr int FirstFrameLookMs = 50;
constexpr int FrameLookForMs = 5000;
// The borders left and right of a frame not yet known, together.
constexpr int AssumedBorders = 8;

} // namespace

// At its own size the window's client area is the layout's; the place remembered when it last
// closed wins where a screen still shows it. The layout's least size needs no activation: the
// texts set after this change the layout again, and showing activates it once for them all.
void MainWindow::restorePlace() {
    resize(minimumSizeHint());
    move(DefaultPlace);
    std::optional<WindowPlace> saved = settings::windowPlace();
    if (!saved)
        return;
    if (std::optional<QRect> place = placeToRestore(saved->normal, screenAreas()))
        setGeometry(*place);
    if (saved->maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void MainWindow::keepPlace() {
    settings::setWindowPlace({normalGeometry(), isMaximized()});
}

// The least size is the layout's own, or what the screen leaves for the client area when that
// is less; the window shrinks to the screen and stays on it.
void MainWindow::fitScreen() {
    if (!screen())
        return;
    fittedToFrame_ = frameKnown();
    const QSize frame = frameSize();
    QSize around = frame + QSize(0, menuBar()->sizeHint().height());
    QSize screenSize = screen()->availableSize();
    client_->setMinimumSize(leastClientSize(screenSize, around));
    layout()->activate();
    if (!isMaximized() && !isFullScreen()) {
        QSize fitted = size().boundedTo(screenSize - frame).expandedTo(minimumSize());
        if (fitted != size())
            resize(fitted);
    }
    keepOnScreen();
}

void MainWindow::moveEvent(QMoveEvent *event) {
    QMainWindow::moveEvent(event);
    if (isVisible() && frameKnown() && !fittedToFrame_)
        fitScreen();
}

// The frame is known once it lies around the client area with its title bar above it. For a
// while after the manager frames the window, at a scale factor above one, Qt may report a frame
// of the right size that still starts at the client area's corner; fitting to that would put
// the title bar above the screen.
bool MainWindow::frameKnown() const {
    const QRect frame = frameGeometry();
    return frame.contains(geometry()) && frame.top() < geometry().top();
}

// A window manager tells the frame's size some time after the window shows, with no event of
// its own: the window looks for it a few times, ever less often, and fits the screen again once
// it is known.
void MainWindow::awaitFrame() {
    auto *look = new QTimer(this);
    look->setObjectName("frameLook");
    look->setSingleShot(true);
    look->setInterval(FirstFrameLookMs);
    connect(look, &QTimer::timeout, this, [this, look, waited = 0]() mutable {
        if (frameKnown() && !fittedToFrame_)
            fitScreen();
        waited += look->interval();
        if (frameKnown() || waited >= FrameLookForMs) {
            look->deleteLater();
            return;
        }
        look->start(std::min(2 * look->interval(), FrameLookForMs - waited));
    });
    look->start();
}

// Before the window manager tells it, the frame is taken to be a title bar about twice as high
// as the menu bar, with thin borders.
QSize MainWindow::frameSize() const {
    QSize frame = frameGeometry().size() - geometry().size();
    return frame.isEmpty() ? QSize(AssumedBorders, 2 * menuBar()->sizeHint().height()) : frame;
}

// The window keeps its place unless that would run it off the screen.
void MainWindow::keepOnScreen() {
    if (!screen() || isMaximized() || isFullScreen())
        return;
    QRect screenArea = screen()->availableGeometry();
    QSize outer = size() + frameSize();
    // Until the frame is known, where it is is not either: the client area stands for it.
    const QPoint now = frameKnown() ? frameGeometry().topLeft() : geometry().topLeft();
    QPoint place = now;
    place.setX(
        std::max(screenArea.left(), std::min(place.x(), screenArea.right() + 1 - outer.width())));
    place.setY(
        std::max(screenArea.top(), std::min(place.y(), screenArea.bottom() + 1 - outer.height())));
    // The window system then puts the client area there: it goes half the taken frame lower,
    // room for a title bar above it, still on the screen below it. The frame once known
    // places the window exactly.
    if (!frameKnown() && place != now)
        place += QPoint(AssumedBorders / 2, frameSize().height() / 2);
    if (place != now)
        move(place);
}

void MainWindow::placeGrowingControls() {
    const GrowingPlaces places = growingPlaces(client_->size());
    canvas_->setGeometry(places.canvas);
    status_->setGeometry(places.statusStrip);
    paletteScrollBar_->setGeometry(places.paletteScrollBar);
    palette_->setGeometry(places.palette);
    if (places.palette.height() != editor_->palette().bitmap().height()) {
        editor_->dispatch([&] { editor_->palette().resized(places.palette.height()); });
        showPaletteScrollRange(true);
    }
}

// The scroll bar's range follows the palette's height: none while the library fits. After a
// resize its position shows the first entry again.
void MainWindow::showPaletteScrollRange(bool withPosition) {
    std::optional<int> position = editor_->palette().position();
    QSignalBlocker quiet(paletteScrollBar_);
    paletteScrollBar_->setRange(0, position ? 100 : 0);
    if (withPosition)
        paletteScrollBar_->setValue(position.value_or(0));
}

} // namespace app
