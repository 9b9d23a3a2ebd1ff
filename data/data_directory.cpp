/*
 * Classifies a data directory's path as one Directory_Problem, using one stat and one access
 * check, and gives the English wording of each problem.
 */
#include "data_directory.h"

#include <QFile>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace telvo {

Directory_Problem Check_Data_Directory(const QString &directory) {
    const QByteArray path = QFile::encodeName(directory);
    // An empty encoded path means no directory is set.
    if (path.isEmpty())
        return Directory_Problem::Not_Set;
    // The C calls would cut a path short at a NUL byte, so such a path counts as missing.
    if (path.contains('\0'))
        return Directory_Problem::Missing;
    struct stat info {};
    // A missing entry, or a non-directory somewhere along the path (ENOTDIR), is Missing; every
    // other stat error is No_Access.
    if (::stat(path.constData(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? Directory_Problem::Missing
                                                   : Directory_Problem::No_Access;
    if (!S_ISDIR(info.st_mode))
        return Directory_Problem::Not_A_Directory;
    // Opening a day file needs search permission on the directory; listing it does not matter.
    if (::access(path.constData(), X_OK) != 0)
        return Directory_Problem::No_Access;
    return Directory_Problem::None;
}

QString Directory_Problem_Text(Directory_Problem problem) {
    switch (problem) {
    case Directory_Problem::None:
        return {};
    case Directory_Problem::Not_Set:
        return QStringLiteral("no data directory is set");
    case Directory_Problem::Missing:
        return QStringLiteral("no such directory");
    case Directory_Problem::Not_A_Directory:
        return QStringLiteral("not a directory");
    case Directory_Problem::No_Access:
        return QStringLiteral("cannot be read");
    }
    // Reached only for a value outside the enum.
    return {};
}

} // namespace telvo
