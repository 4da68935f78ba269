/*
 * Turns raw file system notices into one call of changed_ per burst. watch() sets the files and
 * their folder, and watchAgain() registers whatever of them exists now. Each notice passes through
 * noticed(), which registers again and restarts the timer whose timeout makes the call.
 */
#include "app/pair_watcher.h"

#include <QDir>
#include <QFileInfo>

namespace app {

PairWatcher::PairWatcher(std::function<void()> changed) : changed_(std::move(changed)) {
    settle_.setSingleShot(true);
    settle_.setInterval(PairSettleMs);
    QObject::connect(&settle_, &QTimer::timeout, [this] { changed_(); });
    QObject::connect(&watcher_, &QFileSystemWatcher::fileChanged, [this] { noticed(); });
    QObject::connect(&watcher_, &QFileSystemWatcher::directoryChanged, [this] { noticed(); });
}

void PairWatcher::watch(const QStringList &files) {
    // Returning here leaves a pending notice running.
    if (files == files_)
        return;
    files_ = files;
    folder_ = files.isEmpty() ? QString() : QFileInfo(files.first()).absolutePath();
    // A change still settling belonged to the previous files.
    settle_.stop();
    watchAgain();
}

void PairWatcher::noticed() {
    watchAgain();
    // Starting a running timer begins its wait again: notices at 0 and 100 ms give one call at 250
    // ms.
    settle_.start();
}

void PairWatcher::watchAgain() {
    if (const QStringList old = watcher_.files(); !old.isEmpty())
        watcher_.removePaths(old);
    QStringList present;
    for (const QString &file : files_)
        if (QFileInfo::exists(file))
            present << file;
    if (!present.isEmpty())
        watcher_.addPaths(present);
    const QString folder = watchedFolder();
    const QStringList folders = watcher_.directories();
    // With no folder this compares against one empty string, so the block still runs and drops the
    // old watch.
    if (folders != QStringList(folder)) {
        if (!folders.isEmpty())
            watcher_.removePaths(folders);
        if (!folder.isEmpty())
            watcher_.addPath(folder);
    }
}

// The pair's folder, or while it is not there the nearest folder above it that is, whose
// change tells when it comes back.
QString PairWatcher::watchedFolder() const {
    if (folder_.isEmpty())
        return {};
    QDir folder(folder_);
    // With /a/b/c and /a/b both gone, this stops at /a.
    while (!folder.exists() && !folder.isRoot())
        folder.setPath(QFileInfo(folder.absolutePath()).absolutePath());
    return folder.exists() ? folder.absolutePath() : QString();
}

} // namespace app
