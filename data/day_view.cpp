/*
 * Builds the day view. Collect_Day_View reads each row's day file and sums the chosen zone into
 * Day_Results. Fill_Day_Table then formats those results as a label per row, eight three-hour
 * period sums and a day total, reading only Day_Results.
 */
#include "day_view.h"

#include "text_functions.h"
#include "view_rows.h"
#include "zone_totals.h"

namespace telvo {

namespace {

constexpr int Slots_Per_Period = 6; // a table column covers three hours

} // namespace

bool Day_Row_Has_Data(const Row_Selection &row) {
    return !row.Device_Text.isEmpty() && Zone_Is_Chosen(row) && !row.Period_Text.isEmpty();
}

View_Completeness Collect_Day_View(Model &model, const Row_Selections &rows, QDate today) {
    // Clearing first leaves the rows skipped below at zero, shown like days without visitors.
    Reset_Day_Results(model);
    Clear_Half_Hour_Table(model);
    View_Completeness completeness;
    for (int r = 1; r <= Rows_Per_View; ++r) {
        const Row_Selection &row = rows[r];
        const QDate date = model.Day_Dates[r];
        if (!Zone_Is_Chosen(row) || row.Period_Text.isEmpty() || !date.isValid())
            continue;
        // Each row reads its file afresh: balancing rewrites the table in place.
        Row_Reader reader(model, Device_Of_Row(model, row.Device_Text), row.Device_Text, today);
        reader.Read_Day(date);
        Zone_In_Out(model, row.Zone_Index, model.Day_Results[r], reader.Device().Record);
        completeness[r] = reader.Completeness();
    }
    // Totals are recomputed for every result, skipped rows included, from the In counts alone.
    for (Day_Result &result : model.Day_Results) {
        result.Total = 0;
        for (const std::uint16_t in : result.In)
            result.Total += in;
    }
    return completeness;
}

Day_Table_Texts Fill_Day_Table(const Model &model, const Row_Selections &rows) {
    Day_Table_Texts table;
    for (int r = 1; r <= Rows_Per_View; ++r) {
        const Row_Selection &row = rows[r];
        // A row with neither device nor zone text keeps an empty label.
        if (!row.Device_Text.isEmpty() || !row.Zone_Text.isEmpty())
            table.Day_ID_Lab[r] = row.Device_Text + QStringLiteral(", ") + row.Zone_Text;
        const Day_Result &result = model.Day_Results[r];
        for (int k = 1; k <= 8; ++k) {
            std::uint16_t sum = 0; // the period sums wrap like the half-hour counts
            // Period k sums slots 6(k-1)+1 to 6k: period 2 sums slots 7..12, the half hours ending
            // 03:30 to 06:00.
            for (int s = Slots_Per_Period * (k - 1) + 1; s <= Slots_Per_Period * k; ++s)
                sum = static_cast<std::uint16_t>(sum + result.In[s]);
            table.Day_Per[r][k] = Int_To_Text(sum);
        }
        table.DT_Lab[r] = Int_To_Text(result.Total);
    }
    return table;
}

} // namespace telvo
