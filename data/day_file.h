#pragma once

#include "day_status.h"
#include "model.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace telvo {

// A real day file holds at most a few hundred KB. A larger file is not read:
// it counts as unreadable and contributes nothing.
inline constexpr std::size_t Day_File_Size_Limit = 16 * 1024 * 1024;

// The nnn of a device's day file names: three digits with leading zeros, or
// the number whole when it is larger.
QString Device_Number_Text(std::uint16_t id_number);

// Full path of a device's day file: Data_Dir + "/" + "DFyymmdd.nnn".
QString Day_File_Name(std::uint16_t id_number, const ID_Record &record, QDate date);

// The same path with the name's prefix in lower case, "dfyymmdd.nnn", as
// files copied from other systems may be spelt.
QString Lower_Case_Day_File_Name(const QString &path);

// Reads a day file into Half_Hour_Table and Day_File_Header and tells what it
// found (never Future: the reader knows no dates). A file that cannot be
// opened, is not a regular file or is over the size limit leaves an all-zero
// table and an empty header; a file that grows while it is read is read to the
// size it had when opened. When the name as given does not exist, the same name
// with a lower-case "df" prefix is tried.
Day_Status Read_Day_File(Model &model, const QString &path);

// Tells the kernel that the day files at these paths (or their lower-case
// "df" spellings) are about to be read, all at once, so that a cold disk
// fetches them together while the reader still works on the first ones.
// Only regular files are opened; names that do not exist are passed over.
void Announce_Day_Files(const QStringList &paths);

// Converts one field of a record line: blanks, sign, decimal or hexadecimal
// ("$", "x", "X", "0x"), stopping at the first character that is not a digit.
// The result is the value as the 16-bit counts store it.
std::uint16_t Convert_Day_File_Value(const char *begin, const char *end);

} // namespace telvo
