/*
 * Draws the quarter as thirteen weekly bars per row. Prepare resets the chart, hides both axis
 * lines and gives each row a bar series labelled "Wk 01" to "Wk 13". Draw calls Prepare, then adds
 * each row's week totals, but only when some row is chosen.
 */
#include "quarter_chart.h"

#include "chart_rows.h"

namespace telvo {

namespace {

constexpr int Weeks = 13;

QStringList Week_Labels() {
    QStringList labels;
    for (int j = 1; j <= Weeks; ++j)
        labels.append(QStringLiteral("Wk %1").arg(j, 2, 10, QLatin1Char('0')));
    return labels;
}

} // namespace

void Prepare_Quarter_Chart(Chart &chart, const Model &model, const Row_Selections &rows) {
    chart = Chart();
    chart.Title = QStringList{model.Graph_Titles.Quarter};
    chart.Left_Axis.Line_Visible = false;
    chart.Bottom_Axis.Line_Visible = false;
    const QStringList labels = Week_Labels();
    const bool any_chosen = Any_Row_Chosen(rows);
    for (int r = 1; r <= Rows_Per_View; ++r) {
        Chart_Series series = Row_Bar_Series(r);
        Add_Label_Points(series, labels);
        // Only the zone text goes into the title, whereas the week and month charts also pass the
        // device text.
        series.Title = Row_Series_Title(rows[r].Period_Text, {rows[r].Zone_Text});
        series.Listed_In_Legend = any_chosen;
        chart.Series.push_back(series);
    }
}

void Draw_Quarter_Chart(Chart &chart, const Model &model, const Row_Selections &rows,
                        const View_Completeness &completeness) {
    Prepare_Quarter_Chart(chart, model, rows);
    if (!Any_Row_Chosen(rows))
        return;
    for (int r = 1; r <= Rows_Per_View; ++r) {
        for (int j = 1; j <= Weeks; ++j) {
            const std::int32_t total = model.Quarter_Results[r].Week[j];
            // Week j covers seven days of the row's completeness starting at offset 7 * (j - 1),
            // so week 3 starts at offset 14. A zero total is drawn at Quarter_Stub height and
            // flagged as a stub.
            chart.Series_At(r).Add_Point(j, total != 0 ? total : Quarter_Stub, Row_Colour(r),
                                         Days_Mark(completeness[r], 7 * (j - 1), 7, total == 0));
        }
    }
}

void Clear_Quarter_Chart(Chart &chart) {
    chart.Clear_Points();
}

} // namespace telvo
