/*
 * Writes a file through a QIODevice whose open, writeData and Commit share one descriptor, a
 * buffer of pending bytes and a sticky write error. open sorts the target into one of three kinds:
 * a temporary file beside the target, a stream, or standard output. writeData only appends bytes
 * and hands them to the system at 64 KiB. Commit flushes the rest, then syncs, renames and clears
 * leftovers for a replaced file, or just closes a stream. Failures go through Fail for the error
 * text and Discard for cleanup.
 */
#include "atomic_file.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace telvo {

namespace {

// Bytes are handed to the system in pieces of this size, so a file written
// line by line does not cost a system call per line.
constexpr qsizetype Chunk_Size = 64 * 1024;

// A temporary file older than this with no process writing it is a leftover.
constexpr std::time_t Leftover_Age_Seconds = 60;

constexpr int Random_Length = 6;
// The trailing NUL makes sizeof one more than the 62 usable characters, hence the - 1 in
// Create_Temporary.
const char Random_Characters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr char Temporary_Suffix[] = ".tmp";

// Room for the dot, the random part and the suffix within a name's 255 bytes.
constexpr qsizetype Longest_Name_Part = 200;

mode_t Mode_Of(File_Access access) {
    return access == File_Access::Owner_Only ? 0600 : 0644;
}

// Temporary files of a target are named "." + name + "." + random + ".tmp":
// hidden, and told apart from other programs' files by the name they carry.
QByteArray Temporary_Prefix(const QByteArray &name) {
    qsizetype length = name.size();
    // Example: a 3-byte character at bytes 198..200 makes name[200] and name[199] continuation
    // bytes, so length stops at 198 and the character is dropped whole.
    if (length > Longest_Name_Part) {
        length = Longest_Name_Part;
        // Never cut a UTF-8 character in two.
        while (length > 0 && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80)
            --length;
    }
    return '.' + name.left(length) + '.';
}

bool Is_Temporary_Name(const char *entry, const QByteArray &prefix) {
    const std::size_t length = std::strlen(entry);
    // The 4 is the length of ".tmp". Checking the exact length first keeps the later reads inside
    // the entry; a prefix ".a.csv." of 7 bytes expects 17-byte names.
    const std::size_t expected = static_cast<std::size_t>(prefix.size()) + Random_Length + 4;
    if (length != expected || std::strncmp(entry, prefix.constData(), prefix.size()) != 0)
        return false;
    const char *random = entry + prefix.size();
    for (int i = 0; i < Random_Length; ++i) {
        if (std::strchr(Random_Characters, random[i]) == nullptr)
            return false;
    }
    return std::strcmp(random + Random_Length, Temporary_Suffix) == 0;
}

// Removes this user's temporary files of the target that have not changed for
// a minute: they belong to saves that were killed before they finished.
void Remove_Leftovers(const QByteArray &folder, const QByteArray &prefix) {
    const int folder_fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_fd < 0)
        return;
    // fdopendir takes over folder_fd, so closedir closes it. fstatat and unlinkat resolve each
    // name through that same descriptor.
    DIR *listing = ::fdopendir(folder_fd);
    if (listing == nullptr) {
        ::close(folder_fd);
        return;
    }
    const std::time_t now = std::time(nullptr);
    while (const dirent *entry = ::readdir(listing)) {
        if (!Is_Temporary_Name(entry->d_name, prefix))
            continue;
        struct stat info {};
        // AT_SYMLINK_NOFOLLOW and S_ISREG skip links and non-files that carry a matching name.
        // Only files owned by the effective user and unchanged for over 60 seconds are unlinked.
        if (::fstatat(folder_fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode) &&
            info.st_uid == ::geteuid() && now - info.st_mtime > Leftover_Age_Seconds)
            ::unlinkat(folder_fd, entry->d_name, 0);
    }
    ::closedir(listing);
}

int Connect_Socket(const QByteArray &path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path needs one byte to spare: address is zeroed, so the byte after the copy ends the
    // path.
    if (static_cast<std::size_t>(path.size()) >= sizeof address.sun_path) {
        errno = ENAMETOOLONG;
        return -1;
    }
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        // errno is kept across close so that the caller's Fail(errno) reports why connect failed.
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

} // namespace

Atomic_File::Atomic_File(QString path, File_Access access) : m_path(std::move(path)), m_access(access) {}

Atomic_File::~Atomic_File() {
    Atomic_File::close();
}

bool Atomic_File::open(OpenMode mode) {
    const OpenMode ignored = QIODevice::Truncate | QIODevice::Unbuffered;
    // Truncate and Unbuffered are accepted and ignored; any other flag, or a second open, fails
    // with EINVAL.
    if (isOpen() || (mode & ~ignored).toInt() != QIODevice::WriteOnly) {
        setErrorString(QString::fromLocal8Bit(std::strerror(EINVAL)));
        return false;
    }
    // Cleared so that a write error from an earlier open does not fail every write of this one.
    m_write_error = 0;
    if (!Open_Target()) {
        Discard();
        return false;
    }
    return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

void Atomic_File::close() {
    if (!isOpen())
        return;
    Discard();
    QIODevice::close();
}

bool Atomic_File::Commit() {
    if (!isOpen())
        return Fail(EBADF);
    bool done = Flush_Pending();
    if (done) {
        switch (m_kind) {
        case Target_Kind::Replaced:
            done = Finish_Replace();
            break;
        case Target_Kind::Stream:
            // std::exchange sets m_fd to -1 before the close, so a following Discard never closes
            // the descriptor again.
            done = ::close(std::exchange(m_fd, -1)) == 0 || Fail(errno);
            break;
        case Target_Kind::Standard_Output:
            m_fd = -1; // standard output stays open for the rest of the program
            break;
        }
    }
    if (!done)
        Discard();
    // This calls the base close, not this class's close, so nothing is discarded here. Afterwards
    // isOpen is false and the destructor does nothing.
    QIODevice::close();
    return done;
}

qint64 Atomic_File::readData(char *, qint64) {
    return -1;
}

qint64 Atomic_File::writeData(const char *data, qint64 size) {
    if (m_write_error != 0)
        return -1;
    m_pending.append(data, static_cast<qsizetype>(size));
    // The whole size is returned even when the bytes only wait in m_pending. For example, writes
    // of 30, 30 and 30 KiB flush all 90 KiB on the third write.
    if (m_pending.size() >= Chunk_Size && !Flush_Pending())
        return -1;
    return size;
}

bool Atomic_File::Open_Target() {
    if (m_path == QLatin1String("-")) {
        m_kind = Target_Kind::Standard_Output;
        m_fd = STDOUT_FILENO;
        return true;
    }
    const QByteArray local = QFile::encodeName(m_path);
    if (local.isEmpty() || local.contains('\0'))
        return Fail(ENOENT);
    struct stat info {};
    if (::stat(local.constData(), &info) != 0) {
        if (errno != ENOENT)
            return Fail(errno);
        // A missing target keeps the path as given. For "out.csv" with no slash, the temporary
        // file goes in the current folder and Finish_Replace syncs ".".
        m_kind = Target_Kind::Replaced;
        m_final_path = local;
        return Create_Temporary();
    }
    if (S_ISDIR(info.st_mode))
        return Fail(EISDIR);
    if (S_ISREG(info.st_mode)) {
        // realpath resolves symbolic links, so the temporary file is created beside the file they
        // point to, and the rename replaces that file rather than the link.
        const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(local.constData(), nullptr),
                                                                   &std::free);
        if (!resolved)
            return Fail(errno);
        m_kind = Target_Kind::Replaced;
        m_final_path = resolved.get();
        return Create_Temporary();
    }
    m_kind = Target_Kind::Stream;
    // There is no O_CREAT or O_TRUNC, so a stream target is written into as it already exists.
    m_fd = S_ISSOCK(info.st_mode) ? Connect_Socket(local)
                                  : ::open(local.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    return m_fd >= 0 || Fail(errno);
}

bool Atomic_File::Create_Temporary() {
    const qsizetype slash = m_final_path.lastIndexOf('/');
    const QByteArray folder = m_final_path.left(slash + 1);
    const QByteArray prefix = folder + Temporary_Prefix(m_final_path.mid(slash + 1));
    QRandomGenerator *random = QRandomGenerator::global();
    // Only EEXIST, a name already taken, earns another try; after 100 collisions open fails with
    // EEXIST.
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray name = prefix;
        for (int i = 0; i < Random_Length; ++i)
            name += Random_Characters[random->bounded(static_cast<int>(sizeof Random_Characters) - 1)];
        name += Temporary_Suffix;
        m_fd =
            ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, Mode_Of(m_access));
        if (m_fd >= 0) {
            m_temp_path = name;
            return true;
        }
        if (errno != EEXIST)
            return Fail(errno);
    }
    return Fail(EEXIST);
}

bool Atomic_File::Flush_Pending() {
    if (m_write_error != 0)
        return false;
    const char *data = m_pending.constData();
    qsizetype left = m_pending.size();
    // write may take fewer bytes than asked, so the loop advances by what it took and retries when
    // a signal interrupted it.
    while (left > 0) {
        const ssize_t written = ::write(m_fd, data, static_cast<std::size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            // The error is kept so that every later writeData and Flush_Pending fails at once.
            m_write_error = errno;
            m_pending.clear();
            return Fail(m_write_error);
        }
        data += written;
        left -= written;
    }
    m_pending.clear();
    return true;
}

// The order is fsync, then close, then rename, so the data is on disk before the final name points
// at it.
bool Atomic_File::Finish_Replace() {
    // A file system without a sync for files (EINVAL) still gets the rename.
    if (::fsync(m_fd) != 0 && errno != EINVAL)
        return Fail(errno);
    if (::close(std::exchange(m_fd, -1)) != 0)
        return Fail(errno);
    if (::rename(m_temp_path.constData(), m_final_path.constData()) != 0)
        return Fail(errno);
    // Cleared once renamed so that no later Discard unlinks that name.
    m_temp_path.clear();

    const qsizetype slash = m_final_path.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : m_final_path.left(slash + 1);
    // The new file is complete and in place: a folder that cannot be synced
    // only leaves the rename less durable across a power cut.
    const int folder_fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_fd >= 0) {
        ::fsync(folder_fd);
        ::close(folder_fd);
    }
    Remove_Leftovers(folder, Temporary_Prefix(m_final_path.mid(slash + 1)));
    return true;
}

void Atomic_File::Discard() {
    if (m_fd >= 0 && m_kind != Target_Kind::Standard_Output)
        ::close(m_fd);
    m_fd = -1;
    if (!m_temp_path.isEmpty())
        ::unlink(m_temp_path.constData());
    m_temp_path.clear();
    m_pending.clear();
}

bool Atomic_File::Fail(int error) {
    setErrorString(QString::fromLocal8Bit(std::strerror(error)));
    return false;
}

bool Write_File_Atomically(const QString &path, const QByteArray &bytes, File_Access access, QString *error) {
    Atomic_File file(path, access);
    // A write that returns less than the whole size counts as a failure. On any failure, the
    // destructor discards a temporary file that was not committed.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.Commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

} // namespace telvo
