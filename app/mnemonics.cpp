#include "app/mnemonics.h"

#include <QAction>
#include <QActionEvent>
#include <QEvent>
#include <QVariant>
#include <QWidget>

namespace app {

namespace {

constexpr const char *PlainText = "plainText";
constexpr const char *MarkedText = "markedText";

// The text as written: the one last marked, unless the program has set another since.
QString plainText(const QAction *action) {
    const QString text = action->text();
    if (action->property(MarkedText).toString() == text)
        return action->property(PlainText).toString();
    return text;
}

// The keys depend on the items' texts alone: an item enabled, checked or shown again, as
// after every handler, leaves them as they are.
bool changesKeys(const QEvent *event) {
    switch (event->type()) {
    case QEvent::ActionAdded:
    case QEvent::ActionRemoved:
        return true;
    case QEvent::ActionChanged: {
        const QAction *action = static_cast<const QActionEvent *>(event)->action();
        return action->text() != action->property(MarkedText).toString();
    }
    default:
        return false;
    }
}

class MnemonicKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (!busy_ && changesKeys(event)) {
            busy_ = true;
            assignMnemonics(static_cast<QWidget *>(watched)->actions());
            busy_ = false;
        }
        return false;
    }

private:
    bool busy_ = false;
};

// Where the key goes: the first free letter, else the first free digit; -1 for none.
qsizetype keyPlace(const QString &text, const QSet<QString> &used) {
    for (const bool letters : {true, false})
        for (qsizetype i = 0; i < text.size(); ++i)
            if ((letters ? text[i].isLetter() : text[i].isDigit()) &&
                !used.contains(text[i].toLower()))
                return i;
    return -1;
}

} // namespace

QString withMnemonic(const QString &text, QSet<QString> &used) {
    const qsizetype place = keyPlace(text, used);
    QString marked;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i == place) {
            used.insert(text[i].toLower());
            marked += QLatin1Char('&');
        }
        marked += text[i] == QLatin1Char('&') ? QStringLiteral("&&") : QString(text[i]);
    }
    return marked;
}

void assignMnemonics(const QList<QAction *> &siblings) {
    QSet<QString> used;
    for (QAction *action : siblings) {
        if (action->isSeparator() || action->text().isEmpty())
            continue;
        const QString plain = plainText(action);
        const QString marked = withMnemonic(plain, used);
        action->setProperty(PlainText, plain);
        action->setProperty(MarkedText, marked);
        if (action->text() != marked)
            action->setText(marked);
    }
}

// The texts are marked before the keeper watches, so that marking one item does not mark
// all of them again.
void keepMnemonics(QWidget *menu) {
    assignMnemonics(menu->actions());
    menu->installEventFilter(new MnemonicKeeper(menu));
}

} // namespace app
