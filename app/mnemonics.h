#pragma once

#include <QList>
#include <QSet>
#include <QString>

class QAction;
class QWidget;

namespace app {

// The text with an access key: '&' before its first letter not in used (which then holds it),
// every '&' of the text itself doubled so it shows as written. With no letter free, the
// first free digit takes it; with neither, the text has no key.
QString withMnemonic(const QString &text, QSet<QString> &used);

// Gives each of the siblings' texts its access key, the first letter not taken by an earlier
// sibling. A text set since the last call is taken as written.
void assignMnemonics(const QList<QAction *> &siblings);

// Keeps access keys on the items of a menu or menu bar whenever its items or their texts
// change, in every language.
void keepMnemonics(QWidget *menu);

} // namespace app
