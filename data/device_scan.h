#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <cstdint>

namespace telvo {

// The channel totals of a device cover its newest day files only, this many:
// four weeks show which sensors count now, and the scan of a long history
// stays fast, since listing a name costs far less than reading a file.
inline constexpr int Scan_Total_Files = 28;

struct Channel_Total {
    int Channel = 0;         // odd channel 1, 3, ..., 63 (an incoming direction)
    std::uint64_t Total = 0; // what it counted in the files looked at
};

struct Found_Device {
    std::uint16_t Number = 0; // the nnn of DFyymmdd.nnn
    QDate First_Day, Last_Day;
    int Files = 0;                    // day files found (both spellings; one per day)
    int Missing_Days = 0;             // days between First_Day and Last_Day with no file
    QList<Channel_Total> Channels_In; // odd channels that counted anything, ascending
};

// Why a folder could not be scanned, for callers that word it themselves.
enum class Scan_Failure { None, Missing, Not_A_Folder, Not_Readable };

struct Folder_Scan {
    QString Error; // empty on success; else why DIR is not a readable folder
    Scan_Failure Failure = Scan_Failure::None;
    QList<Found_Device> Devices; // ascending by Number
};

// Lists the day files in a folder (not its subfolders) and reports each device
// number found. A day file is a regular file (or a link to one) named
// DFyymmdd.nnn or dfyymmdd.nnn of a real date, nnn being the device number as
// the views spell it: three digits, more for numbers above 999. The two-digit
// year yy is 19yy from 90 on and 20yy below, as the pickers start at 1990.
// The channel totals are read with Read_Day_File from the device's newest
// Scan_Total_Files days; when a day has both spellings, the DF file counts.
Folder_Scan Scan_Data_Folder(const QString &folder);

} // namespace telvo
