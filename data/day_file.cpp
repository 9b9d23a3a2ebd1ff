#include "day_file.h"

#include "day_file_parser.h"
#include "day_record_rule.h"
#include "regular_file.h"

#include <QFile>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace telvo {

namespace {

constexpr char Ctrl_Z = 26;
constexpr std::ptrdiff_t Values_Column = 9;
constexpr int Header_Skip_Lines = 6;

// The parser of record values reads whole 16-byte blocks; the buffer keeps
// this many zero bytes after the file's data so that no load runs past it.
constexpr std::size_t Load_Padding = 16;

// Reads a file's bytes into one buffer that lives as long as the thread, so
// the hundreds of reads of one view allocate once. An unusually large file's
// buffer is let go afterwards rather than held for the rest of the run.
class Read_Buffer {
public:
    static constexpr std::size_t Kept_Capacity = 16 * 1024 * 1024;

    char *Data() { return m_data.get(); }

    void Shrink() {
        if (m_capacity > Kept_Capacity) {
            m_data.reset();
            m_capacity = 0;
        }
    }

    // size is at most Day_File_Size_Limit plus the padding.
    void Reserve(std::size_t size) {
        if (size <= m_capacity)
            return;
        const std::size_t capacity = std::max<std::size_t>(64 * 1024, std::bit_ceil(size));
        m_data = std::make_unique_for_overwrite<char[]>(capacity);
        m_capacity = capacity;
    }

private:
    std::unique_ptr<char[]> m_data;
    std::size_t m_capacity = 0;
};

// Files copied from other systems may carry the prefix in lower case.
QByteArray Lower_Case_Prefix(const QByteArray &path) {
    const qsizetype name = path.lastIndexOf('/') + 1;
    if (!path.mid(name).startsWith("DF"))
        return {};
    QByteArray lower = path;
    lower[name] = 'd';
    lower[name + 1] = 'f';
    return lower;
}

// A descriptor of the file at path when it is a regular file, else -1 (errno
// ENOENT when there is none). Announcing must not open a FIFO or a device.
int Open_Regular(const QByteArray &path) {
    struct stat info {};
    if (::stat(path.constData(), &info) != 0)
        return -1;
    if (!S_ISREG(info.st_mode)) {
        errno = EINVAL;
        return -1;
    }
    return ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
}

// Reads the whole file into the buffer: Present when its bytes are there to
// parse, Missing when there is no file under either spelling, Unreadable for
// anything else that cannot be read as a day file (not a regular file, over
// the size limit, no permission, a read error). The status comes from the one
// open; nothing is looked at twice.
Day_Status Read_All(const QString &path, Read_Buffer &buffer, std::size_t &size) {
    const QByteArray local = QFile::encodeName(path);
    std::optional<Regular_File> file(std::in_place, local, Day_File_Size_Limit);
    if (file->State() == Regular_File::Status::Missing) {
        const QByteArray lower = Lower_Case_Prefix(local);
        if (!lower.isEmpty())
            file.emplace(lower, Day_File_Size_Limit);
    }
    if (file->State() == Regular_File::Status::Missing)
        return Day_Status::Missing;
    if (file->State() != Regular_File::Status::Open)
        return Day_Status::Unreadable;
    buffer.Reserve(file->Size() + Load_Padding);
    if (!file->Read(buffer.Data(), size))
        return Day_Status::Unreadable;
    std::memset(buffer.Data() + size, 0, Load_Padding);
    return Day_Status::Present;
}

// Splits the data into lines ending at LF or at the end; one CR before the
// end is part of the line end.
class Line_Reader {
public:
    Line_Reader(const char *begin, const char *end) : m_next(begin), m_end(end) {}

    bool Next(const char *&begin, const char *&end) {
        if (m_next == m_end)
            return false;
        begin = m_next;
        const auto *lf =
            static_cast<const char *>(std::memchr(m_next, '\n', static_cast<std::size_t>(m_end - m_next)));
        end = lf != nullptr ? lf : m_end;
        m_next = lf != nullptr ? lf + 1 : m_end;
        if (end != begin && end[-1] == '\r')
            --end;
        return true;
    }

private:
    const char *m_next;
    const char *m_end;
};

// Present when the file holds a record line (one long enough to carry
// values), else Empty.
Day_Status Parse_Day_File(Model &model, const char *data, std::size_t size) {
    const auto *ctrl_z = static_cast<const char *>(std::memchr(data, Ctrl_Z, size));
    Line_Reader lines(data, ctrl_z != nullptr ? ctrl_z : data + size);

    const char *begin = nullptr;
    const char *end = nullptr;
    if (!lines.Next(begin, end))
        return Day_Status::Empty;
    model.Day_File_Header = QString::fromLatin1(begin, end - begin);
    for (int skipped = 0; skipped < Header_Skip_Lines; ++skipped) {
        if (!lines.Next(begin, end))
            return Day_Status::Empty;
    }
    Day_Status status = Day_Status::Empty;
    while (lines.Next(begin, end)) {
        if (end - begin >= Values_Column) {
            const int slot = Slot_Of_Time(Record_Minutes(begin));
            Add_Record_Values(model.Half_Hour_Table[slot].Counts.Items.data(), begin + Values_Column - 1,
                              end);
            status = Day_Status::Present;
        }
    }
    return status;
}

} // namespace

QString Device_Number_Text(std::uint16_t id_number) {
    return QString::asprintf("%03u", static_cast<unsigned>(id_number));
}

QString Day_File_Name(std::uint16_t id_number, const ID_Record &record, QDate date) {
    const int year = date.year() % 100;
    return record.Data_Dir + u'/' +
           QString::asprintf("DF%02d%02d%02d.", year < 0 ? -year : year, date.month(), date.day()) +
           Device_Number_Text(id_number);
}

QString Lower_Case_Day_File_Name(const QString &path) {
    const qsizetype name = path.lastIndexOf(u'/') + 1;
    return path.left(name) + QStringLiteral("df") + path.mid(name + 2);
}

Day_Status Read_Day_File(Model &model, const QString &path) {
    Clear_Half_Hour_Table(model);
    model.Day_File_Header.clear();

    thread_local Read_Buffer buffer;
    std::size_t size = 0;
    Day_Status status = Read_All(path, buffer, size);
    if (status == Day_Status::Present)
        status = Parse_Day_File(model, buffer.Data(), size);
    buffer.Shrink();
    return status;
}

void Announce_Day_Files(const QStringList &paths) {
    for (const QString &path : paths) {
        const QByteArray local = QFile::encodeName(path);
        int fd = Open_Regular(local);
        if (fd < 0 && errno == ENOENT) {
            const QByteArray lower = Lower_Case_Prefix(local);
            if (!lower.isEmpty())
                fd = Open_Regular(lower);
        }
        if (fd < 0)
            continue;
        // The read-ahead it starts goes on after the descriptor is closed.
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_WILLNEED);
        ::close(fd);
    }
}

std::uint16_t Convert_Day_File_Value(const char *begin, const char *end) {
    return static_cast<std::uint16_t>(Day_Value_By_Rule(begin, end));
}

} // namespace telvo
