/*
 * Fills each row's month result from its device and zone's day files and builds the month table's
 * labels and totals. Collect_Month resets the results first but keeps each row's chosen Month and
 * Year, which then pick the dates to read.
 */
#include "month_view.h"

#include "day_range_reader.h"
#include "text_functions.h"
#include "view_rows.h"

#include <algorithm>

namespace telvo {

// A month outside 1..12, including 0 for none chosen, gives 0, so Collect_Month skips the row;
// February has 29 days whenever the year divides by 4.
int Days_In_Month_Of(int month, int year) {
    switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return 31;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        return year % 4 == 0 ? 29 : 28;
    default:
        return 0;
    }
}

View_Completeness Collect_Month(Model &model, const Row_Selections &rows, QDate today) {
    Reset_Month_Results(model);
    View_Completeness completeness;
    for (int r = 1; r <= Rows_Per_View; ++r) {
        const Row_Selection &row = rows[r];
        Month_Result &result = model.Month_Results[r];
        const int days = Days_In_Month_Of(result.Month, result.Year);
        // A row without a month has no first day to walk from.
        if (row.Device_Text.isEmpty() || !Zone_Is_Chosen(row) || result.Year == 0 || days == 0)
            continue;
        const Row_Device device = Device_Of_Row(model, row.Device_Text);
        completeness[r] = Row_To_Read(device, row.Device_Text);
        result.Days_In_Month = static_cast<std::uint8_t>(days);
        // 29 February of a century year that is no leap year has no file to
        // read: only the month's real dates are.
        const QDate first(result.Year, result.Month, 1);
        // February 1900: days is 29 but daysInMonth gives 28, so 28 dates are read while
        // Days_In_Month stays 29.
        const int dates = std::min(days, first.daysInMonth());
        Announce_Row_Days(device, first, first.addDays(dates - 1));
        const Day_Range_Totals totals = Read_Day_Range(model, device, row.Zone_Index, first, dates);
        Add_Read_Days(completeness[r], first, totals.Status, today);
        for (int d = 1; d <= dates; ++d) {
            // The range totals count from 0 for the first day, the results from 1.
            const std::int32_t visitors = totals.Total[static_cast<std::size_t>(d - 1)];
            result.Day[d] = visitors;
            result.Total = Add_Wrapping(result.Total, visitors);
        }
    }
    return completeness;
}

void Clear_Month_Totals(Model &model) {
    for (Month_Result &result : model.Month_Results)
        result.Total = 0;
}

Month_Table_Texts Show_Month_Table(const Model &model, const Row_Selections &rows) {
    Month_Table_Texts table;
    for (int r = 1; r <= Rows_Per_View; ++r) {
        const Row_Selection &row = rows[r];
        // A row with both texts shows them joined by a comma before the colon; otherwise a lone
        // colon.
        table.Month_ID[r] =
            !row.Device_Text.isEmpty() && !row.Period_Text.isEmpty()
                ? row.Device_Text + QStringLiteral(",  ") + row.Period_Text + QStringLiteral("   :")
                : QStringLiteral(":");
        table.Month_Total[r] = Int_To_Text(model.Month_Results[r].Total);
    }
    table.Month_Total_Label = model.Texts.Lang_Month_Total;
    return table;
}

bool Month_Row_Is_Drawn(const Row_Selection &row) {
    // Unlike Collect_Month, which reads the stored Year and Month, drawing also needs the period
    // text.
    return !row.Device_Text.isEmpty() && Zone_Is_Chosen(row) && !row.Period_Text.isEmpty();
}

} // namespace telvo
