#pragma once

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <vector>

namespace testing_support {

// Answers the boxes and menus that open while a test drives the window, and records them:
// a menu gets its chosen item (or is closed), a message box its OK (or Discard, or its escape
// button), a file dialog its Cancel.
class BoxWatcher {
public:
    BoxWatcher() {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
        timer_.start();
    }

    QStringList seen;
    QStringList titles;      // of the message boxes
    std::vector<bool> plain; // a box without an icon and with OK as its default
    QString chooseInMenu;    // objectName of the item to choose in the next menu

private:
    void look() {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            seen << menu->objectName();
            QAction *chosen = menu->findChild<QAction *>(chooseInMenu);
            chooseInMenu.clear();
            menu->close();
            // Chosen after the menu's own loop has ended, as a click on the item would.
            if (chosen)
                QMetaObject::invokeMethod(chosen, &QAction::trigger, Qt::QueuedConnection);
        } else if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            seen << dialog->windowTitle();
            dialog->reject();
        } else if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            seen << box->text();
            titles << box->windowTitle();
            plain.push_back(box->icon() == QMessageBox::NoIcon &&
                            box->defaultButton() == box->button(QMessageBox::Ok));
            // A box without OK asks which way to go on: the changes are discarded.
            QAbstractButton *answer = box->button(QMessageBox::Ok);
            if (!answer)
                answer = box->button(QMessageBox::Discard);
            if (!answer)
                answer = box->escapeButton();
            answer->click();
        }
    }

    QTimer timer_;
};

} // namespace testing_support
