#pragma once

#include <QMenu>
#include <QStringList>

namespace app {

class Editor;

inline constexpr int MaxRecentSchemes = 8;

// The list with a file just opened or saved: first, once, and at most eight files.
QStringList withRecentScheme(QStringList files, const QString &file);

// File ▸ Recent schemes: the elements files last opened or saved, newest first, remembered
// between runs. Choosing one opens its pair as Open does; one whose file has gone shows the
// Open error and leaves the list.
class RecentSchemesMenu : public QMenu {
public:
    RecentSchemesMenu(Editor &editor, QWidget *parent);

    // A scheme was opened or saved under this elements file.
    void add(const QString &file);
    // The menu's title in the window's language.
    void showTexts();

private:
    void show(const QStringList &files);
    void choose(const QString &file);

    Editor &editor_;
};

} // namespace app
