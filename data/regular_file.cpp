/*
 * Opens a file for one whole read only after it proves to be a regular file within a size limit.
 * The name is checked with stat, then the open descriptor with fstat. The constructor records the
 * outcome through Fail, Read copies up to the size seen at open, and Reason turns the status into
 * a message. Read_Regular_File chains these for callers that only want the bytes.
 */
#include "regular_file.h"

#include <QFile>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace telvo {

Regular_File::Regular_File(const QByteArray &local_path, std::size_t max_size) : m_max_size(max_size) {
    // A path with an embedded NUL would be cut short by the C calls, so it is refused as missing,
    // like an empty one.
    if (local_path.isEmpty() || local_path.contains('\0')) {
        Fail(Status::Missing, ENOENT);
        return;
    }
    struct stat info {};
    if (::stat(local_path.constData(), &info) != 0) {
        // ENOTDIR, a non-directory part of the path, counts as missing too.
        Fail(errno == ENOENT || errno == ENOTDIR ? Status::Missing : Status::Failed, errno);
        return;
    }
    if (!S_ISREG(info.st_mode)) {
        Fail(Status::Not_Regular, 0);
        return;
    }
    // O_NONBLOCK: should a FIFO have taken the name since the check, the open
    // still returns at once and the check below refuses it.
    m_fd = ::open(local_path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (m_fd < 0) {
        Fail(errno == ENOENT ? Status::Missing : Status::Failed, errno);
        return;
    }
    if (::fstat(m_fd, &info) != 0) {
        Fail(Status::Failed, errno);
        return;
    }
    if (!S_ISREG(info.st_mode)) {
        Fail(Status::Not_Regular, 0);
        return;
    }
    // The limit is tested on the descriptor's size, the one that is read later, not on the size
    // stat reported for the name.
    if (info.st_size < 0 || static_cast<std::uint64_t>(info.st_size) > m_max_size) {
        Fail(Status::Too_Large, 0);
        return;
    }
    m_size = static_cast<std::size_t>(info.st_size);
    m_status = Status::Open;
}

Regular_File::~Regular_File() {
    if (m_fd >= 0)
        ::close(m_fd);
}

void Regular_File::Fail(Status status, int error) {
    m_status = status;
    m_error = error;
    // Size() is 0 after any failure, so a caller never sizes a buffer from a failed file.
    m_size = 0;
}

bool Regular_File::Read(char *buffer, std::size_t &count) {
    count = 0;
    if (m_status != Status::Open)
        return false;
    // n == 0 ends the loop early when the file shrank; the call still succeeds with the shorter
    // count.
    while (count < m_size) {
        const ssize_t n = ::read(m_fd, buffer + count, m_size - count);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // A read error discards the partial count and keeps errno for Reason.
            Fail(Status::Failed, errno);
            count = 0;
            return false;
        }
        if (n == 0)
            break;
        count += static_cast<std::size_t>(n);
    }
    return true;
}

QString Regular_File::Reason() const {
    switch (m_status) {
    case Status::Open:
        return {};
    case Status::Not_Regular:
        return QStringLiteral("Not a regular file");
    case Status::Too_Large:
        // Integer division: a limit of 5.5 MB shows as 5, one under 1 MB as 0.
        return QStringLiteral("Larger than %1 MB").arg(m_max_size / (1024 * 1024));
    case Status::Missing:
    case Status::Failed:
        break;
    }
    return QString::fromLocal8Bit(std::strerror(m_error));
}

Regular_File::Status Read_Regular_File(const QString &path, std::size_t max_size, QByteArray &content,
                                       QString *reason) {
    content.clear();
    Regular_File file(QFile::encodeName(path), max_size);
    if (file.State() == Regular_File::Status::Open) {
        // The buffer is sized at the opened size and cut down to the bytes actually read.
        content.resize(static_cast<qsizetype>(file.Size()));
        std::size_t count = 0;
        if (file.Read(content.data(), count))
            content.truncate(static_cast<qsizetype>(count));
        else
            content.clear();
    }
    if (reason)
        *reason = file.Reason();
    // The state after Read, so a read error reports Failed even though the open succeeded.
    return file.State();
}

} // namespace telvo
