/*
 * Draws the week quality factor chart. It has the week bar series plus three line series, which
 * Draw fills at -100, 100 and 0 for x = 0..8 so they run past the bars at 1..7. Week_QF_Bar_Value
 * turns each factor into a bar height, and the stub value 6 tells Draw which bars to flag.
 */
#include "week_qf_chart.h"

#include "chart_rows.h"
#include "week_chart.h"

namespace telvo {

namespace {

const QColor Fuchsia(255, 0, 255);

Chart_Series Reference_Line(Qt::PenStyle style, const QColor &colour) {
    Chart_Series series;
    series.Kind = Series_Kind::Line;
    series.Listed_In_Legend = false;
    series.Pen_Style = style;
    series.Colour = colour;
    return series;
}

} // namespace

double Week_QF_Bar_Value(std::uint8_t qf) {
    // For example, qf 95 gives -50 and qf 110 gives 100. Any qf of 6 or less gives -940 or lower
    // and fails the -939 bound; qf 100 gives 0. Both cases become 6. Every other result is a
    // multiple of ten, so a 6 only ever means the stub.
    const int deviation = (static_cast<int>(qf) - 100) * 10;
    return deviation >= -939 && deviation != 0 ? deviation : 6;
}

void Prepare_Week_QF_Chart(Chart &chart, const Model &model, const Row_Selections &rows) {
    chart = Chart();
    chart.Title = QStringList{model.Graph_Titles.Week_QF};
    chart.Left_Axis.Automatic = false;
    chart.Left_Axis.Minimum = -150;
    chart.Left_Axis.Maximum = 150;
    chart.Left_Axis.Labels_Visible = false;
    chart.Left_Axis.Line_Visible = false;
    chart.Bottom_Axis.Line_Visible = false;
    Prepare_Week_Bar_Series(chart, model, rows);
    chart.Series.push_back(Reference_Line(Qt::DotLine, Fuchsia));
    chart.Series.push_back(Reference_Line(Qt::DotLine, Fuchsia));
    chart.Series.push_back(Reference_Line(Qt::SolidLine, Qt::black));
}

void Draw_Week_QF_Chart(Chart &chart, const Model &model, const Row_Selections &rows,
                        const View_Completeness &completeness) {
    Prepare_Week_QF_Chart(chart, model, rows);
    // The reference lines follow the bar series in the order Prepare pushed them: dotted at -100,
    // dotted at 100, solid at 0.
    const int lines = Rows_Per_View + 1;
    for (int x = 0; x <= 8; ++x) {
        chart.Series_At(lines).Add_Point(x, -100, Fuchsia);
        chart.Series_At(lines + 1).Add_Point(x, 100, Fuchsia);
        chart.Series_At(lines + 2).Add_Point(x, 0, Qt::black);
    }
    if (!Any_Row_Chosen(rows))
        return;
    for (int r = 1; r <= Rows_Per_View; ++r) {
        for (int k = 1; k <= 7; ++k) {
            const double bar = Week_QF_Bar_Value(model.Week_Results[r].Day[k].QF);
            chart.Series_At(r).Add_Point(k, bar, Row_Colour(r),
                                         Days_Mark(completeness[r], k - 1, 1, bar == Week_Stub));
        }
    }
}

void Clear_Week_QF_Chart(Chart &chart) {
    // The loop is bounded by the series count, so a chart with fewer series than rows is never
    // indexed past its end.
    for (int r = 1; r <= Rows_Per_View && r <= static_cast<int>(chart.Series.size()); ++r)
        chart.Series_At(r).Points.clear();
}

} // namespace telvo
