// The windows the editor is measured against: a bare window of its size, and a window with
// the same widgets and captions that draws nothing of its own.
#include "bench/modes.h"

#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include <cstdlib>

namespace bench {

namespace {

constexpr QRgb Yellow = 0xFFFFF704;

// Qt fills a child widget's background only when auto-fill is on, so the palette colour alone
// would leave the areas from plainArea showing their parent.
void paintPlain(QWidget *widget, QColor colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QWidget *plainArea(QWidget *parent, QRect place, QColor colour) {
    auto *area = new QWidget(parent);
    area->setGeometry(place);
    paintPlain(area, colour);
    return area;
}

// Where the editor's window stands, unless the command line places it beside it.
QPoint placeOf(int argc, char **argv) {
    // Both coordinates or neither: with only one given, argc is 3 and the default corner is used.
    // Text that is not a number becomes 0 through atoi.
    return argc > 3 ? QPoint(std::atoi(argv[2]), std::atoi(argv[3])) : QPoint(208, 108);
}

void buildWidgets(QMainWindow &window, QPoint place) {
    window.setWindowTitle(QString::fromUtf8("Тарвил"));
    window.move(place);
    auto *client = new QWidget(&window);
    QFont font(QStringLiteral("MS Sans Serif"));
    // A size in pixels keeps the captions equally large whatever the display's DPI.
    font.setPixelSize(11);
    client->setFont(font);
    client->setFixedSize(763, 570);
    window.setCentralWidget(client);
    // Spans x 24 to 216, so its last column lies under the scroll bar at 216, which is created
    // later and therefore stacked above it.
    plainArea(client, {24, 80, 193, 481}, QColor(Yellow));
    auto *bar = new QScrollBar(Qt::Vertical, client);
    bar->setGeometry(216, 80, 17, 481);
    plainArea(client, {280, 72, 457, 481}, Qt::white)->setMouseTracking(true);
    struct Button {
        const char *caption;
        QRect place;
    } buttons[] = {{"New", {16, 40, 33, 25}},   {"Open", {56, 40, 33, 25}},
                   {"Save", {96, 40, 33, 25}},  {"Save as", {136, 40, 49, 25}},
                   {"Move", {192, 40, 49, 25}}, {"Add", {248, 40, 49, 25}}};
    for (const Button &b : buttons)
        (new QPushButton(QString::fromUtf8(b.caption), client))->setGeometry(b.place);
    auto *remove = new QToolButton(client);
    remove->setText(QStringLiteral("delete"));
    remove->setGeometry(344, 40, 49, 22);
    QMenu *file = window.menuBar()->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("View Grid"))->setCheckable(true);
    for (const char *item : {"n1", "n2", "n3", "n5"})
        file->addAction(QString::fromUtf8(item));
    // Holds the window at its layout's size hint, so the menu bar's height is added to the
    // client's fixed 763x570.
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace

int runBareWindow(int argc, char **argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QString::fromUtf8("Тарвил"));
    // QApplication takes argc by reference and removes the options it recognises, so placeOf
    // counts only what is left.
    window.move(placeOf(argc, argv));
    // 24 pixels taller than the client in buildWidgets, which has a menu bar above it.
    window.resize(763, 594);
    window.setMouseTracking(true);
    // All yellow, so the start-up probe finds its palette colour; it asks this window for no white
    // canvas.
    paintPlain(&window, QColor(Yellow));
    window.show();
    return application.exec();
}

int runWidgetsWindow(int argc, char **argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    buildWidgets(window, placeOf(argc, argv));
    window.show();
    return application.exec();
}

} // namespace bench
