#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace telvo {

// Who may read a file the program writes.
enum class File_Access {
    Owner_Only, // mode 0600: the settings, which hold the passwords
    Shared,     // mode 0644 less the umask: exports, pictures, reports
};

// The one writer of every file the program writes. Open, write the bytes in
// as many pieces as wanted, then Commit; anything short of a successful
// Commit leaves the target as it was.
//
// A regular (or missing) target is written to a temporary file beside it,
// created with its final mode before the first byte. Every write is checked,
// Commit syncs the file, renames it over the target and syncs the folder;
// on any failure the temporary file is removed and errorString() holds the
// system's reason. After a successful rename, temporary files of this naming
// that an ended process left next to the target for more than a minute are
// removed. A symbolic link is followed, so the file it points to is replaced.
//
// A target that exists and is not a regular file keeps what it is: a
// directory is refused, a FIFO, device or socket is written as a stream
// (so /dev/null and named pipes work), and the path "-" is standard output.
class Atomic_File : public QIODevice {
public:
    explicit Atomic_File(QString path, File_Access access = File_Access::Shared);
    ~Atomic_File() override; // a file that was not committed is discarded

    // Only QIODevice::WriteOnly; false with errorString() when the target
    // cannot be written at all.
    bool open(OpenMode mode) override;
    bool isSequential() const override { return true; }
    // Discards what was written unless Commit succeeded.
    void close() override;

    // Puts the written bytes in place; false with errorString() otherwise.
    bool Commit();

protected:
    qint64 readData(char *data, qint64 size) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    enum class Target_Kind { Replaced, Stream, Standard_Output };

    QString m_path;
    File_Access m_access;
    Target_Kind m_kind = Target_Kind::Replaced;
    int m_fd = -1;
    QByteArray m_final_path; // the file the temporary file replaces (local encoding)
    QByteArray m_temp_path;
    QByteArray m_pending; // bytes not yet handed to the system
    int m_write_error = 0;

    bool Open_Target();
    bool Create_Temporary();
    bool Flush_Pending();
    bool Finish_Replace();
    void Discard();
    bool Fail(int error);
};

// Writes bytes to a file through Atomic_File; false with the reason when the
// file cannot be written, leaving the previous file as it was.
bool Write_File_Atomically(const QString &path, const QByteArray &bytes, File_Access access,
                           QString *error = nullptr);

} // namespace telvo
