#pragma once

#include "data/row_completeness.h"

#include <QByteArray>

namespace telvo {

// The days without data of a view's collected rows as CSV (UTF-8, LF line
// ends) under the header row,device,date,status: one line per day that is not
// present, rows in order and days in order, the date in ISO form. A row whose
// data directory has a problem gets one line with an empty date and the
// status no_directory instead of its days.
QByteArray Completeness_Csv(const View_Completeness &completeness);

} // namespace telvo
