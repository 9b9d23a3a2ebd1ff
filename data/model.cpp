/*
 * Names default zones and device keys, and zeroes the Model's half-hour table and result rows.
 */
#include "model.h"

namespace telvo {

QString Default_Zone_Name(int zone) {
    return QStringLiteral("Zone %1").arg(zone);
}

void Set_Device_Keys(Model &model) {
    for (int slot = 1; slot <= Device_Slots; ++slot)
        model.ID_Records[slot].Key = QStringLiteral("ID%1").arg(slot);
}

void Clear_Half_Hour_Table(Model &model) {
    // One copy of a cleared table: every view clears it once per day it reads.
    static const Half_Hour_Table_Type cleared = [] {
        // Slot s ends at minute 30 × s, so slot 1 at 30 and slot 48 at 1440; every count stays
        // zero.
        Half_Hour_Table_Type table{};
        for (int s = 1; s <= Half_Hour_Slots; ++s)
            table[s].End_Minute = 30 * s;
        return table;
    }();
    model.Half_Hour_Table = cleared;
}

void Reset_Day_Results(Model &model) {
    for (Day_Result &row : model.Day_Results) {
        row.In.Fill(0);
        row.Out.Fill(0);
        row.Total = 0;
    }
}

void Reset_Week_Results(Model &model) {
    for (Week_Result &row : model.Week_Results) {
        row.Day.Fill(Week_Day_Result{});
        row.Total = 0;
    }
}

void Reset_Month_Results(Model &model) {
    // Month, Year and Days_In_Month stay, since Collect_Month reads the chosen month after this
    // reset.
    for (Month_Result &row : model.Month_Results) {
        row.Day.Fill(0);
        row.Total = 0;
    }
}

void Reset_Quarter_Results(Model &model) {
    for (Quarter_Result &row : model.Quarter_Results) {
        row.Week.Fill(0);
        row.Total = 0;
    }
}

} // namespace telvo
