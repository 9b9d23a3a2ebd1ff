#include "settings_lock.h"

#include <QDir>
#include <QFileInfo>

namespace telvo {

Settings_Lock::Settings_Lock(const QString &settings_path) : Lock(settings_path + QStringLiteral(".lock")) {
    // Only a process that has ended leaves a stale lock, however old the lock is.
    Lock.setStaleLockTime(0);
}

bool Settings_Lock::Take() {
    // The folder of the settings file is made here, not at the first save, so
    // that two programs started at once on a fresh account still meet here.
    const QString lock_path = QFileInfo(Lock.fileName()).absolutePath();
    QDir().mkpath(lock_path);
    return Lock.tryLock(0) || Lock.error() != QLockFile::LockFailedError;
}

} // namespace telvo
