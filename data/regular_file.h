#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>

namespace telvo {

// A file opened for reading as a whole, only when it is a regular file of at
// most a given size. A directory, FIFO, socket or device is refused before it
// is opened (and again on the open descriptor, should the name have changed
// in between), so that nothing blocks on a FIFO, reads a device without end or
// allocates what a sparse file's size claims.
class Regular_File {
public:
    enum class Status {
        Open,        // ready to read Size() bytes
        Missing,     // no file of that name (or a folder on the way is missing)
        Not_Regular, // a directory, FIFO, socket or device
        Too_Large,   // larger than the given limit
        Failed,      // any other error, e.g. no permission
    };

    // local_path is the path in the file system's encoding (QFile::encodeName).
    Regular_File(const QByteArray &local_path, std::size_t max_size);
    ~Regular_File();
    Regular_File(const Regular_File &) = delete;
    Regular_File &operator=(const Regular_File &) = delete;

    Status State() const { return m_status; }
    // The size the file had when it was opened.
    std::size_t Size() const { return m_size; }

    // Reads the first Size() bytes into buffer: a file that grows meanwhile is
    // read to the size it had, one that shrinks gives fewer bytes. False on a
    // read error (State() is then Failed).
    bool Read(char *buffer, std::size_t &count);

    // Why the file is not open or could not be read, for messages.
    QString Reason() const;

private:
    int m_fd = -1;
    Status m_status = Status::Failed;
    int m_error = 0; // errno of Missing and Failed
    std::size_t m_size = 0;
    std::size_t m_max_size = 0;

    void Fail(Status status, int error);
};

// Reads a regular file of at most max_size bytes into content; a missing file
// gives Missing with empty content.
Regular_File::Status Read_Regular_File(const QString &path, std::size_t max_size, QByteArray &content,
                                       QString *reason = nullptr);

} // namespace telvo
