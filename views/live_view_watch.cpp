#include "live_view_watch.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

#include <chrono>

namespace telvo {

Live_View_Watch::Live_View_Watch(QObject *parent)
    : QObject(parent), Watcher(new QFileSystemWatcher(this)), Gather(new QTimer(this)),
      Midnight(new QTimer(this)) {
    Gather->setObjectName(QStringLiteral("Live_View_Gather"));
    Gather->setSingleShot(true);
    Gather->setInterval(Gather_Milliseconds);
    connect(Gather, &QTimer::timeout, this, &Live_View_Watch::Notify);
    Midnight->setObjectName(QStringLiteral("Live_View_Midnight"));
    Midnight->setSingleShot(true);
    Midnight->setTimerType(Qt::VeryCoarseTimer);
    connect(Midnight, &QTimer::timeout, this, &Live_View_Watch::Notify);
    connect(Watcher, &QFileSystemWatcher::directoryChanged, this, &Live_View_Watch::Check);
    connect(Watcher, &QFileSystemWatcher::fileChanged, this, &Live_View_Watch::Check);
}

Live_View_Watch::Stamp Live_View_Watch::Stamp_Of(const QString &path) {
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    return {true, info.size(), info.lastModified(), info.metadataChangeTime()};
}

void Live_View_Watch::Watch(const Live_Paths &paths) {
    // Files are watched afresh each time: one replaced by a rename is a new
    // file under the same name, and one that appeared since is watched now.
    if (const QStringList files = Watcher->files(); !files.isEmpty())
        Watcher->removePaths(files);
    QStringList stale;
    for (const QString &directory : Watcher->directories()) {
        if (!paths.Directories.contains(directory))
            stale.append(directory);
    }
    if (!stale.isEmpty())
        Watcher->removePaths(stale);
    Paths = paths;

    QStringList added;
    for (const QString &directory : Paths.Directories) {
        if (!Watcher->directories().contains(directory) && QFileInfo(directory).isDir())
            added.append(directory);
    }
    QHash<QString, Stamp> seen;
    for (const QString &file : Paths.Files) {
        // During a notice the stamps taken before the view was computed hold,
        // so a change while it was read is not lost.
        const Stamp stamp = Notifying && Seen.contains(file) ? Seen.value(file) : Stamp_Of(file);
        seen.insert(file, stamp);
        if (QFileInfo::exists(file))
            added.append(file);
    }
    Seen = seen;
    if (!added.isEmpty())
        Watcher->addPaths(added);
    if (Paths.Empty()) {
        Gather->stop();
        Midnight->stop();
        return;
    }
    // A second into the new day, so that the date read then is surely the new
    // one. The day's first moment, not 00:00: where clocks move forward at
    // midnight, 00:00 does not exist.
    const QDateTime now = QDateTime::currentDateTime();
    Midnight->start(std::chrono::milliseconds(now.msecsTo(now.date().addDays(1).startOfDay()) + 1000));
    Check();
}

void Live_View_Watch::Stop() {
    Watch({});
}

void Live_View_Watch::Check() {
    if (Gather->isActive())
        return;
    for (auto seen = Seen.cbegin(); seen != Seen.cend(); ++seen) {
        if (Stamp_Of(seen.key()) != seen.value()) {
            Gather->start();
            return;
        }
    }
}

void Live_View_Watch::Notify() {
    for (auto seen = Seen.begin(); seen != Seen.end(); ++seen)
        seen.value() = Stamp_Of(seen.key());
    Notifying = true;
    emit changed();
    Notifying = false;
}

} // namespace telvo
