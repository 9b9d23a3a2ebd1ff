/*
 * Dates a day's read status and gives the names the CSV outputs write for each status.
 */
#include "day_status.h"

namespace telvo {

Day_Status Dated_Status(Day_Status read_status, QDate date, QDate today) {
    // An invalid today never yields Future, and a file that exists keeps its read status whatever
    // its date.
    if (read_status == Day_Status::Missing && today.isValid() && date > today)
        return Day_Status::Future;
    return read_status;
}

QString Day_Status_Name(Day_Status status) {
    switch (status) {
    case Day_Status::Present:
        return QStringLiteral("present");
    case Day_Status::Empty:
        return QStringLiteral("empty");
    case Day_Status::Missing:
        return QStringLiteral("missing");
    case Day_Status::Unreadable:
        return QStringLiteral("unreadable");
    case Day_Status::Future:
        return QStringLiteral("future");
    }
    return {};
}

} // namespace telvo
