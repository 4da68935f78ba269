#include "app/command_actions.h"

#include "app/commands.h"
#include "app/editor.h"
#include "app/settings.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QWidget>

namespace app {

CommandActions::CommandActions(QWidget *window, Editor &editor,
                               std::function<void(const char *)> windowCommand) {
    // The actions are added to the window, which gives their keys their reach, but held by an
    // object of their own: Qt looks through the window's children for the control under the
    // pointer at every move, and sixty actions among them would be looked at each time.
    auto *holder = new QObject(window);
    holder->setObjectName("commandActions");
    auto *modes = new QActionGroup(holder);
    const QHash<QString, QString> chosenKeys = settings::shortcuts();
    for (const Command &c : commandTable()) {
        auto *action = new QAction(holder);
        action->setObjectName(c.name);
        action->setShortcuts(commandKeys(c, chosenKeys));
        action->setCheckable(c.checkable);
        if (c.modeGroup)
            modes->addAction(action);
        if (c.run) {
            QObject::connect(action, &QAction::triggered, window,
                             [&editor, run = c.run] { editor.dispatch([&] { run(editor); }); });
        } else {
            QObject::connect(action, &QAction::triggered, window,
                             [windowCommand, name = c.name] { windowCommand(name); });
        }
        window->addAction(action);
        actions_.insert(c.name, action);
    }
    showTexts();
    // The editor starts in Move mode.
    action("moveAction")->setChecked(true);
}

QAction *CommandActions::action(const char *name) const {
    return actions_.value(name);
}

void CommandActions::showTexts() {
    for (const Command &c : commandTable()) {
        QAction *act = action(c.name);
        act->setText(commandText(c));
        act->setToolTip(commandToolTip(c, act->shortcuts()));
        act->setStatusTip(commandStatusTip(c));
        if (QAbstractButton *button = buttons_.value(c.name))
            button->setToolTip(act->toolTip());
    }
}

void CommandActions::bindButton(QAbstractButton *button, const char *name) {
    QAction *act = action(name);
    buttons_.insert(name, button);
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
