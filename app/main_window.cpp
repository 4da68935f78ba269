#include "app/main_window.h"

#include "app/image_control.h"
#include "render/palette_painter.h"

#include <QAction>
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

MainWindow::MainWindow() : form_(std::make_unique<TForm1>(*this)) {
    setWindowTitle(QString::fromUtf8(AppTitle));
    move(208, 108);
    auto *client = new QWidget(this);
    client->setObjectName("Form1");
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    client->setFont(font);
    client->setFixedSize(ClientWidth, ClientHeight);
    setCentralWidget(client);
    buildControls(client);
    buildMenus();
    wireCanvas();
    wirePalette();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildControls(QWidget *client) {
    Image1 = new ImageControl(form_->Image1(), client);
    Image1->setObjectName("Image1");
    Image1->move(24, 80);
    ScrollBar1 = new QScrollBar(Qt::Vertical, client);
    ScrollBar1->setObjectName("ScrollBar1");
    ScrollBar1->setGeometry(216, 80, 17, 481);
    ScrollBar1->setRange(0, 100);
    ScrollBar1->setSingleStep(1);
    ScrollBar1->setPageStep(1);
    Image2 = new ImageControl(form_->Image2(), client);
    Image2->setObjectName("Image2");
    Image2->move(280, 72);
    Image2->setMouseTracking(true);

    BitBtn1 = pushButton(client, "BitBtn1", "New", {16, 40, 33, 25});
    BitBtn2 = pushButton(client, "BitBtn2", "Open", {56, 40, 33, 25});
    BitBtn3 = pushButton(client, "BitBtn3", "Save", {96, 40, 33, 25});
    BitBtn4 = pushButton(client, "BitBtn4", "Save as", {136, 40, 49, 25});
    BitBtn5 = pushButton(client, "BitBtn5", "Move", {192, 40, 49, 25});
    BitBtn6 = pushButton(client, "BitBtn6", "Add", {248, 40, 49, 25});
    Delete1 = new QToolButton(client);
    Delete1->setObjectName("Delete1");
    Delete1->setText(QStringLiteral("delete"));
    Delete1->setGeometry(344, 40, 49, 22);
    Delete1->setFocusPolicy(Qt::NoFocus);

    QWidget::setTabOrder(BitBtn1, BitBtn2);
    QWidget::setTabOrder(BitBtn2, BitBtn3);
    QWidget::setTabOrder(BitBtn3, BitBtn4);
    QWidget::setTabOrder(BitBtn4, BitBtn5);
    QWidget::setTabOrder(BitBtn5, BitBtn6);
    QWidget::setTabOrder(BitBtn6, ScrollBar1);

    auto click = [this](QAbstractButton *button, void (TForm1::*handler)()) {
        connect(button, &QAbstractButton::clicked, this,
                [this, handler] { run([this, handler] { (form_.get()->*handler)(); }); });
    };
    click(BitBtn1, &TForm1::BitBtn1Click);
    click(BitBtn2, &TForm1::BitBtn2Click);
    click(BitBtn3, &TForm1::BitBtn3Click);
    click(BitBtn4, &TForm1::BitBtn4Click);
    click(BitBtn5, &TForm1::BitBtn5Click);
    click(BitBtn6, &TForm1::BitBtn6Click);
    click(Delete1, &TForm1::Delete1Click);
    connect(ScrollBar1, &QScrollBar::valueChanged, this,
            [this](int position) { run([this, position] { form_->ScrollBar1Change(position); }); });
}

void MainWindow::buildMenus() {
    QMenu *File1 = menuBar()->addMenu(QStringLiteral("File"));
    File1->setObjectName("File1");
    auto item = [&](QMenu *menu, const char *name, const char *caption) {
        QAction *action = menu->addAction(QString::fromUtf8(caption));
        action->setObjectName(name);
        return action;
    };
    N4 = item(File1, "N4", "View Grid");
    N4->setCheckable(true);
    connect(N4, &QAction::toggled, this, [this] { run([this] { form_->N4Click(); }); });
    QAction *n1 = item(File1, "n1", "n1");
    connect(n1, &QAction::triggered, this, [this] { run([this] { form_->n1Click(); }); });
    item(File1, "n2", "n2");
    item(File1, "n3", "n3");
    item(File1, "n5", "n5");

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    QAction *N6 = item(PopupMenu1, "N6", "удалить");
    connect(N6, &QAction::triggered, this, [this] { run([this] { form_->N6Click(); }); });
    connect(PopupMenu1, &QMenu::aboutToShow, this,
            [this] { run([this] { form_->PopupMenu1Popup(); }); });
}

void MainWindow::wireCanvas() {
    Image2->onPress = [this](Qt::MouseButton button, QPoint at) {
        if (auto b = buttonOf(button))
            run([=, this] { form_->Image2MouseDown(*b, at.x(), at.y()); });
    };
    Image2->onMove = [this](QPoint at) {
        run([=, this] { form_->Image2MouseMove(at.x(), at.y()); });
    };
    Image2->onRelease = [this](Qt::MouseButton button, QPoint at) {
        if (auto b = buttonOf(button))
            run([=, this] { form_->Image2MouseUp(*b, at.x(), at.y()); });
    };
    Image2->onContextMenu = [this](QPoint global) {
        if (popupArmed_)
            PopupMenu1->exec(global);
    };
    Image2->onDragOver = [this](QPoint at, DragState state) {
        if (state == DragState::Enter)
            pressEnterPending_ = false;
        bool accept = false;
        run([&] { accept = form_->Image2DragOver(at.x(), at.y(), state); });
        return accept;
    };
    Image2->onDrop = [this](QPoint at) {
        run([=, this] { form_->Image2DragDrop(at.x(), at.y()); });
    };
}

void MainWindow::wirePalette() {
    Image1->onPress = [this](Qt::MouseButton button, QPoint at) {
        if (button == Qt::LeftButton)
            startPaletteDrag(at);
    };
    Image1->onDragOver = [this](QPoint at, DragState state) {
        if (state == DragState::Enter && pressEnterPending_) {
            pressEnterPending_ = false;
            return true;
        }
        if (state == DragState::Leave)
            pressEnterPending_ = false;
        run([=, this] { form_->Image1DragOver(at.x(), at.y(), state); });
        return true;
    };
}

// The palette starts a drag on the press itself; the drag enters the palette first, at the
// press point. The window system's own first enter, where the pointer is as the drag starts,
// is that same entry. The drag shows the picked cell under the pointer.
void MainWindow::startPaletteDrag(QPoint pressPoint) {
    run([=, this] { form_->Image1DragOver(pressPoint.x(), pressPoint.y(), DragState::Enter); });
    QPointer<QDrag> drag = new QDrag(Image1);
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
    int cell = form_->DragIndex - form_->PaletteTop;
    if (form_->DragIndex >= form_->library.LibraryCount || cell < 0 || cell >= render::PaletteCells)
        return {};
    render::CellPlaces at = render::cellPlaces(cell);
    QRect frame(QPoint(at.frameLeft, at.frameTop), QPoint(at.frameRight - 1, at.frameBottom - 1));
    QImage palette = form_->Image1().toImage();
    return QPixmap::fromImage(palette.copy(frame & palette.rect()));
}

void MainWindow::run(const std::function<void()> &handler) {
    form_->dispatch(handler);
    Image1->update();
    Image2->update();
}

void MainWindow::startUp() {
    if (started_)
        return;
    started_ = true;
    run([this] { form_->FormActivate(); });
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

bool MainWindow::confirm(const QString &question) {
    QMessageBox box(QMessageBox::NoIcon, QString(), question, QMessageBox::Ok | QMessageBox::Cancel,
                    this);
    box.setDefaultButton(QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok;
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

void MainWindow::releaseMouseCapture() {
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
}

void MainWindow::setSaveEnabled(bool enabled) {
    BitBtn3->setEnabled(enabled);
}

void MainWindow::setPopupArmed(bool armed) {
    popupArmed_ = armed;
}

bool MainWindow::gridChecked() const {
    return N4->isChecked();
}

} // namespace app
