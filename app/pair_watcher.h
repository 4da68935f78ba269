#pragma once

#include <QFileSystemWatcher>
#include <QStringList>
#include <QTimer>

#include <functional>

namespace app {

// How long the files stay quiet before a change is told: a program writing a pair in
// several steps, or twice in quick succession, is told once, when it has finished.
inline constexpr int PairSettleMs = 150;

// Tells when the files of a pair, or their folder, change on disk. The folder is watched
// too, since a save that renames new files into place leaves the watch on the old ones, and
// a pair removed and written again comes back only in its folder; a folder removed and made
// again comes back in the folder above it. The system tells the
// changes (inotify): an idle watcher wakes nothing.
class PairWatcher {
public:
    // changed runs from the event loop, once a burst of changes has settled.
    explicit PairWatcher(std::function<void()> changed);
    PairWatcher(const PairWatcher &) = delete;
    PairWatcher &operator=(const PairWatcher &) = delete;

    // Watches these files, absolute paths in one folder; none stops watching. The same list
    // again costs nothing.
    void watch(const QStringList &files);

private:
    void noticed();
    // After a change the files may be new ones under the old names: each is watched afresh.
    void watchAgain();
    QString watchedFolder() const;

    QFileSystemWatcher watcher_;
    QTimer settle_;
    QStringList files_;
    QString folder_;
    std::function<void()> changed_;
};

} // namespace app
