#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <csignal>
#include <optional>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace telvo::test {

// Makes writes beyond a size fail with EFBIG, which stops even root.
class File_Size_Limit {
public:
    explicit File_Size_Limit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &Previous);
        Previous_Handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = Previous;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~File_Size_Limit() {
        setrlimit(RLIMIT_FSIZE, &Previous);
        std::signal(SIGXFSZ, Previous_Handler);
    }
    File_Size_Limit(const File_Size_Limit &) = delete;
    File_Size_Limit &operator=(const File_Size_Limit &) = delete;

private:
    rlimit Previous{};
    void (*Previous_Handler)(int) = nullptr;
};

// A folder on a full file system, for writes that fail for want of space.
// As root (CI) it is a 64 KB tmpfs mounted for the test and filled to the
// last byte: the real "No space left on device". Without root, which may not
// mount, the folder is a plain one and Fill sets the file-size limit to zero,
// so that every write of a byte fails (EFBIG) on the same code path.
class Full_Folder {
public:
    Full_Folder() {
        const QByteArray path = QFile::encodeName(Dir.path());
        Mounted = ::geteuid() == 0 && ::mount("tmpfs", path.constData(), "tmpfs", 0, "size=64k") == 0;
    }
    ~Full_Folder() {
        Limit.reset();
        if (Mounted)
            ::umount2(QFile::encodeName(Dir.path()).constData(), MNT_DETACH);
    }
    Full_Folder(const Full_Folder &) = delete;
    Full_Folder &operator=(const Full_Folder &) = delete;

    bool Is_Tmpfs() const { return Mounted; }
    QString File(const QString &name) const { return Dir.filePath(name); }

    // Writes a file while there is room, before Fill.
    bool Put(const QString &name, const QByteArray &bytes) const {
        QFile file(File(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
    }

    // Takes the last free byte.
    void Fill() {
        if (!Mounted) {
            Limit.emplace(0);
            return;
        }
        const int fd = ::open(QFile::encodeName(File(QStringLiteral("filler"))).constData(),
                              O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        const QByteArray block(4096, 'f');
        qsizetype size = block.size();
        while (size > 0) {
            if (::write(fd, block.constData(), static_cast<std::size_t>(size)) < 0)
                size /= 2; // the last blocks are smaller than a page
        }
        ::close(fd);
    }

private:
    QTemporaryDir Dir;
    bool Mounted = false;
    std::optional<File_Size_Limit> Limit;
};

} // namespace telvo::test
