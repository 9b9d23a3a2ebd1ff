/*
 * Builds the quarter view. Collect_Quarter walks each selected row's period day by day and stores
 * its week sums and total in Model::Quarter_Results; Show_Quarter_Table and
 * Set_Quarter_Table_Headers turn those results and fixed labels into table texts.
 * Clear_Quarter_Weeks zeroes the sums but leaves each row's year and period in place.
 */
#include "quarter_view.h"

#include "calendar.h"
#include "day_range_reader.h"
#include "text_functions.h"
#include "view_rows.h"

namespace telvo {

namespace {

constexpr int Shown_Weeks = 13;

// Zero-pads to two digits, so 7 gives "07" and 13 stays "13".
QString Two_Digits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

View_Completeness Collect_Quarter(Model &model, const Row_Selections &rows, QDate today) {
    // Old sums are cleared first, so a row skipped below shows zeros rather than the last
    // collection's numbers.
    Reset_Quarter_Results(model);
    View_Completeness completeness;
    for (int r = 1; r <= Rows_Per_View; ++r) {
        const Row_Selection &row = rows[r];
        Quarter_Result &result = model.Quarter_Results[r];
        // A row is read only with a device, a chosen zone and a year; a year of 0 marks a row with
        // no quarter picked.
        if (row.Device_Text.isEmpty() || !Zone_Is_Chosen(row) || result.Year == 0)
            continue;
        // A row without a period 1..4 has no range to walk.
        const QDate first = Period_First_Day(model, result.Year, result.Period);
        const QDate last = Period_Last_Day(model, result.Year, result.Period);
        if (!first.isValid() || !last.isValid())
            continue;
        const Row_Device device = Device_Of_Row(model, row.Device_Text);
        completeness[r] = Row_To_Read(device, row.Device_Text);
        Announce_Row_Days(device, first, last);
        // Both ends are included, so a period from the 1st to the 7th is 7 days.
        const auto days = static_cast<int>(first.daysTo(last) + 1);
        const Day_Range_Totals totals = Read_Day_Range(model, device, row.Zone_Index, first, days);
        Add_Read_Days(completeness[r], first, totals.Status, today);
        std::int32_t week_sum = 0;
        int week = 0;
        for (int i = 0; i < days; ++i) {
            const std::int32_t visitors = totals.Total[static_cast<std::size_t>(i)];
            week_sum = Add_Wrapping(week_sum, visitors);
            // Every day counts in the total, a 14th week that the table cannot show included.
            result.Total = Add_Wrapping(result.Total, visitors);
            // Weeks are counted from the period's first day, not from a calendar week start: days
            // 0..6 close week 1 at i = 6. Trailing days short of a full week are added to the
            // total but never to a week.
            if (i % 7 == 6) {
                // A 98-day period closes 14 weeks; the 14th is counted in the total but not
                // stored.
                if (++week <= Shown_Weeks)
                    result.Week[week] = week_sum;
                week_sum = 0;
            }
        }
    }
    return completeness;
}

void Clear_Quarter_Weeks(Model &model) {
    for (Quarter_Result &result : model.Quarter_Results) {
        result.Week.Fill(0);
        result.Total = 0;
    }
}

Quarter_Table_Texts Show_Quarter_Table(const Model &model) {
    Quarter_Table_Texts table;
    for (int r = 1; r <= Rows_Per_View; ++r) {
        const Quarter_Result &result = model.Quarter_Results[r];
        for (int j = 1; j <= Shown_Weeks; ++j)
            table.Week[r][j] = Int_To_Text(result.Week[j]);
        table.QT[r] = Int_To_Text(result.Total);
    }
    return table;
}

Quarter_Headers Set_Quarter_Table_Headers(const Model &model) {
    Quarter_Headers headers;
    for (int r = 1; r <= Rows_Per_View; ++r)
        headers.Quart_ID[r] = QStringLiteral("ID ") + Two_Digits(r);
    for (int j = 1; j <= Shown_Weeks; ++j)
        headers.Quart_Wk[j] = QStringLiteral("Wk ") + Two_Digits(j);
    headers.Quart_QT = model.Texts.Lang_Total;
    return headers;
}

} // namespace telvo
