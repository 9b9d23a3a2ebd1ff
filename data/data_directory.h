#pragma once

#include <QString>

namespace telvo {

// Why a device's data directory gives no day files at all. A row whose
// directory has a problem is one fault, not a list of missing days.
enum class Directory_Problem {
    None,            // a directory the program may search
    Not_Set,         // no directory is set for the device
    Missing,         // no such directory
    Not_A_Directory, // the name is a file or something else
    No_Access,       // it cannot be searched (no permission, or another error)
};

// The state of a data directory: one stat and one access check, made once
// per row, never per day.
Directory_Problem Check_Data_Directory(const QString &directory);

// The problem in English, for telvo-export's messages: "no such directory",
// "not a directory", ...; empty for None.
QString Directory_Problem_Text(Directory_Problem problem);

// The status the CSV outputs write for a row whose directory has a problem.
inline constexpr char No_Directory_Status[] = "no_directory";

} // namespace telvo
