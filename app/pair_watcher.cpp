#include "app/pair_watcher.h"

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
    if (files == files_)
        return;
    files_ = files;
    folder_ = files.isEmpty() ? QString() : QFileInfo(files.first()).absolutePath();
    settle_.stop();
    watchAgain();
}

void PairWatcher::noticed() {
    watchAgain();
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
    const QStringList folders = watcher_.directories();
    if (folders != QStringList(folder_)) {
        if (!folders.isEmpty())
            watcher_.removePaths(folders);
        if (!folder_.isEmpty() && QFileInfo(folder_).isDir())
            watcher_.addPath(folder_);
    }
}

} // namespace app
