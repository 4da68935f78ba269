#pragma once

#include <QHash>
#include <QString>

class QAbstractButton;
class QAction;
class QWidget;

namespace app {

class Editor;

// The window's actions, one for each record of the command table, each triggering its handler
// of the editor. They belong to the window, so their keys work wherever the focus is in it.
class CommandActions {
public:
    CommandActions(QWidget *window, Editor &editor);

    // The action of a command by its name; it exists for every name in the table.
    QAction *action(const char *name) const;

    // The button triggers the action and follows it: enabled, checkable and checked with it;
    // its tooltip names the key.
    void bindButton(QAbstractButton *button, const char *name) const;

private:
    QHash<QString, QAction *> actions_;
};

} // namespace app
