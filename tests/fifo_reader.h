#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace telvo::test {

// Everything received from a file descriptor until the writer closes it.
inline QByteArray Drain(int fd) {
    QByteArray received;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        received.append(buffer, n);
    return received;
}

// Makes a named pipe and reads it in a thread, as a program at its other end would.
class Fifo_Reader {
public:
    explicit Fifo_Reader(const QString &path) : Path(QFile::encodeName(path)) {
        Made = mkfifo(Path.constData(), 0600) == 0;
        if (Made) {
            Reader = std::thread([this] {
                const int fd = open(Path.constData(), O_RDONLY | O_CLOEXEC);
                Bytes = Drain(fd);
                close(fd);
            });
        }
    }
    ~Fifo_Reader() {
        if (Reader.joinable())
            Reader.join();
    }
    Fifo_Reader(const Fifo_Reader &) = delete;
    Fifo_Reader &operator=(const Fifo_Reader &) = delete;

    bool Made = false;

    // What the writer sent, once it has closed its end.
    QByteArray Received() {
        if (Reader.joinable())
            Reader.join();
        return Bytes;
    }

private:
    QByteArray Path;
    QByteArray Bytes;
    std::thread Reader;
};

} // namespace telvo::test
