/*
 * Builds a benchmark folder for the data-folder scan and counts a folder's names. For each device,
 * Write_Benchmark_Data_Set writes real day files for the newest Scan_Total_Files days ending on
 * last, and their paths go into folder.Read_Paths. Every older day is a POSIX hard link to the
 * device's oldest real file, so the folder holds many names but little data. List_Names counts
 * directory entries with opendir and readdir, without opening any file.
 */
#include "scan_folder.h"

#include "data/device_scan.h"
#include "tools/day_file_writer.h"
#include "tools/demo_data.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <unistd.h>

namespace telvo {

bool Write_Scan_Folder(const QString &dir, int devices, int days_per_device, QDate last, Scan_Folder &folder,
                       QString *error) {
    // The first day written as a real file, Scan_Total_Files - 1 days before last. For example,
    // with a total of 3 and last on the 10th, first_read is the 8th.
    const QDate first_read = last.addDays(1 - Scan_Total_Files);
    const QDir folder_dir(dir);
    for (int device = 1; device <= devices; ++device) {
        const auto number = static_cast<std::uint16_t>(device);
        if (Write_Benchmark_Data_Set(dir, number, first_read, last, 1, error) < 0)
            return false;
        for (QDate date = first_read; date <= last; date = date.addDays(1))
            folder.Read_Paths += folder_dir.filePath(Day_File_Base_Name(number, date));
        const QByteArray linked =
            QFile::encodeName(folder_dir.filePath(Day_File_Base_Name(number, first_read)));
        // Older days run from days_per_device - 1 days before last up to the day before
        // first_read. The loop is empty when days_per_device is no larger than Scan_Total_Files.
        for (QDate date = last.addDays(1 - days_per_device); date < first_read; date = date.addDays(1)) {
            const QString path = folder_dir.filePath(Day_File_Base_Name(number, date));
            // link fails when the new name already exists, so writing into a folder that already
            // holds these names stops here with the system's reason.
            if (::link(linked.constData(), QFile::encodeName(path).constData()) != 0) {
                *error = QStringLiteral("cannot link %1: %2")
                             .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
                return false;
            }
        }
        // Counts every day of the device, real files and links alike.
        folder.Files += days_per_device;
    }
    folder.Devices = devices;
    return true;
}

std::int64_t List_Names(const QString &dir) {
    // A folder that cannot be opened counts as 0 names.
    DIR *listing = ::opendir(QFile::encodeName(dir).constData());
    if (listing == nullptr)
        return 0;
    std::int64_t names = 0;
    // Every entry readdir returns is counted, including the "." and ".." entries.
    while (::readdir(listing) != nullptr)
        ++names;
    ::closedir(listing);
    return names;
}

} // namespace telvo
