#pragma once

#include "app/commands.h"

#include <QHash>
#include <QString>

#include <functional>

class QAbstractButton;
class QAction;
class QWidget;

namespace app {

class Editor;

// The window's actions, one for each record of the command table, each triggering its handler
// of the editor. They belong to the window, so their keys work wherever the focus is in it.
class CommandActions {
public:
    // A command of the canvas view calls viewCommand with its kind.
    CommandActions(QWidget *window, Editor &editor, std::function<void(ViewCommand)> viewCommand);

    // The action of a command by its name; it exists for every name in the table.
    QAction *action(const char *name) const;

    // The button triggers the action and follows it: enabled, checkable and checked with it;
    // its tooltip names the key.
    void bindButton(QAbstractButton *button, const char *name) const;

private:
    QHash<QString, QAction *> actions_;
};

} // namespace app
