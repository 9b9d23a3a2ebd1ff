/*
 * Computes the week view. For each row, the seven days of the week holding the row's date are
 * read, then either summed for the chosen zone or rated by quality factor. Collect_Week drives one
 * Row_Reader per row and writes into model.Week_Results. Show_Week_Table turns those results into
 * texts. Clear_Week_Totals resets the totals before a new collection. Set_Week_Headers orders the
 * day names the same way First_Day_Of_Row_Week picks the week's start.
 */
#include "week_view.h"

#include "calendar.h"
#include "text_functions.h"
#include "view_rows.h"
#include "week_qf_view.h"

namespace telvo {

namespace {

bool Row_Has_Week(const Model &model, const Row_Selection &row, int r) {
    return !row.Period_Text.isEmpty() && model.Week_Dates[r].isValid();
}

} // namespace

QDate First_Day_Of_Row_Week(const Model &model, QDate date) {
    const int weekday = Day_Of_Week(date); // 1 = Sunday .. 7 = Saturday
    // For a Monday start, Monday (2) goes back (2 + 5) % 7 = 0 days and Sunday (1) goes back (1 +
    // 5) % 7 = 6 days.
    const int days_back = model.Sunday_Is_Day_One ? weekday - 1 : (weekday + 5) % Days_Per_Week;
    return date.addDays(-days_back);
}

View_Completeness Collect_Week(Model &model, const Row_Selections &rows, int mode, QDate today) {
    View_Completeness completeness;
    // Any other mode collects nothing and returns an empty completeness.
    if (mode != 1 && mode != 2)
        return completeness;
    for (int r = 1; r <= Rows_Per_View; ++r) {
        const Row_Selection &row = rows[r];
        if (!Zone_Is_Chosen(row) || !Row_Has_Week(model, row, r))
            continue;
        Row_Reader reader(model, Device_Of_Row(model, row.Device_Text), row.Device_Text, today);
        const QDate first = First_Day_Of_Row_Week(model, model.Week_Dates[r]);
        Week_Result &result = model.Week_Results[r];
        for (int k = 1; k <= Days_Per_Week; ++k) {
            const QDate date = first.addDays(k - 1);
            if (mode == 1) {
                // Zone_Total reads the day itself, so mode 1 needs no separate Read_Day.
                result.Day[k].Total = reader.Zone_Total(row.Zone_Index, date);
            } else {
                reader.Read_Day(date);
                // The factor is computed from the table just filled, so it must come after
                // Read_Day.
                result.Day[k].QF = Day_Quality_Factor(model, reader.Device().Number);
            }
        }
        completeness[r] = reader.Completeness();
        // The week total adds the seven day totals with wrapping 32-bit addition, so an overflow
        // wraps around rather than being undefined.
        if (mode == 1) {
            result.Total = 0;
            for (const Week_Day_Result &day : result.Day)
                result.Total = Add_Wrapping(result.Total, day.Total);
        }
    }
    return completeness;
}

void Clear_Week_Totals(Model &model) {
    for (Week_Result &result : model.Week_Results) {
        for (Week_Day_Result &day : result.Day)
            day.Total = 0;
        result.Total = 0;
    }
}

Week_Table_Texts Show_Week_Table(Model &model, const Row_Selections &rows) {
    Week_Table_Texts table;
    for (int r = 1; r <= Rows_Per_View; ++r) {
        const Week_Result &result = model.Week_Results[r];
        table.Week_ID_Lab[r] = Int_To_Text(r);
        for (int k = 1; k <= Days_Per_Week; ++k)
            table.Day[r][k] = Int_To_Text(result.Day[k].Total);
        table.WT[r] = Int_To_Text(result.Total);
        // Only rows with a period text and a valid date get a week number; other rows keep an
        // empty Wnr but still show their day and week totals.
        if (Row_Has_Week(model, rows[r], r))
            table.Wnr[r] = Int_To_Text(Week_Number(model, model.Week_Dates[r]));
    }
    return table;
}

Week_Headers Set_Week_Headers(const Model &model) {
    const Language_Texts &t = model.Texts;
    Week_Headers headers;
    headers.Day_Names =
        model.Sunday_Is_Day_One
            ? One_Based<QString, 7>{{t.Lang_Sunday, t.Lang_Monday, t.Lang_Tuesday, t.Lang_Wednesday,
                                     t.Lang_Thursday, t.Lang_Friday, t.Lang_Saturday}}
            : One_Based<QString, 7>{{t.Lang_Monday, t.Lang_Tuesday, t.Lang_Wednesday, t.Lang_Thursday,
                                     t.Lang_Friday, t.Lang_Saturday, t.Lang_Sunday}};
    headers.WT_Lab = t.Lang_Week_Total;
    headers.WeekNr_Label = t.Lang_Week;
    return headers;
}

} // namespace telvo
