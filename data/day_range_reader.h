#pragma once

#include "day_status.h"
#include "view_rows.h"

#include <QDate>

#include <cstdint>
#include <vector>

namespace telvo {

// What reading a row's days found: per day, in date order, the zone's day
// total and the read's status.
struct Day_Range_Totals {
    std::vector<std::int32_t> Total;
    std::vector<Day_Status> Status;
};

// Reads the device's day files of days consecutive dates from first and sums
// the zone of each day. Long ranges are read by two threads: this one reads
// the later half into model, a second one the earlier half into a table of
// its own; each keeps its own sums, and nothing is shared or locked while
// they parse. Half_Hour_Table and Day_File_Header afterwards hold the last
// day, as reading the days one after the other leaves them.
Day_Range_Totals Read_Day_Range(Model &model, const Row_Device &device, int zone, QDate first, int days);

// How many threads Read_Day_Range may use from now on: 1 or 2 (the
// default); tests and the benchmark compare the two.
void Set_Day_Readers(int readers);

} // namespace telvo
