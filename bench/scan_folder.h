#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace telvo {

// A folder of many devices' day files for timing Scan_Data_Folder.
struct Scan_Folder {
    int Devices = 0;
    int Files = 0;
    QStringList Read_Paths; // the files whose channels the scan adds up
};

// Writes days_per_device day files for each of the devices 1..devices, ending
// on last. The scan reads only the newest Scan_Total_Files of each device, so
// only those are written as separate files of 64 channels and 96 records; the
// older days are hard links to one of them, which gives the folder all its
// names without gigabytes of data. False with the reason on failure.
bool Write_Scan_Folder(const QString &dir, int devices, int days_per_device, QDate last, Scan_Folder &folder,
                       QString *error);

// The floor of a scan: lists the folder's names without looking at them.
// Returns the number of names.
std::int64_t List_Names(const QString &dir);

} // namespace telvo
