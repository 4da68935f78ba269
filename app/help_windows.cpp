/*
 * Builds the help windows: the manual in a window of its own, and modal dialogs for the shortcuts
 * and the program's details. The caller passes openManual a path, such as the one manualFile works
 * out; the browser names the headings after each load, since links within the text are found by
 * those names. The shortcuts table is filled from the command table at each showing, so it follows
 * the texts and keys in use then.
 */
#include "app/help_windows.h"

#include "app/command_line.h"
#include "app/commands.h"
#include "app/editor.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>

namespace app {

namespace {

QString helpText(const char *text) {
    return QCoreApplication::translate("Help", text);
}

// The anchor a heading gets where the manual is read on the web: lower case, spaces as
// hyphens, punctuation dropped ("A first scheme" is "#a-first-scheme").
QString headingAnchor(const QString &heading) {
    // With the Unicode option \w also matches Cyrillic letters; without it a Russian heading would
    // lose its words. Hyphens replace the spaces last, one for one: "Save & open" loses its "&",
    // keeps both spaces around it and becomes "save--open".
    QString anchor = heading.toLower();
    anchor.remove(QRegularExpression(QStringLiteral("[^\\w\\- ]"),
                                     QRegularExpression::UseUnicodePropertiesOption));
    return anchor.replace(' ', '-');
}

// Qt's Markdown reader gives headings no anchors: each gets the one the links expect.
void anchorHeadings(QTextDocument *document) {
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0)
            continue;
        QTextCursor cursor(block);
        cursor.select(QTextCursor::BlockUnderCursor);
        QTextCharFormat format;
        format.setAnchor(true);
        format.setAnchorNames({headingAnchor(block.text())});
        // Merged, not set, so the heading keeps the size and weight the Markdown reader gave it.
        cursor.mergeCharFormat(format);
    }
}

class ManualBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

protected:
    void doSetSource(const QUrl &name, QTextDocument::ResourceType type) override {
        // The base class loads the document and looks for the fragment before the headings have
        // names, so the scroll is made again once they do.
        QTextBrowser::doSetSource(name, type);
        anchorHeadings(document());
        if (name.hasFragment())
            scrollToAnchor(name.fragment());
    }
};

QString commandName(const Command &c) {
    return commandText(c).remove(QStringLiteral("…"));
}

QString keysText(const Command &c) {
    QStringList keys;
    // A command may have several keys, shown in one cell as "Ctrl+Y, Ctrl+Shift+Z".
    for (const QKeySequence &key : commandKeys(c))
        keys << key.toString(QKeySequence::NativeText);
    return keys.join(QStringLiteral(", "));
}

} // namespace

// The path is worked out as text, whether or not the file exists: /opt/bin/editor gives
// /opt/share/scheme-editor/doc/manual.md. Every language but Russian gets manual.md.
QString manualFile(const QString &programPath, Language language) {
    const QString name = language == Language::Russian ? "manual.ru.md" : "manual.md";
    return QDir::cleanPath(QFileInfo(programPath).absolutePath() + "/../share/scheme-editor/doc/" +
                           name);
}

QWidget *openManual(QWidget *parent, const QString &file) {
    auto *window = new QDialog(parent, Qt::Window);
    window->setObjectName("manualWindow");
    // The window deletes itself when closed, so a caller must not use the returned pointer after
    // that.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(helpText(QT_TRANSLATE_NOOP("Help", "Manual")) + " — " + appTitle());
    auto *browser = new ManualBrowser(window);
    browser->setObjectName("manualBrowser");
    browser->setOpenExternalLinks(true);
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);
    // Loading by URL, not as text, gives the manual's relative links and pictures a folder to
    // resolve against.
    if (QFileInfo(file).isFile())
        browser->setSource(QUrl::fromLocalFile(file), QTextDocument::MarkdownResource);
    else
        browser->setPlainText(
            helpText(QT_TRANSLATE_NOOP("Help", "The manual is not installed at %1.")).arg(file));
    window->resize(760, 640);
    window->show();
    return window;
}

// Finds the browser by the name openManual gave it; null when the widget holds none. The manual
// itself must not be null.
QTextBrowser *manualBrowser(QWidget *manual) {
    return manual->findChild<QTextBrowser *>("manualBrowser");
}

void showShortcuts(QWidget *parent) {
    QDialog dialog(parent);
    dialog.setObjectName("shortcutsDialog");
    dialog.setWindowTitle(helpText(QT_TRANSLATE_NOOP("Help", "Keyboard shortcuts")));
    auto *table = new QTableWidget(&dialog);
    table->setObjectName("shortcutsTable");
    table->setColumnCount(2);
    table->setHorizontalHeaderLabels({helpText(QT_TRANSLATE_NOOP("Help", "Command")),
                                      helpText(QT_TRANSLATE_NOOP("Help", "Keys"))});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (const Command &c : commandTable()) {
        if (commandKeys(c).isEmpty())
            continue;
        const int row = table->rowCount();
        table->insertRow(row);
        table->setItem(row, 0, new QTableWidgetItem(commandName(c)));
        table->setItem(row, 1, new QTableWidgetItem(keysText(c)));
    }
    // Measures the cells, so it must follow the filling of the rows; the last column then takes
    // the width left over.
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    // The caption comes from the program's own translation, so it does not depend on Qt's being
    // loaded.
    buttons->button(QDialogButtonBox::Close)->setText(helpText(QT_TRANSLATE_NOOP("Help", "Close")));
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(table);
    layout->addWidget(buttons);
    dialog.resize(460, 560);
    dialog.exec();
}

QString aboutText() {
    // This object is made only to learn the path; no setting is read or written.
    const QString settingsFile =
        QSettings(QSettings::NativeFormat, QSettings::UserScope, "scheme-editor", "scheme-editor")
            .fileName();
    // One arg call fills all six places at once, so a folder whose name contains "%6" is shown as
    // it is and not filled by a later value.
    return helpText(QT_TRANSLATE_NOOP("Help", "%1 %2\n"
                                              "An editor of schemes: pictures joined by links.\n"
                                              "Free software under the GNU General Public License, "
                                              "version 3 or later.\n"
                                              "Built with Qt %3, running on Qt %4.\n\n"
                                              "Library: %5\n"
                                              "Settings: %6"))
        .arg(appTitle(), programVersion(), QStringLiteral(QT_VERSION_STR), qVersion(),
             QDir::currentPath(), settingsFile);
}

void showAbout(QWidget *parent) {
    QMessageBox box(QMessageBox::Information,
                    helpText(QT_TRANSLATE_NOOP("Help", "About %1")).arg(appTitle()), aboutText(),
                    QMessageBox::Ok, parent);
    box.setObjectName("aboutBox");
    box.exec();
}

} // namespace app
