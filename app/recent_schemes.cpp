/*
 * Keeps the stored list of recent files and the menu's actions in step. add() and choose() read
 * the list from the settings, change it, store it and rebuild the menu with show(). The
 * constructor shows the stored list without writing it back.
 */
#include "app/recent_schemes.h"

#include "app/editor.h"
#include "app/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace app {

QStringList withRecentScheme(QStringList files, const QString &file) {
    files.removeAll(file);
    files.prepend(file);
    return files.mid(0, MaxRecentSchemes);
}

RecentSchemesMenu::RecentSchemesMenu(Editor &editor, QWidget *parent)
    : QMenu(parent), editor_(editor) {
    setObjectName("recentMenu");
    showTexts();
    show(settings::recentSchemes().mid(0, MaxRecentSchemes));
}

void RecentSchemesMenu::showTexts() {
    setTitle(QCoreApplication::translate("Window", "Recent schemes"));
}

void RecentSchemesMenu::add(const QString &file) {
    QStringList files = withRecentScheme(settings::recentSchemes(), file);
    settings::setRecentSchemes(files);
    show(files);
}

void RecentSchemesMenu::show(const QStringList &files) {
    clear();
    for (const QString &file : files) {
        QAction *item = addAction(QDir::toNativeSeparators(file));
        // The lambda holds its own copy of the name, since the list is gone when the action is
        // triggered.
        connect(item, &QAction::triggered, this, [this, file] { choose(file); });
    }
    setEnabled(!files.isEmpty());
}

void RecentSchemesMenu::choose(const QString &file) {
    editor_.openSchemeFile(file);
    // A file that exists but did not open stays listed.
    if (!editor_.session().lastResult().isEmpty() || QFileInfo::exists(file))
        return;
    QStringList files = settings::recentSchemes();
    files.removeAll(file);
    settings::setRecentSchemes(files);
    show(files);
}

} // namespace app
