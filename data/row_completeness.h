#pragma once

#include "data_directory.h"
#include "day_status.h"
#include "model.h"

#include <QDate>
#include <QList>
#include <QString>

namespace telvo {

struct Day_Without_Data {
    QDate Date;
    Day_Status Status = Day_Status::Missing;

    bool operator==(const Day_Without_Data &) const = default;
};

// Which days of one collected row had no usable data, and why. The counts of
// such days are 0, as for a day without visitors; this tells the two apart.
struct Row_Completeness {
    bool Collected = false; // the row was read; the rest is meaningful only then
    QString Device;         // the device as the row names it
    QString Directory;      // the device's data directory
    Directory_Problem Problem = Directory_Problem::None;
    QDate First;            // the row's first day
    QList<Day_Status> Days; // the status of each day from First on, in order

    // The status of the day at index i (0 = First); Present for a day the row
    // does not cover.
    Day_Status Status_At(qsizetype i) const;
    // Whether any day of [from, from + count) lacks data.
    bool Lacks_Data(qsizetype from, qsizetype count = 1) const;
    // The days whose status is not Present, in order.
    QList<Day_Without_Data> Days_Without_Data() const;

    bool operator==(const Row_Completeness &) const = default;
};

// The rows of one view: rows 1..5 as the page numbers them; for the
// statistics row 1 is this year and row 2 last year.
using View_Completeness = Per_Row<Row_Completeness>;

} // namespace telvo
