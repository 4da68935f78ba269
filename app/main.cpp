#include "app/main_window.h"

#include <QApplication>

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    app::MainWindow Form1;
    Form1.show();
    return application.exec();
}
