/*
 * Checks Atomic_File and Write_File_Atomically from the outside. A regular target is replaced only
 * on Commit, through a hidden temporary beside it that already has the final mode, while full-disk
 * or uncommitted writes leave the old file and no extra entries. Directories are refused with
 * EISDIR, while character devices, FIFOs, sockets and "-" for standard output are written through
 * as streams and keep their kind, and a symbolic link stays a link. The helpers build fixtures,
 * read lstat, list sorted entries and turn an errno into the expected error text. The umask is
 * pinned to 022 for the whole run, so mode checks do not depend on the environment.
 */
#include "data/atomic_file.h"

#include "fifo_reader.h"
#include "file_bytes.h"
#include "full_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#include <utime.h>

using namespace telvo;
using namespace telvo::test;

namespace {

// Fails when the file cannot be opened or when fewer bytes than given are written, so fixtures are
// checked with QVERIFY.
bool Write(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// lstat reports a symbolic link itself rather than its target. Its result is not checked, so a
// path that cannot be read yields the zero-filled struct and a mode of 0.
struct stat Status_Of(const QString &path) {
    struct stat status {};
    lstat(QFile::encodeName(path).constData(), &status);
    return status;
}

// Hidden and system entries are included so dot-named temporaries, FIFOs, sockets and device nodes
// all show. Sorting gives a fixed order for whole-list comparisons.
QStringList Entries(const QString &dir) {
    QStringList entries =
        QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    entries.sort();
    return entries;
}

// Expected error texts are the strerror message of the code in the local encoding, so a test
// compares the exact text the write reports.
QString Reason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Bytes that differ from position to position, so a lost or doubled piece shows.
QByteArray Pattern(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    // Worked values: position 0 gives 'a', position 1 gives 'h' (7), and position 4 gives 'c' (28
    // % 26 = 2). The i / 251 term shifts the cycle by one every 251 bytes, so position 251 gives
    // 1758 % 26 = 16, 'q'.
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = static_cast<char>('a' + (i * 7 + i / 251) % 26);
    return bytes;
}

class Test_Atomic_File : public QObject {
    Q_OBJECT

private:
    // Shared by several tests, so earlier tests leave files here. Tests that compare every entry
    // of a folder make their own QTemporaryDir, and uncommitted_write_changes_nothing filters by
    // name.
    QTemporaryDir Dir;
    mode_t Previous_Umask = 0;

private slots:
    // Pins the umask to 022 so a requested 0644 or 0600 is what lands on disk. The previous mask
    // is kept and restored by cleanupTestCase.
    void initTestCase() { Previous_Umask = umask(022); }
    void cleanupTestCase() { umask(Previous_Umask); }

    // The Owner_Only row expects 0600 and the Shared row 0644. Since the old file is set to 0644
    // first, the Owner_Only row also shows that the new mode is not taken from the file being
    // replaced.
    void replaces_with_final_mode_from_the_first_byte_data() {
        QTest::addColumn<File_Access>("access");
        QTest::addColumn<uint>("mode");
        QTest::newRow("settings") << File_Access::Owner_Only << 0600u;
        QTest::newRow("output") << File_Access::Shared << 0644u;
    }

    void replaces_with_final_mode_from_the_first_byte() {
        QFETCH(File_Access, access);
        QFETCH(uint, mode);
        const QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Telvo_View.ini"));
        QVERIFY(Write(path, "old"));
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ReadGroup | QFileDevice::ReadOther));

        const QByteArray bytes = Pattern(300 * 1000);
        Atomic_File file(path, access);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes.first(1000)), 1000);
        // Before a byte reaches the target, the temporary file beside it has its final mode.
        const QStringList during = Entries(dir.path());
        // Exactly two entries while writing: the untouched target and one temporary named with a
        // dot, the target's name and another dot. It sorts first because '.' precedes 'T'.
        QCOMPARE(during.size(), 2);
        QVERIFY(during[0].startsWith(QStringLiteral(".Telvo_View.ini.")));
        QCOMPARE(Status_Of(dir.filePath(during[0])).st_mode & 07777, mode);
        QCOMPARE(Read(path), QByteArray("old"));

        // After the first 1000 bytes, the remaining 299000 go in 999-byte pieces: 299 full pieces
        // make 298701 bytes, and a last piece of 299 ends exactly at 300000.
        for (qsizetype at = 1000; at < bytes.size(); at += 999)
            QVERIFY(file.write(bytes.sliced(at, std::min<qsizetype>(999, bytes.size() - at))) > 0);
        // On failure the errorString is printed. Afterwards the target holds all 300000 bytes in
        // the expected mode, and the temporary has gone, leaving a single entry.
        QVERIFY2(file.Commit(), qPrintable(file.errorString()));
        QCOMPARE(Read(path), bytes);
        QCOMPARE(Status_Of(path).st_mode & 07777, mode);
        QCOMPARE(Entries(dir.path()), QStringList{QStringLiteral("Telvo_View.ini")});
    }

    // Three cases: a small old file, a 2000-byte old file with a million bytes written over it in
    // many pieces, and no old file at all.
    void full_disk_keeps_the_old_file_data() {
        QTest::addColumn<QByteArray>("previous");
        QTest::addColumn<qsizetype>("size");
        QTest::newRow("small file") << QByteArray("old bytes\n") << qsizetype(100);
        QTest::newRow("file of many pieces") << Pattern(2000) << qsizetype(1000 * 1000);
        QTest::newRow("first write, no file before") << QByteArray() << qsizetype(100);
    }

    void full_disk_keeps_the_old_file() {
        QFETCH(QByteArray, previous);
        QFETCH(qsizetype, size);
        Full_Folder full;
        const QString path = full.File(QStringLiteral("out.exp"));
        if (!previous.isEmpty())
            QVERIFY(full.Put(QStringLiteral("out.exp"), previous));
        // Entries are recorded before Fill. After the failed write only the added entry named
        // filler is dropped before the lists must match, so no temporary may be left behind.
        const QStringList before = Entries(full.File({}));
        full.Fill();

        QString error;
        QVERIFY(!Write_File_Atomically(path, Pattern(size), File_Access::Shared, &error));
        // The expected error code depends on the folder kind that Is_Tmpfs reports: ENOSPC for
        // tmpfs, EFBIG otherwise.
        QCOMPARE(error, Reason(full.Is_Tmpfs() ? ENOSPC : EFBIG));
        // The target exists afterwards only when it existed before, and it keeps the same bytes.
        QCOMPARE(QFile::exists(path), !previous.isEmpty());
        QCOMPARE(Read(path), previous);
        QStringList after = Entries(full.File({}));
        after.removeAll(QStringLiteral("filler"));
        QCOMPARE(after, before);
    }

    // An Atomic_File made with only a path is destroyed at the end of the inner block without
    // Commit. The target must keep its bytes, and no other entry containing kept may remain in the
    // shared folder.
    void uncommitted_write_changes_nothing() {
        const QString path = Dir.filePath(QStringLiteral("kept.exp"));
        QVERIFY(Write(path, "kept"));
        {
            Atomic_File file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write(Pattern(100 * 1000)) > 0);
        }
        QCOMPARE(Read(path), QByteArray("kept"));
        QCOMPARE(Entries(Dir.path()).filter(QStringLiteral("kept")), QStringList{QStringLiteral("kept.exp")});
    }

    void directory_is_refused() {
        const QString path = Dir.filePath(QStringLiteral("folder.exp"));
        // The directory holds an entry so the check after the refused write shows its contents
        // untouched.
        QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
        QString error;
        QVERIFY(!Write_File_Atomically(path, "x", File_Access::Shared, &error));
        QCOMPARE(error, Reason(EISDIR));
        QCOMPARE(Entries(path), QStringList{QStringLiteral("inside")});
    }

    void devices_are_written_as_streams() {
        QString error;
        // Every write to /dev/full fails with ENOSPC, and the error must say so. The node must
        // still be a character device afterwards, not a regular file put in its place.
        QVERIFY(!Write_File_Atomically(QStringLiteral("/dev/full"), "x", File_Access::Shared, &error));
        QCOMPARE(error, Reason(ENOSPC));
        QVERIFY(S_ISCHR(Status_Of(QStringLiteral("/dev/full")).st_mode));

        // Root writes to a null device of its own, so that a fault could never
        // replace the system's /dev/null.
        QString null = QStringLiteral("/dev/null");
        if (geteuid() == 0) {
            null = Dir.filePath(QStringLiteral("null"));
            QCOMPARE(mknod(QFile::encodeName(null).constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
        }
        QVERIFY2(Write_File_Atomically(null, Pattern(200 * 1000), File_Access::Shared, &error),
                 qPrintable(error));
        // The node is still a character device with the same device numbers after 200000 bytes, so
        // the data was streamed into it rather than renamed over it.
        const struct stat status = Status_Of(null);
        QVERIFY(S_ISCHR(status.st_mode));
        QCOMPARE(status.st_rdev, makedev(1, 3));
    }

    void fifo_is_written_as_a_stream() {
        const QString path = Dir.filePath(QStringLiteral("pipe.exp"));
        Fifo_Reader reader(path);
        QVERIFY(reader.Made);
        const QByteArray bytes = Pattern(500 * 1000);
        QString error;
        const bool written = Write_File_Atomically(path, bytes, File_Access::Shared, &error);
        QCOMPARE(reader.Received(), bytes);
        QVERIFY2(written, qPrintable(error));
        // The path stays a FIFO and the reader must get every byte in order, so the data went
        // through the pipe instead of replacing it.
        QVERIFY(S_ISFIFO(Status_Of(path).st_mode));
    }

    // A listening Unix socket sits at the path. The test expects Write_File_Atomically to connect
    // to it and send the bytes, while a thread accepts one connection and reads until it ends.
    void socket_is_written_as_a_stream() {
        const QString path = Dir.filePath(QStringLiteral("socket.exp"));
        const QByteArray local = QFile::encodeName(path);
        const int server = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The name must be strictly shorter than sun_path so the zero-filled address keeps a
        // terminating zero after the copied bytes.
        QVERIFY(static_cast<std::size_t>(local.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, local.constData(), static_cast<std::size_t>(local.size()));
        QCOMPARE(bind(server, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
        QCOMPARE(listen(server, 1), 0);
        QByteArray received;
        std::thread reader([&] {
            const int connection = accept(server, nullptr, nullptr);
            received = Drain(connection);
            close(connection);
        });
        const QByteArray bytes = Pattern(300 * 1000);
        QString error;
        const bool written = Write_File_Atomically(path, bytes, File_Access::Shared, &error);
        // Joined before the server is closed and received is read, so the thread has finished with
        // both.
        reader.join();
        close(server);
        QVERIFY2(written, qPrintable(error));
        QCOMPARE(received, bytes);
        QVERIFY(S_ISSOCK(Status_Of(path).st_mode));
    }

    // Writing through the link must leave the link itself in place and put the new bytes into the
    // file it points at.
    void symbolic_link_keeps_pointing_at_the_replaced_file() {
        const QString real = Dir.filePath(QStringLiteral("real.exp"));
        const QString link = Dir.filePath(QStringLiteral("link.exp"));
        QVERIFY(Write(real, "old"));
        QVERIFY(QFile::link(real, link));
        QVERIFY(Write_File_Atomically(link, "new", File_Access::Shared));
        QVERIFY(S_ISLNK(Status_Of(link).st_mode));
        QCOMPARE(Read(real), QByteArray("new"));
    }

    void dash_is_standard_output() {
        const QString captured = Dir.filePath(QStringLiteral("stdout.txt"));
        QVERIFY(Write(captured, {}));
        // Buffered standard output is flushed first so nothing earlier lands in the captured file.
        // Descriptor 1 is then pointed at the file and restored from the saved copy afterwards,
        // whether or not the write succeeded.
        std::fflush(stdout);
        const int saved = dup(STDOUT_FILENO);
        const int fd = open(QFile::encodeName(captured).constData(), O_WRONLY | O_CLOEXEC);
        dup2(fd, STDOUT_FILENO);
        close(fd);
        const QByteArray bytes = Pattern(150 * 1000);
        QString error;
        const bool written = Write_File_Atomically(QStringLiteral("-"), bytes, File_Access::Shared, &error);
        dup2(saved, STDOUT_FILENO);
        close(saved);
        QVERIFY2(written, qPrintable(error));
        QCOMPARE(Read(captured), bytes);
        // No file named "-" may appear in the working directory.
        QVERIFY(!QFile::exists(QStringLiteral("-")));
    }

    // Saves killed half-way leave their temporary files; the next save of the
    // same file removes those that have not changed for a minute.
    void leftovers_of_ended_saves_are_removed() {
        // Gets its own folder, since every entry is compared. Of the four aged names only the
        // first is removed. The others differ from it in target name, suffix or length of the
        // middle part, and the fresh one has changed within the minute.
        const QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out.exp"));
        const QStringList old_names = {
            QStringLiteral(".out.exp.AbC123.tmp"), QStringLiteral(".other.exp.AbC123.tmp"),
            QStringLiteral(".out.exp.AbC123.txt"), QStringLiteral(".out.exp.AbC12.tmp")};
        const QString fresh = QStringLiteral(".out.exp.Zz0099.tmp");
        for (const QString &name : old_names + QStringList{fresh}) {
            QVERIFY(Write(dir.filePath(name), "left over"));
            if (name != fresh) {
                // Access and modification times are set 120 seconds back, beyond the one-minute
                // limit.
                const utimbuf two_minutes_ago{time(nullptr) - 120, time(nullptr) - 120};
                QCOMPARE(utime(QFile::encodeName(dir.filePath(name)).constData(), &two_minutes_ago), 0);
            }
        }
        QVERIFY(Write_File_Atomically(path, "new", File_Access::Shared));
        // Expected entries: every aged name except the first, plus the fresh one and the new
        // target, sorted to match Entries.
        QStringList kept = old_names.sliced(1) + QStringList{fresh, QStringLiteral("out.exp")};
        kept.sort();
        QCOMPARE(Entries(dir.path()), kept);
    }
};

} // namespace

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(Test_Atomic_File)
#include "test_atomic_file.moc"
