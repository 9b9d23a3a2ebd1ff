/*
 * Collects one device's daily status, in and out totals and quality factor over a date range. Each
 * day file is read through Read_Day_File, and the Total zone's slot counts are summed from the
 * table it fills. A directory problem ends the collection before any day is read.
 */
#include "device_health.h"

#include "day_file.h"
#include "view_rows.h"
#include "week_qf_view.h"
#include "zone_totals.h"

#include <algorithm>

namespace telvo {

namespace {

constexpr int Total_Zone = 0;

// Slots 1..48 end at 00:30 .. 24:00; a shop open from hour F to hour T counts
// in the slots that end after F:00 and at or before T:00.
bool Slot_Is_Open(const Model &model, int slot) {
    const int from = std::min<int>(model.From_Hour, 24);
    const int to = std::min<int>(model.To_Hour, 24);
    // With From_Hour 8 and To_Hour 18, slots 17..36 are open, the half hours ending 08:30 to
    // 18:00; hours above 24 are capped at 24.
    return slot > 2 * from && slot <= 2 * to;
}

} // namespace

Device_Health Collect_Device_Health(Model &model, const QString &device, QDate from, QDate to, QDate today) {
    const Row_Device row = Device_Of_Row(model, device);
    Device_Health health;
    health.Directory = row.Record.Data_Dir;
    health.Problem = Check_Data_Directory(health.Directory);
    if (health.Problem != Directory_Problem::None)
        return health;

    // An invalid date ends the loop, so an invalid from gives no days.
    for (QDate date = from; date.isValid() && date <= to; date = date.addDays(1)) {
        Health_Day day;
        day.Date = date;
        day.Status =
            Dated_Status(Read_Day_File(model, Day_File_Name(row.Number, row.Record, date)), date, today);
        day.QF = Day_Quality_Factor(model, row.Number);
        const Zone_Slot_Counts counts = Zone_Slot_Totals(model, Total_Zone, row.Record);
        for (int s = 1; s <= Half_Hour_Slots; ++s) {
            day.In += counts.In[s];
            day.Out += counts.Out[s];
            if (!Slot_Is_Open(model, s))
                day.Outside_Hours_In += counts.In[s];
        }
        health.Days.append(day);
    }
    return health;
}

} // namespace telvo
