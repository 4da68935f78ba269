#include "app/command_actions.h"

#include "app/commands.h"
#include "app/editor.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QWidget>

namespace app {

CommandActions::CommandActions(QWidget *window, Editor &editor,
                               std::function<void(ViewCommand)> viewCommand) {
    auto *modes = new QActionGroup(window);
    for (const Command &c : commandTable()) {
        auto *action = new QAction(QString::fromUtf8(c.text), window);
        action->setObjectName(c.name);
        action->setShortcuts(commandKeys(c));
        action->setToolTip(commandToolTip(c));
        action->setStatusTip(QString::fromUtf8(c.tooltip));
        action->setCheckable(c.checkable);
        if (c.modeGroup)
            modes->addAction(action);
        if (c.view != ViewCommand::None) {
            QObject::connect(action, &QAction::triggered, window,
                             [viewCommand, kind = c.view] { viewCommand(kind); });
        } else {
            QObject::connect(action, &QAction::triggered, window,
                             [&editor, handler = c.handler] { (editor.*handler)(); });
        }
        window->addAction(action);
        actions_.insert(c.name, action);
    }
    // The editor starts in Move mode.
    action("moveAction")->setChecked(true);
}

QAction *CommandActions::action(const char *name) const {
    return actions_.value(name);
}

void CommandActions::bindButton(QAbstractButton *button, const char *name) const {
    QAction *act = action(name);
    button->setCheckable(act->isCheckable());
    button->setChecked(act->isChecked());
    button->setToolTip(act->toolTip());
    // A click on a pressed mode button leaves it pressed: the button shows the action's state
    // after the action has run.
    QObject::connect(button, &QAbstractButton::clicked, act, [act, button] {
        act->trigger();
        button->setChecked(act->isChecked());
    });
    QObject::connect(act, &QAction::changed, button, [act, button] {
        button->setEnabled(act->isEnabled());
        button->setChecked(act->isChecked());
    });
}

} // namespace app
