/*
 * Lets the user change each command's key in a table and puts the result on the window's actions
 * at once. Row N stands for entry N of commandTable() throughout. A finished edit goes to
 * change(), which either stores the key and refreshes the window through showKeys(), or refuses it
 * and has showEdits() put back the keys in use. reset() drops the stored keys and refreshes both.
 */
#include "app/shortcut_editor.h"

#include "app/commands.h"
#include "app/settings.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cstring>

namespace app {

namespace {

// The context here has to match the one in the QT_TRANSLATE_NOOP marks, or the translation is not
// found.
QString editorText(const char *text) {
    return QCoreApplication::translate("Preferences", text);
}

// The cast holds because the constructor puts a QKeySequenceEdit in column 1 of each row.
QKeySequenceEdit *keyEdit(QTableWidget *table, int row) {
    return static_cast<QKeySequenceEdit *>(table->cellWidget(row, 1));
}

} // namespace

// Commands are told apart by address, so `command` must be the table's own entry: a copy would
// find its original as the other owner. Only whole sequences match.
const Command *keyOwner(const QKeySequence &key, const Command &command) {
    for (const Command &other : commandTable())
        if (&other != &command && commandKeys(other).contains(key))
            return &other;
    return nullptr;
}

// Actions and buttons are found by object name; a command whose action the window lacks is passed
// over.
void showKeys(QWidget *window) {
    for (const Command &c : commandTable()) {
        if (auto *action = window->findChild<QAction *>(c.name)) {
            action->setShortcuts(commandKeys(c));
            action->setToolTip(commandToolTip(c));
        }
        if (c.button)
            if (auto *button = window->findChild<QAbstractButton *>(c.button))
                button->setToolTip(commandToolTip(c));
    }
}

ShortcutEditor::ShortcutEditor(QWidget *window, QWidget *parent)
    : QWidget(parent), window_(window), table_(new QTableWidget(this)), message_(new QLabel(this)),
      reset_(new QPushButton(this)) {
    setObjectName("shortcutEditor");
    table_->setObjectName("shortcutTable");
    message_->setObjectName("shortcutMessage");
    message_->setWordWrap(true);
    reset_->setObjectName("resetShortcutsButton");
    // Enter in the dialog must never throw away the chosen keys.
    reset_->setAutoDefault(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table_);
    layout->addWidget(message_);
    layout->addWidget(reset_, 0, Qt::AlignLeft);
    const auto commands = commandTable();
    table_->setColumnCount(2);
    table_->setRowCount(int(commands.size()));
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setMinimumSize(420, 300);
    for (int row = 0; row < table_->rowCount(); ++row) {
        auto *name = new QTableWidgetItem;
        name->setFlags(Qt::ItemIsEnabled);
        table_->setItem(row, 0, name);
        auto *edit = new QKeySequenceEdit(table_);
        edit->setObjectName(QString::fromLatin1(commands[row].name) + "Keys");
        table_->setCellWidget(row, 1, edit);
        connect(edit, &QKeySequenceEdit::editingFinished, this, [this, row] { change(row); });
    }
    // showTexts() sets its headings on these items, so they must exist before it runs.
    table_->setHorizontalHeaderItem(0, new QTableWidgetItem);
    table_->setHorizontalHeaderItem(1, new QTableWidgetItem);
    connect(reset_, &QPushButton::clicked, this, [this] { reset(); });
    showEdits();
    showTexts();
}

void ShortcutEditor::showTexts() {
    table_->horizontalHeaderItem(0)->setText(
        editorText(QT_TRANSLATE_NOOP("Preferences", "Command")));
    table_->horizontalHeaderItem(1)->setText(editorText(QT_TRANSLATE_NOOP("Preferences", "Keys")));
    const auto commands = commandTable();
    for (int row = 0; row < table_->rowCount(); ++row)
        table_->item(row, 0)->setText(commandText(commands[row]).remove(QStringLiteral("…")));
    table_->resizeColumnToContents(0);
    reset_->setText(editorText(QT_TRANSLATE_NOOP("Preferences", "&Reset to defaults")));
}

// Each edit shows its command's first key in use.
void ShortcutEditor::showEdits() {
    const auto commands = commandTable();
    for (int row = 0; row < table_->rowCount(); ++row) {
        const QList<QKeySequence> keys = commandKeys(commands[row]);
        QKeySequenceEdit *edit = keyEdit(table_, row);
        // The edit sends no signals for keys set here rather than typed.
        const QSignalBlocker quiet(edit);
        edit->setKeySequence(keys.isEmpty() ? QKeySequence() : keys.first());
    }
}

void ShortcutEditor::change(int row) {
    const Command &c = commandTable()[row];
    const QKeySequence key = keyEdit(table_, row)->keySequence();
    // An empty key skips the search, so several commands may have none.
    if (const Command *other = key.isEmpty() ? nullptr : keyOwner(key, c)) {
        // The three texts go in with one arg() call, so a % in a key's text is not taken for a
        // place marker.
        message_->setText(
            editorText(QT_TRANSLATE_NOOP("Preferences",
                                         "%1 is already the key of “%2”: the keys of “%3” stay "
                                         "as they were."))
                .arg(key.toString(QKeySequence::NativeText),
                     commandText(*other).remove(QStringLiteral("…")),
                     commandText(c).remove(QStringLiteral("…"))));
        showEdits();
        return;
    }
    message_->clear();
    // Stored before showKeys() asks for the keys again, and as portable text, which does not
    // change with the interface language.
    settings::setShortcut(QString::fromLatin1(c.name), key.toString(QKeySequence::PortableText));
    showKeys(window_);
}

void ShortcutEditor::reset() {
    // Removed first, as both refreshes below ask for the keys in use.
    settings::resetShortcuts();
    showKeys(window_);
    showEdits();
    message_->clear();
}

} // namespace app
