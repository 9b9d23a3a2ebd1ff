#include "device_scan.h"

#include "day_file.h"
#include "model.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>

namespace telvo {

namespace {

// One name of the folder that is a day file.
struct Day_Entry {
    std::uint16_t Number = 0;
    qint64 Day = 0;     // Julian day
    bool Upper = false; // spelt "DF"

    // Ascending by device and day; of one day's two spellings "DF" comes first.
    bool operator<(const Day_Entry &other) const {
        if (Number != other.Number)
            return Number < other.Number;
        if (Day != other.Day)
            return Day < other.Day;
        return Upper && !other.Upper;
    }
};

constexpr std::size_t Date_Length = 8; // "DFyymmdd"
constexpr int Century_Pivot = 90;      // yy of 90 and up is 19yy

int Two_Digits(std::string_view text, std::size_t at) {
    const auto high = static_cast<unsigned char>(text[at] - '0');
    const auto low = static_cast<unsigned char>(text[at + 1] - '0');
    return high < 10 && low < 10 ? high * 10 + low : -1;
}

// The device number of an extension as Day_File_Name writes it: three digits
// with leading zeros, or the number whole when it is larger.
std::optional<std::uint16_t> Extension_Number(std::string_view extension) {
    if (extension.size() < 3 || extension.size() > 5 || (extension.size() > 3 && extension[0] == '0'))
        return std::nullopt;
    unsigned number = 0;
    for (const char c : extension) {
        const auto digit = static_cast<unsigned char>(c - '0');
        if (digit >= 10)
            return std::nullopt;
        number = number * 10 + digit;
    }
    if (number > 0xFFFF)
        return std::nullopt;
    return static_cast<std::uint16_t>(number);
}

std::optional<Day_Entry> Day_File_Entry(std::string_view name) {
    const bool upper = name.starts_with("DF");
    if ((!upper && !name.starts_with("df")) || name.size() <= Date_Length || name[Date_Length] != '.')
        return std::nullopt;
    const std::optional<std::uint16_t> number = Extension_Number(name.substr(Date_Length + 1));
    const int yy = Two_Digits(name, 2);
    const int month = Two_Digits(name, 4);
    const int day = Two_Digits(name, 6);
    if (!number || yy < 0 || month < 0 || day < 0)
        return std::nullopt;
    const QDate date(yy >= Century_Pivot ? 1900 + yy : 2000 + yy, month, day);
    if (!date.isValid())
        return std::nullopt;
    return Day_Entry{*number, date.toJulianDay(), upper};
}

// Whether the entry is a regular file, following a link as opening it would.
bool Is_Regular_File(int folder, const dirent &entry) {
    if (entry.d_type == DT_REG)
        return true;
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN)
        return false;
    struct stat info {};
    return ::fstatat(folder, entry.d_name, &info, 0) == 0 && S_ISREG(info.st_mode);
}

Scan_Failure Failure_Of(int error) {
    switch (error) {
    case ENOENT:
        return Scan_Failure::Missing;
    case ENOTDIR:
        return Scan_Failure::Not_A_Folder;
    default:
        return Scan_Failure::Not_Readable;
    }
}

struct Folder_Closer {
    void operator()(DIR *folder) const { ::closedir(folder); }
};

// The day files of the folder, sorted; false with errno set when the folder
// cannot be listed.
bool List_Day_Files(const QString &folder, std::vector<Day_Entry> &entries) {
    const QByteArray path = QFile::encodeName(folder);
    if (path.isEmpty() || path.contains('\0')) {
        errno = ENOENT;
        return false;
    }
    const std::unique_ptr<DIR, Folder_Closer> listing(::opendir(path.constData()));
    if (!listing)
        return false;
    const int descriptor = ::dirfd(listing.get());
    for (;;) {
        errno = 0;
        const dirent *entry = ::readdir(listing.get());
        if (entry == nullptr) {
            if (errno != 0)
                return false;
            break;
        }
        const std::optional<Day_Entry> day = Day_File_Entry(entry->d_name);
        if (day && Is_Regular_File(descriptor, *entry))
            entries.push_back(*day);
    }
    std::sort(entries.begin(), entries.end());
    return true;
}

// Adds the odd channels of every half hour of a day file to the totals.
void Add_Channels_In(Model &model, const QString &path,
                     std::array<std::uint64_t, Channel_Count + 1> &totals) {
    Read_Day_File(model, path);
    for (const Half_Hour_Slot &slot : model.Half_Hour_Table) {
        for (int channel = 1; channel <= Channel_Count; channel += 2)
            totals[static_cast<std::size_t>(channel)] += slot.Counts[channel];
    }
}

// The path of a listed day file in the spelling found.
QString Path_Of(const QString &folder, const Day_Entry &entry) {
    ID_Record record;
    record.Data_Dir = folder;
    const QString path = Day_File_Name(entry.Number, record, QDate::fromJulianDay(entry.Day));
    return entry.Upper ? path : Lower_Case_Day_File_Name(path);
}

// One device from its entries (one per day, ascending).
Found_Device Device_Of(Model &model, const QString &folder, const std::vector<Day_Entry> &days) {
    Found_Device device;
    device.Number = days.front().Number;
    device.First_Day = QDate::fromJulianDay(days.front().Day);
    device.Last_Day = QDate::fromJulianDay(days.back().Day);
    device.Files = static_cast<int>(days.size());
    device.Missing_Days = static_cast<int>(days.back().Day - days.front().Day + 1) - device.Files;

    std::array<std::uint64_t, Channel_Count + 1> totals{};
    const std::size_t newest = days.size() > Scan_Total_Files ? days.size() - Scan_Total_Files : 0;
    for (std::size_t i = newest; i < days.size(); ++i)
        Add_Channels_In(model, Path_Of(folder, days[i]), totals);
    for (int channel = 1; channel <= Channel_Count; channel += 2) {
        const std::uint64_t total = totals[static_cast<std::size_t>(channel)];
        if (total > 0)
            device.Channels_In.append({channel, total});
    }
    return device;
}

} // namespace

Folder_Scan Scan_Data_Folder(const QString &folder) {
    Folder_Scan scan;
    std::vector<Day_Entry> entries;
    if (!List_Day_Files(folder, entries)) {
        const int error = errno;
        scan.Failure = Failure_Of(error);
        scan.Error = QString::fromLocal8Bit(std::strerror(error));
        return scan;
    }

    Model model;
    std::vector<Day_Entry> days;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Day_Entry &entry = entries[i];
        // A day's second spelling follows its first and adds nothing.
        if (days.empty() || days.back().Day != entry.Day)
            days.push_back(entry);
        const bool last_of_device = i + 1 == entries.size() || entries[i + 1].Number != entry.Number;
        if (last_of_device) {
            scan.Devices.append(Device_Of(model, folder, days));
            days.clear();
        }
    }
    return scan;
}

} // namespace telvo
