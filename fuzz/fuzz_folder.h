#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdlib>

namespace telvo::fuzz {

// A private folder for the files of one fuzzing run, in memory where the
// system has /dev/shm, so that the writer's fsync costs nothing.
inline const QTemporaryDir &Fuzz_Folder() {
    static const QTemporaryDir folder(QDir(QStringLiteral("/dev/shm")).exists()
                                          ? QStringLiteral("/dev/shm/telvo-fuzz-XXXXXX")
                                          : QDir::tempPath() + QStringLiteral("/telvo-fuzz-XXXXXX"));
    if (!folder.isValid())
        std::abort();
    return folder;
}

// Writes the input as the settings file and returns its path.
inline QString Settings_File(const char *data, std::size_t size) {
    const QString path = Fuzz_Folder().filePath(QStringLiteral("Telvo_View.ini"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(data, static_cast<qint64>(size)) != static_cast<qint64>(size))
        std::abort();
    return path;
}

} // namespace telvo::fuzz
