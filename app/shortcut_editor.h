#pragma once

#include <QWidget>

#include <optional>

class QKeySequence;
class QKeySequenceEdit;
class QLabel;
class QPushButton;
class QTableWidget;

namespace app {

struct Command;

// The command other than `command` that has `key` among its keys in use, if any.
const Command *keyOwner(const QKeySequence &key, const Command &command);

// Gives the window's actions and buttons the keys in use: their shortcuts and tooltips.
void showKeys(QWidget *window);

// The preferences' page of keyboard shortcuts: every command with its keys, each changed by
// pressing the new key in its cell; a key another command has is refused with a message. The
// keys are stored at once and the window's actions take them at once.
class ShortcutEditor : public QWidget {
public:
    ShortcutEditor(QWidget *window, QWidget *parent);

    void showTexts();

private:
    void showEdits();
    void change(int row);
    void reset();

    QWidget *window_;
    QTableWidget *table_;
    QLabel *message_;
    QPushButton *reset_;
};

} // namespace app
