// The window system's boxes: the questions and messages the editor shows, modal over the
// window.
#include "app/main_window.h"

#include <QMessageBox>
#include <QPushButton>

namespace app {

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

} // namespace app
