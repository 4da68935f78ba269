#pragma once

#include <QHash>
#include <QString>

#include <functional>

class QAbstractButton;
class QAction;
class QWidget;

namespace app {

class Editor;

// The window's actions, one for each record of the command table, each triggering its handler
// of the editor. They are added to the window, so their keys work wherever the focus is in it.
class CommandActions {
public:
    // A command of the window's own, with no handler of the editor, calls windowCommand with
    // its name.
    CommandActions(QWidget *window, Editor &editor,
                   std::function<void(const char *)> windowCommand);

    // The texts and tooltips again, in the window's language now.
    void showTexts();

    // The action of a command by its name; it exists for every name in the table.
    QAction *action(const char *name) const;

    // The button triggers the action and follows it: enabled, checkable and checked with it;
    // its tooltip names the key.
    void bindButton(QAbstractButton *button, const char *name);

private:
    QHash<QString, QAction *> actions_;
    // The buttons bound to each action, which show its tooltip.
    QHash<QString, QAbstractButton *> buttons_;
};

} // namespace app
