#pragma once

#include <QDate>
#include <QString>

namespace telvo {

// What reading one day of a device found. Only Present days carry counts;
// every other day reads as all zero, as a day without visitors does.
enum class Day_Status {
    Present,    // read, with at least one record line
    Empty,      // the file exists but holds no record line
    Missing,    // no file under either spelling
    Unreadable, // it exists but cannot be opened or read, is not a regular file or is too large
    Future,     // the date is after today and there is no file for it yet
};

// The status of a day whose read gave read_status: a missing file of a date
// after today is a day still to come. A file dated after today keeps what its
// read found.
Day_Status Dated_Status(Day_Status read_status, QDate date, QDate today);

// The name the CSV outputs write: "present", "empty", "missing",
// "unreadable" or "future".
QString Day_Status_Name(Day_Status status);

} // namespace telvo
