/*
 * Draws the week bar chart from each row's seven day totals. Prepare_Week_Chart resets the chart,
 * sets the title and hides the left axis line, then lets Prepare_Week_Bar_Series build the bars.
 * The week QF chart reuses that helper after setting its own axes. Draw adds the points only when
 * some row is chosen.
 */
#include "week_chart.h"

#include "chart_rows.h"

#include "data/week_view.h"

namespace telvo {

void Prepare_Week_Bar_Series(Chart &chart, const Model &model, const Row_Selections &rows) {
    const Week_Headers headers = Set_Week_Headers(model);
    const QStringList day_names(headers.Day_Names.begin(), headers.Day_Names.end());
    const bool any_chosen = Any_Row_Chosen(rows);
    // Only the series are cleared, so the title and axes a caller set before this call are kept.
    chart.Series.clear();
    for (int r = 1; r <= Rows_Per_View; ++r) {
        const Row_Selection &row = rows[r];
        Chart_Series series = Row_Bar_Series(r);
        Add_Label_Points(series, day_names);
        series.Title = Row_Series_Title(row.Period_Text, {row.Device_Text, row.Zone_Text});
        series.Listed_In_Legend = any_chosen;
        chart.Series.push_back(series);
    }
}

void Prepare_Week_Chart(Chart &chart, const Model &model, const Row_Selections &rows) {
    chart = Chart();
    chart.Title = QStringList{model.Graph_Titles.Week};
    chart.Left_Axis.Line_Visible = false;
    Prepare_Week_Bar_Series(chart, model, rows);
}

void Draw_Week_Chart(Chart &chart, const Model &model, const Row_Selections &rows,
                     const View_Completeness &completeness) {
    Prepare_Week_Chart(chart, model, rows);
    if (!Any_Row_Chosen(rows))
        return;
    for (int r = 1; r <= Rows_Per_View; ++r) {
        // A row without device text, or with a negative zone index, is drawn entirely as stubs
        // whatever totals it holds.
        const bool has_data = !rows[r].Device_Text.isEmpty() && rows[r].Zone_Index >= 0;
        for (int k = 1; k <= 7; ++k) {
            const std::int32_t total = model.Week_Results[r].Day[k].Total;
            const bool stub = !has_data || total == 0;
            // Day k is passed as the zero-based offset k - 1 with a span of one day.
            chart.Series_At(r).Add_Point(k, stub ? Week_Stub : total, Row_Colour(r),
                                         Days_Mark(completeness[r], k - 1, 1, stub));
        }
    }
}

void Clear_Week_Chart(Chart &chart) {
    chart.Clear_Points();
}

} // namespace telvo
