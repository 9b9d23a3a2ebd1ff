/*
 * Checks the chart code at three levels with QtTest. The first level is the axis arithmetic and
 * bar geometry of Chart_Geometry. The second is the series that the day, week, week QF, month and
 * quarter builders make from a Model and Row_Selections. The third is the pixels and files that
 * Draw_Chart, Chart_Image, Save_Chart_File and Chart_Widget produce. The helpers in the anonymous
 * namespace build English models and row selections, and read values, marks and labels out of a
 * series; Make_Samples fills one model with plausible data for all five views, which the renderer,
 * file and widget tests then draw.
 */
#include "charts/chart_geometry.h"
#include "charts/chart_image.h"
#include "charts/chart_legend.h"
#include "charts/chart_painter.h"
#include "charts/chart_rows.h"
#include "charts/chart_style.h"
#include "charts/day_chart.h"
#include "charts/month_chart.h"
#include "charts/quarter_chart.h"
#include "charts/week_chart.h"
#include "charts/week_qf_chart.h"
#include "views/chart_widget.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace telvo;

namespace {

// The tests pass zone -1 with an empty text for a row without a zone, and an empty period for a
// row without a period.
Row_Selection Row(const QString &period, const QString &device, int zone, const QString &zone_text) {
    return Row_Selection{period, device, zone, zone_text};
}

// Sets only the weekday names and the settings the builders read: shown hours 8 to 22, which are
// half-hour slots 16 to 44, and Monday as the first day of the week. Every other text and result
// keeps its Model default, so each test fills in the results it needs.
Model English_Model() {
    Model model;
    Language_Texts &t = model.Texts;
    t.Lang_Monday = QStringLiteral("Monday");
    t.Lang_Tuesday = QStringLiteral("Tuesday");
    t.Lang_Wednesday = QStringLiteral("Wednesday");
    t.Lang_Thursday = QStringLiteral("Thursday");
    t.Lang_Friday = QStringLiteral("Friday");
    t.Lang_Saturday = QStringLiteral("Saturday");
    t.Lang_Sunday = QStringLiteral("Sunday");
    model.From_Hour = 8;
    model.To_Hour = 22;
    model.Monday_Is_Day_One = true;
    return model;
}

// Y values of the data points in their order; points that carry a Label text are skipped, so
// comparisons see only plotted values.
std::vector<double> Ys(const Chart_Series &series) {
    std::vector<double> ys;
    for (const Chart_Point &point : series.Points) {
        if (!point.Label)
            ys.push_back(point.Y);
    }
    return ys;
}

// Same filter and order as Ys, so index i of both lists refers to the same point.
std::vector<Point_Mark> Marks(const Chart_Series &series) {
    std::vector<Point_Mark> marks;
    for (const Chart_Point &point : series.Points) {
        if (!point.Label)
            marks.push_back(point.Mark);
    }
    return marks;
}

// Row 1 collected from First with the given statuses.
View_Completeness Row_1_Days(QDate first, const QList<Day_Status> &days) {
    View_Completeness completeness;
    completeness[1].Collected = true;
    completeness[1].First = first;
    completeness[1].Days = days;
    return completeness;
}

// The counterpart of Ys: only the texts of label points, such as the seven weekday names of a week
// series.
QStringList Labels(const Chart_Series &series) {
    QStringList labels;
    for (const Chart_Point &point : series.Points) {
        if (point.Label)
            labels.append(*point.Label);
    }
    return labels;
}

// Five week rows: 1 and 3 complete, 2 without a zone, 4 without a week, 5 empty.
Row_Selections Week_Rows() {
    Row_Selections rows;
    rows[1] =
        Row(QStringLiteral("Week 10, 2024"), QStringLiteral("Shop"), 0, QStringLiteral("Totals in Shop"));
    rows[2] = Row(QStringLiteral("Week 11, 2024"), QStringLiteral("Shop"), -1, QString());
    rows[3] = Row(QStringLiteral("Week 10, 2023"), QStringLiteral("Mall"), 2, QStringLiteral("Entrance"));
    // Row 4 keeps a device and zone but no period; the week chart still draws its totals yet
    // titles it " ".
    rows[4] = Row(QString(), QStringLiteral("Mall"), 1, QStringLiteral("Exit"));
    return rows;
}

// Realistic charts of every view, for the renderer tests and the sample pictures.
struct Sample_Charts {
    // One Chart per view, each filled by the matching Draw or Fill function in Make_Samples.
    Chart Day, Week, Week_QF, Month, Quarter;
};

// Gives row r the caption period(r), the r-th device, and zone r - 1 for rows 2 and 4 (zone 0
// otherwise), so every row of a sample chart is selected. The lists are indexed with r - 1 and
// hold five entries, so Rows_Per_View must not exceed 5.
Row_Selections Sample_Rows(const std::function<QString(int)> &period) {
    const QStringList devices = {QStringLiteral("Shop Amsterdam Centre"), QStringLiteral("Shop Utrecht"),
                                 QStringLiteral("Mall Rotterdam"), QStringLiteral("Outlet Eindhoven"),
                                 QStringLiteral("Shop Haarlem")};
    const QStringList zones = {QStringLiteral("Totals in"), QStringLiteral("Entrance North"),
                               QStringLiteral("Totals in"), QStringLiteral("Car park"),
                               QStringLiteral("Totals in")};
    Row_Selections rows;
    for (int r = 1; r <= Rows_Per_View; ++r)
        rows[r] = Row(period(r), devices[r - 1], r == 2 || r == 4 ? r - 1 : 0, zones[r - 1]);
    return rows;
}

// Writes the results of every view into one shared Model, each just before its draw call. The week
// and week QF charts are built from the same week_rows and Week_Results.
Sample_Charts Make_Samples() {
    Model model = English_Model();
    model.Graph_Titles = {QStringLiteral("Visitors inside"),
                          QStringLiteral("Visitors per half hour"),
                          QStringLiteral("Visitors per day"),
                          QStringLiteral("Quality factor per day"),
                          QStringLiteral("Visitors per day of the month"),
                          QStringLiteral("Visitors per week of the quarter")};
    // Tab 1 selects the running inside count for the day sample, the curve that day_values calls
    // intensity.
    model.Enable_Day_Tab1 = true;
    Sample_Charts charts;

    const Row_Selections day_rows =
        Sample_Rows([](int r) { return QStringLiteral("%1-03-2024").arg(9 + r); });
    for (int r = 1; r <= Rows_Per_View; ++r) {
        Day_Result &day = model.Day_Results[r];
        // Slots 16 to 44 are 8:00 to 22:00. For row 1 at slot 20, peak is 5, so In = 4 + 30 + 20 %
        // 9 = 36. From slot 28 peak becomes 41 - s and turns negative near the end, where std::max
        // clamps In at 0.
        for (int s = 16; s <= 44; ++s) {
            const int peak = s < 28 ? s - 15 : 41 - s;
            day.In[s] = static_cast<std::uint16_t>(std::max(0, 4 * r + 6 * peak + (s * r) % 9));
            // Out repeats In from three slots earlier, so visitors leave an hour and a half after
            // they come and the intensity curve rises and falls instead of growing all day; before
            // slot 19 nobody leaves.
            day.Out[s] = s >= 19 ? day.In[s - 3] : 0;
        }
    }
    Fill_Day_Chart(charts.Day, model, day_rows);

    const Row_Selections week_rows =
        Sample_Rows([](int r) { return QStringLiteral("Week %1, 2024").arg(9 + r); });
    // Quality factors per row and weekday. Row 2 starts with 0 and row 4 has a 6, both values that
    // Week_QF_Bar_Value turns into the stub. The others lie around 100, on both sides of the
    // reference lines.
    const int qf[5][7] = {{98, 101, 100, 94, 112, 120, 97},
                          {0, 104, 96, 91, 99, 108, 103},
                          {102, 100, 105, 88, 93, 115, 110},
                          {95, 97, 99, 6, 101, 84, 100},
                          {100, 100, 103, 107, 89, 92, 106}};
    for (int r = 1; r <= Rows_Per_View; ++r) {
        for (int k = 1; k <= 7; ++k) {
            // Row 2's third day gets a zero total and so shows Week_Stub. Otherwise, for example,
            // r = 1 and k = 2 give 700 + 230 + 150 * 2 * 2 = 1530, while every day with k % 3 == 0
            // stays at 700 + 230 * r.
            model.Week_Results[r].Day[k].Total = k == 3 && r == 2 ? 0 : 700 + 230 * r + 150 * k * (k % 3);
            model.Week_Results[r].Day[k].QF = static_cast<std::uint8_t>(qf[r - 1][k - 1]);
        }
    }
    Draw_Week_Chart(charts.Week, model, week_rows);
    Draw_Week_QF_Chart(charts.Week_QF, model, week_rows);

    Row_Selections month_rows =
        Sample_Rows([](int r) { return r == 5 ? QString() : QStringLiteral("Month %1, 2024").arg(r); });
    for (int r = 1; r <= Rows_Per_View; ++r) {
        Month_Result &month = model.Month_Results[r];
        // Rows 2 and 4 have 29 and 30 days, so the series differ in length. Days 7, 14, 21 and 28
        // are zero, the drop to the axis that month_chart checks.
        month.Days_In_Month = static_cast<std::uint8_t>(r == 2 ? 29 : r == 4 ? 30 : 31);
        for (int d = 1; d <= month.Days_In_Month; ++d)
            month.Day[d] = d % 7 == 0 ? 0 : 300 + 90 * r + 160 * ((d + r) % 7) + 13 * d;
    }
    Draw_Month_Chart(charts.Month, model, month_rows);

    const Row_Selections quarter_rows =
        Sample_Rows([](int r) { return QStringLiteral("Period %1, 2024").arg(r == 5 ? 1 : r); });
    for (int r = 1; r <= Rows_Per_View; ++r) {
        for (int w = 1; w <= 13; ++w)
            model.Quarter_Results[r].Week[w] = r == 4 && w == 13 ? 0 : 4200 + 600 * r + 350 * ((w * r) % 5);
    }
    Draw_Quarter_Chart(charts.Quarter, model, quarter_rows);
    return charts;
}

// Maps a Sample_Names entry to its chart; any other name falls through to the quarter chart.
const Chart &Sample(const Sample_Charts &charts, const QString &name) {
    if (name == QLatin1String("day"))
        return charts.Day;
    if (name == QLatin1String("week"))
        return charts.Week;
    if (name == QLatin1String("weekqf"))
        return charts.Week_QF;
    if (name == QLatin1String("month"))
        return charts.Month;
    return charts.Quarter;
}

// Parameterises renderer_stays_inside_target, so each entry must match a string that Sample
// compares.
const QStringList Sample_Names = {QStringLiteral("day"), QStringLiteral("week"), QStringLiteral("weekqf"),
                                  QStringLiteral("month"), QStringLiteral("quarter")};

} // namespace

// QtTest runs every private slot as a test; a slot named x_data supplies the table rows that slot
// x reads with QFETCH.
class Test_Charts : public QObject {
    Q_OBJECT

private slots:
    void nice_step_data();
    void nice_step();
    void automatic_scale_data();
    void automatic_scale();
    void fixed_scale_ticks();
    void pixel_mapping();
    void bar_slots_data();
    void bar_slots();
    void bar_heights_data();
    void bar_heights();
    void chart_extent();
    void legend_lists_active_marked_series();

    void day_points_data();
    void day_points();
    void day_values_data();
    void day_values();
    void day_titles_and_hidden_rows();
    void week_chart();
    void week_labels_follow_week_start();
    void week_qf_bar_value_data();
    void week_qf_bar_value();
    void week_qf_chart();
    void month_legend_rule_data();
    void month_legend_rule();
    void month_chart();
    void quarter_chart();
    void days_without_data_marked();
    void unchosen_rows_draw_nothing_data();
    void unchosen_rows_draw_nothing();

    void renderer_stays_inside_target_data();
    void renderer_stays_inside_target();
    void bitmap_saved();
    void bitmap_failure_reported();
    void picture_format_of_name_data();
    void picture_format_of_name();
    void png_and_svg_saved();
    void widget_paints_and_reports_double_click();
};

// The expected steps are the span per interval rounded up to 1, 2 or 5 times a power of ten, never
// below 1. For example, 41 / 10 = 4.1 gives 5 and 2345 / 5 = 469 gives 500, while 0 intervals are
// taken as one, so 300 gives 500.
void Test_Charts::nice_step_data() {
    QTest::addColumn<double>("span");
    QTest::addColumn<int>("intervals");
    QTest::addColumn<double>("step");
    QTest::newRow("small counts never step below 1") << 3.0 << 10 << 1.0;
    QTest::newRow("exact fit") << 10.0 << 10 << 1.0;
    QTest::newRow("just over one") << 11.0 << 10 << 2.0;
    QTest::newRow("two") << 18.0 << 10 << 2.0;
    QTest::newRow("five") << 41.0 << 10 << 5.0;
    QTest::newRow("ten") << 51.0 << 10 << 10.0;
    QTest::newRow("thousands") << 2345.0 << 5 << 500.0;
    QTest::newRow("zero intervals count as one") << 300.0 << 0 << 500.0;
}

void Test_Charts::nice_step() {
    QFETCH(double, span);
    QFETCH(int, intervals);
    QFETCH(double, step);
    QCOMPARE(Nice_Step(span, intervals), step);
}

// The expected scales use the Nice_Step of span and intervals and round the ends outward to whole
// steps. For example, 873 / 6 = 145.5 gives step 200 and a top of 1000, and -37 to 112 spans 149,
// 149 / 8 = 18.6 gives 20, so the axis runs from -40 to 120. A zero span becomes 0 to 1 with step
// 1, and reversed ends are sorted first.
void Test_Charts::automatic_scale_data() {
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<int>("intervals");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("step");
    QTest::newRow("counts from zero") << 0.0 << 873.0 << 6 << 0.0 << 1000.0 << 200.0;
    QTest::newRow("negative intensity") << -37.0 << 112.0 << 8 << -40.0 << 120.0 << 20.0;
    QTest::newRow("already on steps") << 0.0 << 200.0 << 4 << 0.0 << 200.0 << 50.0;
    QTest::newRow("all zero") << 0.0 << 0.0 << 5 << 0.0 << 1.0 << 1.0;
    QTest::newRow("swapped ends") << 50.0 << -50.0 << 4 << -50.0 << 50.0 << 50.0;
}

void Test_Charts::automatic_scale() {
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(int, intervals);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, step);
    // The extra parentheses keep the commas of the braced initialiser from splitting the macro's
    // arguments.
    QCOMPARE(Automatic_Scale(low, high, intervals), (Axis_Scale{minimum, maximum, step}));
}

void Test_Charts::fixed_scale_ticks() {
    // The week QF axis: 300 over 6 intervals gives a step of 50, and both ends already lie on
    // steps.
    const Axis_Scale qf = Fixed_Scale(-150, 150, 6);
    QCOMPARE(qf.Minimum, -150.0);
    QCOMPARE(qf.Maximum, 150.0);
    QCOMPARE(qf.Ticks(), (std::vector<double>{-150, -100, -50, 0, 50, 100, 150}));
    // Ticks fall on whole steps inside the range, not on its ends.
    QCOMPARE(Fixed_Scale(1, 31, 6).Ticks(), (std::vector<double>{5, 10, 15, 20, 25, 30}));
    // A range of zero width still gets step 1 and is expected to tick 8 and 9.
    QCOMPARE(Fixed_Scale(8, 8, 4).Ticks(), (std::vector<double>{8, 9}));
}

void Test_Charts::pixel_mapping() {
    // X maps 0..10 onto pixels 10..210, 20 pixels per unit, so 2.5 lands at 10 + 50 = 60. Y runs
    // upward, one pixel per unit: -50 is the plot bottom at 20 + 100 = 120 and 50 its top. 100
    // lies above the plot at -30, so Pixel_Y does not clamp.
    Chart_Geometry geometry;
    geometry.Plot = QRectF(10, 20, 200, 100);
    geometry.X = Axis_Scale{0, 10, 1};
    geometry.Y = Axis_Scale{-50, 50, 10};
    QCOMPARE(geometry.Pixel_X(0), 10.0);
    QCOMPARE(geometry.Pixel_X(10), 210.0);
    QCOMPARE(geometry.Pixel_X(2.5), 60.0);
    QCOMPARE(geometry.Pixel_Y(-50), 120.0);
    QCOMPARE(geometry.Pixel_Y(50), 20.0);
    QCOMPARE(geometry.Pixel_Y(0), 70.0);
    QCOMPARE(geometry.Pixel_Y(100), -30.0);
}

void Test_Charts::bar_slots_data() {
    // 100 pixels per X unit: a group of 80 pixels, five bars of 16 pixels around x = 5 (pixel 500).
    QTest::addColumn<double>("offset");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    // The offset is a percent of the 80-pixel group: -40 % moves the bar centre 32 pixels left of
    // 500, giving 460 to 476. Each row adds 20 %, which is 16 pixels, so the five bars touch
    // without overlap.
    QTest::newRow("row 1") << -40.0 << 100.0 << 460.0 << 476.0;
    QTest::newRow("row 2") << -20.0 << 100.0 << 476.0 << 492.0;
    QTest::newRow("row 3") << 0.0 << 100.0 << 492.0 << 508.0;
    QTest::newRow("row 4") << 20.0 << 100.0 << 508.0 << 524.0;
    QTest::newRow("row 5") << 40.0 << 100.0 << 524.0 << 540.0;
    // Width is a percent of the 16-pixel bar: 50 % leaves 8 pixels, still centred on 500.
    QTest::newRow("half width") << 0.0 << 50.0 << 496.0 << 504.0;
}

void Test_Charts::bar_slots() {
    QFETCH(double, offset);
    QFETCH(double, width);
    QFETCH(double, left);
    QFETCH(double, right);
    Chart_Geometry geometry;
    geometry.Plot = QRectF(0, 0, 1000, 100);
    geometry.X = Axis_Scale{0, 10, 1};
    geometry.Y = Axis_Scale{0, 100, 10};
    // Five bar series share each X slot, one fifth of the group each.
    geometry.Bar_Series = 5;
    const QRectF bar = geometry.Bar_Rect(5, 50, offset, width);
    QCOMPARE(bar.left(), left);
    QCOMPARE(bar.right(), right);
    // Value 50 on the 0..100 axis is halfway up the 100-pixel plot, and the bar reaches down to
    // value 0 at the plot bottom.
    QCOMPARE(bar.top(), 50.0);
    QCOMPARE(bar.bottom(), 100.0);
}

void Test_Charts::bar_heights_data() {
    // Plot 0..300 pixels high for the fixed week QF axis -150..150: the zero line is at pixel 150.
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("bottom");
    QTest::newRow("up from zero") << 100.0 << 50.0 << 150.0;
    QTest::newRow("down from zero") << -100.0 << 150.0 << 250.0;
    // Bars are cut at the plot edge: 200 would otherwise reach pixel -50.
    QTest::newRow("beyond the top is cut at the plot") << 200.0 << 0.0 << 150.0;
    QTest::newRow("far below is cut at the plot") << -930.0 << 150.0 << 300.0;
    // 0.2 is a fifth of a pixel; a nonzero value is widened to one pixel so that it still shows.
    QTest::newRow("a tiny value keeps one pixel") << 0.2 << 149.0 << 150.0;
    QTest::newRow("zero has no height") << 0.0 << 150.0 << 150.0;
}

void Test_Charts::bar_heights() {
    QFETCH(double, value);
    QFETCH(double, top);
    QFETCH(double, bottom);
    Chart_Geometry geometry;
    geometry.Plot = QRectF(0, 0, 100, 300);
    geometry.X = Axis_Scale{0, 2, 1};
    geometry.Y = Axis_Scale{-150, 150, 50};
    const QRectF bar = geometry.Bar_Rect(1, value, 0, 100);
    // Rows whose top equals their bottom expect only an empty rectangle; its edges are not
    // compared.
    if (top == bottom) {
        QVERIFY(bar.isEmpty());
        return;
    }
    QCOMPARE(bar.top(), top);
    QCOMPARE(bar.bottom(), bottom);
}

void Test_Charts::chart_extent() {
    Chart chart;
    Chart_Series bars = Row_Bar_Series(1);
    // Label points must not widen the Y range, as the checks below show.
    Add_Label_Points(bars, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    bars.Add_Point(1, 40, Qt::blue);
    bars.Add_Point(3, 70, Qt::blue);
    chart.Series.push_back(bars);
    // A second, inactive bar series far outside the data: it is left out of the extent but still
    // counts toward Bar_Series, which is 2.
    Chart_Series hidden = Row_Bar_Series(2);
    hidden.Active = false;
    hidden.Add_Point(9, 5000, Qt::blue);
    chart.Series.push_back(hidden);

    const Data_Extent extent = Chart_Extent(chart);
    QCOMPARE(extent.X_Min, 0.5); // bars widen X by half a slot
    QCOMPARE(extent.X_Max, 3.5);
    QCOMPARE(extent.Y_Min, 0.0); // counts start at zero; label points and hidden series do not count
    QCOMPARE(extent.Y_Max, 70.0);
    QCOMPARE(extent.Slot, 1.0);
    QCOMPARE(extent.Bar_Series, 2);

    // Line series get neither the half-slot padding nor the zero floor, so their extent is exactly
    // their points, negative Y included.
    Chart lines;
    lines.Series.push_back(Row_Line_Series(1, 1));
    lines.Series_At(1).Add_Point(8, 120, Qt::blue);
    lines.Series_At(1).Add_Point(8.5, -30, Qt::blue);
    const Data_Extent line_extent = Chart_Extent(lines);
    QCOMPARE(line_extent.X_Min, 8.0);
    QCOMPARE(line_extent.X_Max, 8.5);
    QCOMPARE(line_extent.Y_Min, -30.0);
    QCOMPARE(line_extent.Y_Max, 120.0);
}

// Five line series with long titles. Row 2 inactive and row 4 unlisted leave three entries: rows
// 1, 3 and 5.
void Test_Charts::legend_lists_active_marked_series() {
    Chart chart;
    for (int r = 1; r <= 5; ++r) {
        chart.Series.push_back(Row_Line_Series(r, 1));
        chart.Series_At(r).Title = QStringLiteral("Row %1 with a rather long title").arg(r);
    }
    chart.Series_At(2).Active = false;
    chart.Series_At(4).Listed_In_Legend = false;
    // The chart style's text font, so the layout measures titles as the renderer draws them.
    const QFont font = chart_style::Font(chart_style::Text_Pixels);

    // At 2000 pixels all three entries fit on one line, so their squares share a top; the last
    // argument is the line limit.
    const Legend_Layout wide = Layout_Legend(chart, font, 2000, 3);
    QCOMPARE(wide.Entries.size(), 3u);
    QCOMPARE(wide.Entries[0].Colour, Row_Colour(1));
    QCOMPARE(wide.Entries[1].Colour, Row_Colour(3));
    QCOMPARE(wide.Entries[2].Colour, Line_Row_Colour(5));
    QCOMPARE(wide.Entries[1].Text, QStringLiteral("Row 3 with a rather long title"));
    QCOMPARE(wide.Entries[0].Square.top(), wide.Entries[2].Square.top());

    // Too narrow for two on a line: one line per entry, and only as many lines as allowed.
    const Legend_Layout narrow = Layout_Legend(chart, font, 250, 2);
    QCOMPARE(narrow.Entries.size(), 2u);
    QVERIFY(narrow.Entries[1].Square.top() > narrow.Entries[0].Square.bottom());
    for (const Legend_Entry &entry : narrow.Entries) {
        QVERIFY(entry.Square.left() >= 0);
        // Half a pixel of slack allows for fractional text widths.
        QVERIFY(entry.Text_Box.right() <= 250.5);
    }
}

// From and To are whole hours shown in half-hour slots, with X in hours. So 8 to 22 covers slots
// 16 to 44, which is 29 points, and 23 to 30 is cut at slot 48 (24:00), leaving slots 46, 47 and
// 48. A start after the end gives no points.
void Test_Charts::day_points_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("first_x");
    QTest::addColumn<double>("last_x");
    QTest::newRow("8 to 22") << 8 << 22 << 29 << 8.0 << 22.0;
    QTest::newRow("whole day") << 0 << 24 << 49 << 0.0 << 24.0;
    QTest::newRow("one hour") << 12 << 12 << 1 << 12.0 << 12.0;
    QTest::newRow("to beyond the day stops at slot 48") << 23 << 30 << 3 << 23.0 << 24.0;
    QTest::newRow("22 to 8 draws nothing") << 22 << 8 << 0 << 0.0 << 0.0;
}

void Test_Charts::day_points() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, count);
    QFETCH(double, first_x);
    QFETCH(double, last_x);
    Model model = English_Model();
    model.From_Hour = static_cast<std::uint16_t>(from);
    model.To_Hour = static_cast<std::uint16_t>(to);
    Row_Selections rows;
    // Only row 1 is selected and the day results keep their defaults, so the point count and X
    // range depend on the hours alone.
    rows[1] = Row(QStringLiteral("10-03-2024"), QStringLiteral("Shop"), 0, QStringLiteral("Totals in"));

    Chart chart;
    Fill_Day_Chart(chart, model, rows);
    const Chart_Series &series = chart.Series_At(1);
    QVERIFY(series.Active);
    QCOMPARE(static_cast<int>(series.Points.size()), count);
    if (count > 0) {
        QCOMPARE(series.Points.front().X, first_x);
        QCOMPARE(series.Points.back().X, last_x);
        QCOMPARE(series.Points.front().Colour, Row_Colour(1));
        QVERIFY(!series.Points.front().Label);
    }
}

void Test_Charts::day_values_data() {
    // Slots 16 and 17 hold In 10, 5 and Out 2, 9; slot 1 holds In 7, Out 3.
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("intensity");
    QTest::addColumn<std::vector<double>>("first_values");
    // Intensity sums In minus Out per slot from the first shown slot: 10 - 2 = 8, then 8 + 5 - 9 =
    // 4, then 4 again at the empty slot 18.
    QTest::newRow("intensity is the running sum from the first shown slot")
        << 8 << true << std::vector<double>{8, 4, 4};
    QTest::newRow("half-hourly shows In") << 8 << false << std::vector<double>{10, 5, 0};
    // From midnight the first point is 0 and the sum then takes slot 1: 7 - 3 = 4.
    QTest::newRow("intensity from midnight: no slot 0") << 0 << true << std::vector<double>{0, 4, 4};
    QTest::newRow("half-hourly from midnight: no slot 0") << 0 << false << std::vector<double>{0, 7, 0};
}

void Test_Charts::day_values() {
    QFETCH(int, from);
    QFETCH(bool, intensity);
    QFETCH(std::vector<double>, first_values);
    Model model = English_Model();
    model.From_Hour = static_cast<std::uint16_t>(from);
    // Both tabs are set together, so exactly one day curve is chosen.
    model.Enable_Day_Tab1 = intensity;
    model.Enable_Day_Tab2 = !intensity;
    // Row 3 rather than row 1 shows that each row reads its own Day_Results entry.
    Day_Result &result = model.Day_Results[3];
    result.In[16] = 10;
    result.Out[16] = 2;
    result.In[17] = 5;
    result.Out[17] = 9;
    result.In[1] = 7;
    result.Out[1] = 3;
    Row_Selections rows;
    rows[3] = Row(QStringLiteral("10-03-2024"), QStringLiteral("Shop"), 0, QStringLiteral("Totals in"));

    Chart chart;
    Fill_Day_Chart(chart, model, rows);
    const std::vector<double> ys = Ys(chart.Series_At(3));
    QCOMPARE(std::vector<double>(ys.begin(), ys.begin() + 3), first_values);
}

void Test_Charts::day_titles_and_hidden_rows() {
    Model model = English_Model();
    model.Graph_Titles.Day_Tab1 = QStringLiteral("Inside");
    model.Graph_Titles.Day_Tab2 = QStringLiteral("Per half hour");
    model.Enable_Day_Tab2 = true;
    Row_Selections rows;
    rows[1] = Row(QStringLiteral("10-03-2024"), QStringLiteral("Shop"), 0, QStringLiteral("Totals in"));
    rows[2] = Row(QStringLiteral("10-03-2024"), QStringLiteral("Shop"), -1, QString()); // no zone
    // Row 3's period starts with a space: the row is still drawn, but its legend title is the
    // blank " ". Row 4 is never set.
    rows[3] = Row(QStringLiteral(" 10-03-2024"), QStringLiteral("Shop"), 1, QStringLiteral("Door"));
    rows[5] = Row(QString(), QStringLiteral("Shop"), 1, QStringLiteral("Door")); // no date

    Chart chart;
    Fill_Day_Chart(chart, model, rows);
    // With Tab2 enabled, the chart takes Day_Tab2 as its title and also stores it in
    // model.Day_Chart_Title.
    QCOMPARE(model.Day_Chart_Title, QStringLiteral("Per half hour"));
    QCOMPARE(chart.Title, QStringList{QStringLiteral("Per half hour")});
    QCOMPARE(chart.Series.size(), 5u);
    QCOMPARE(chart.Series_At(1).Title, QStringLiteral("10-03-2024, Shop, Totals in"));
    QCOMPARE(chart.Series_At(3).Title, QStringLiteral(" "));
    QCOMPARE(chart.Series_At(5).Title, QStringLiteral(" "));
    // Rows 2 (no zone), 4 (unset) and 5 (no date) are inactive and hold no points; every day
    // series is a line.
    const std::vector<bool> active = {true, false, true, false, false};
    for (int r = 1; r <= 5; ++r) {
        QCOMPARE(chart.Series_At(r).Active, active[r - 1]);
        QCOMPARE(chart.Series_At(r).Points.empty(), !active[r - 1]);
        QCOMPARE(chart.Series_At(r).Kind, Series_Kind::Line);
    }
    // Row 5's day line uses the colour (128, 0, 0), the same as its month line in month_chart.
    QCOMPARE(chart.Series_At(5).Colour, QColor(128, 0, 0));

    model.Enable_Day_Tab1 = true;
    model.Enable_Day_Tab2 = false;
    // Prepare_Day_Chart re-reads the tab choice into Day_Chart_Title and turns every series on
    // again, even row 2, which has no zone.
    Prepare_Day_Chart(chart, model, rows);
    QCOMPARE(model.Day_Chart_Title, QStringLiteral("Inside"));
    QVERIFY(chart.Series_At(2).Active); // Prepare shows every series again
    Fill_Day_Chart(chart, model, rows);
    // Clearing drops the points but keeps the series titles.
    Clear_Day_Chart(chart);
    for (const Chart_Series &series : chart.Series)
        QVERIFY(series.Points.empty());
    QCOMPARE(chart.Series_At(1).Title, QStringLiteral("10-03-2024, Shop, Totals in"));
}

void Test_Charts::week_chart() {
    Model model = English_Model();
    model.Graph_Titles.Week = QStringLiteral("Visitors per day");
    for (int r = 1; r <= 5; ++r) {
        for (int k = 1; k <= 7; ++k)
            model.Week_Results[r].Day[k].Total = 100 * r + k;
    }
    // A zero total is expected as Week_Stub, not 0.
    model.Week_Results[1].Day[3].Total = 0;
    const Row_Selections rows = Week_Rows();

    Chart chart;
    Draw_Week_Chart(chart, model, rows);
    QCOMPARE(chart.Title, QStringList{QStringLiteral("Visitors per day")});
    QVERIFY(!chart.Left_Axis.Line_Visible);
    QCOMPARE(chart.Series.size(), 5u);
    QCOMPARE(Ys(chart.Series_At(1)), (std::vector<double>{101, 102, Week_Stub, 104, 105, 106, 107}));
    // Row 2 has no zone and row 5 nothing: stubs. Row 4 has device and zone but no week: its totals.
    QCOMPARE(Ys(chart.Series_At(2)), std::vector<double>(7, Week_Stub));
    QCOMPARE(Ys(chart.Series_At(4)), (std::vector<double>{401, 402, 403, 404, 405, 406, 407}));
    QCOMPARE(Ys(chart.Series_At(5)), std::vector<double>(7, Week_Stub));
    QCOMPARE(chart.Series_At(1).Title, QStringLiteral("Week 10, 2024, Shop, Totals in Shop"));
    QCOMPARE(chart.Series_At(4).Title, QStringLiteral(" "));
    for (int r = 1; r <= 5; ++r) {
        const Chart_Series &series = chart.Series_At(r);
        QVERIFY(series.Active);
        QCOMPARE(series.Kind, Series_Kind::Bar);
        QCOMPARE(series.Colour, Row_Colour(r));
        // The offsets -40, -20, 0, 20 and 40 are the five bar slots checked in bar_slots.
        QCOMPARE(series.Bar_Offset_Percent, -40.0 + 20 * (r - 1));
        QCOMPARE(series.Points.back().Colour, Row_Colour(r));
    }
    // A series mixes label points and bars: the third point of row 3 is the label of day 3, at x 3
    // and y 2 in black.
    const Chart_Point &label = chart.Series_At(3).Points[2];
    QCOMPARE(label.X, 3.0);
    QCOMPARE(label.Y, 2.0);
    QCOMPARE(label.Colour, QColor(Qt::black));

    // Clearing keeps the titles that Prepare made.
    Clear_Week_Chart(chart);
    QVERIFY(chart.Series_At(1).Points.empty());
    QCOMPARE(chart.Series_At(1).Title, QStringLiteral("Week 10, 2024, Shop, Totals in Shop"));
}

void Test_Charts::week_labels_follow_week_start() {
    Model model = English_Model();
    Chart chart;
    // Prepare alone adds the label points; English_Model starts the week on Monday.
    Prepare_Week_Chart(chart, model, Week_Rows());
    QCOMPARE(Labels(chart.Series_At(2)).first(), QStringLiteral("Monday"));
    model.Sunday_Is_Day_One = true;
    model.Monday_Is_Day_One = false;
    Prepare_Week_Chart(chart, model, Week_Rows());
    const QStringList expected = {QStringLiteral("Sunday"),   QStringLiteral("Monday"),
                                  QStringLiteral("Tuesday"),  QStringLiteral("Wednesday"),
                                  QStringLiteral("Thursday"), QStringLiteral("Friday"),
                                  QStringLiteral("Saturday")};
    QCOMPARE(Labels(chart.Series_At(2)), expected);
    // The week QF chart follows the same start day; here its labels are read from row 5.
    Prepare_Week_QF_Chart(chart, model, Week_Rows());
    QCOMPARE(Labels(chart.Series_At(5)), expected);

    // Label points stay labels even when the language has no texts.
    Model empty;
    Prepare_Week_Chart(chart, empty, Week_Rows());
    // Seven labels remain, and Prepare adds no bar values.
    QCOMPARE(Labels(chart.Series_At(1)).size(), 7);
    QVERIFY(Ys(chart.Series_At(1)).empty());
}

// The bar is ten times the factor's distance from 100: 90 gives -100, 115 gives 150, 255 gives
// 1550 and 7 gives -930. The values 0 to 6 and exactly 100 give the stub 6, so a day without a
// factor or a balanced day still gets a bar of height 6.
void Test_Charts::week_qf_bar_value_data() {
    QTest::addColumn<int>("qf");
    QTest::addColumn<double>("value");
    QTest::newRow("no factor") << 0 << 6.0;
    QTest::newRow("6 or less is a stub") << 6 << 6.0;
    QTest::newRow("7 goes far down") << 7 << -930.0;
    QTest::newRow("90 at the lower line") << 90 << -100.0;
    QTest::newRow("99") << 99 << -10.0;
    QTest::newRow("balanced is a stub") << 100 << 6.0;
    QTest::newRow("115 at the top of the axis") << 115 << 150.0;
    QTest::newRow("120 beyond the axis") << 120 << 200.0;
    QTest::newRow("255") << 255 << 1550.0;
}

void Test_Charts::week_qf_bar_value() {
    QFETCH(int, qf);
    QFETCH(double, value);
    QCOMPARE(Week_QF_Bar_Value(static_cast<std::uint8_t>(qf)), value);
}

void Test_Charts::week_qf_chart() {
    Model model = English_Model();
    model.Graph_Titles.Week_QF = QStringLiteral("QF");
    // Row 2 has no zone, yet the QF chart draws it: 100 becomes the stub 6 and 112 becomes (112 -
    // 100) * 10 = 120.
    model.Week_Results[2].Day[1].QF = 100;
    model.Week_Results[2].Day[2].QF = 112;
    const Row_Selections rows = Week_Rows();

    Chart chart;
    Draw_Week_QF_Chart(chart, model, rows);
    QCOMPARE(chart.Title, QStringList{QStringLiteral("QF")});
    // The left axis is fixed at -150 to 150 with its labels and line hidden; series 6 to 8 draw
    // the reference lines in their place.
    QVERIFY(!chart.Left_Axis.Automatic);
    QCOMPARE(chart.Left_Axis.Minimum, -150.0);
    QCOMPARE(chart.Left_Axis.Maximum, 150.0);
    QVERIFY(!chart.Left_Axis.Labels_Visible);
    QVERIFY(!chart.Left_Axis.Line_Visible);
    QVERIFY(!chart.Bottom_Axis.Line_Visible);
    QCOMPARE(chart.Series.size(), 8u);
    // Rows are drawn whether collected or not.
    QCOMPARE(Ys(chart.Series_At(2)), (std::vector<double>{6, 120, 6, 6, 6, 6, 6}));
    QCOMPARE(Ys(chart.Series_At(5)), std::vector<double>(7, 6));
    // Row 2's title keeps the separator before its empty zone text.
    QCOMPARE(chart.Series_At(2).Title, QStringLiteral("Week 11, 2024, Shop, "));

    // The levels -100, 100 and 0 are the factors 90, 110 and 100 under the times-ten mapping. The
    // outer two are dotted in (255, 0, 255) and the zero line is solid black.
    const std::vector<double> levels = {-100, 100, 0};
    const std::vector<QColor> colours = {QColor(255, 0, 255), QColor(255, 0, 255), QColor(Qt::black)};
    const std::vector<Qt::PenStyle> styles = {Qt::DotLine, Qt::DotLine, Qt::SolidLine};
    for (int i = 0; i < 3; ++i) {
        const Chart_Series &line = chart.Series_At(6 + i);
        QCOMPARE(line.Kind, Series_Kind::Line);
        QVERIFY(!line.Listed_In_Legend);
        QCOMPARE(line.Pen_Style, styles[static_cast<std::size_t>(i)]);
        // Nine points from x 0 to 8 run the line across the whole axis, past days 1 and 7.
        QCOMPARE(line.Points.size(), 9u);
        QCOMPARE(line.Points.front().X, 0.0);
        QCOMPARE(line.Points.back().X, 8.0);
        QCOMPARE(Ys(line), std::vector<double>(9, levels[static_cast<std::size_t>(i)]));
        QCOMPARE(line.Points.front().Colour, colours[static_cast<std::size_t>(i)]);
    }

    // Clearing empties the five rows but leaves the reference lines, which do not depend on row
    // data.
    Clear_Week_QF_Chart(chart);
    for (int r = 1; r <= 5; ++r)
        QVERIFY(chart.Series_At(r).Points.empty());
    QCOMPARE(chart.Series_At(6).Points.size(), 9u);
}

void Test_Charts::month_legend_rule_data() {
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QList<bool>>("listed");
    const QString month = QStringLiteral("Month 3, 2001");
    // Same device and zone in every row, so only the captions decide. When rows 1 and 3 show the
    // same month, row 1 is left out of the legend; rows 1 and 2 with the same month keep both, and
    // so does row 2 alone.
    QTest::newRow("rows 1 and 3: row 1 not listed")
        << QStringList{month, QString(), month, QString(), QString()}
        << QList<bool>{false, true, true, true, true};
    QTest::newRow("rows 1 and 2: both listed") << QStringList{month, month, QString(), QString(), QString()}
                                               << QList<bool>{true, true, true, true, true};
    QTest::newRow("row 2 alone lists row 1 too")
        << QStringList{QString(), month, QString(), QString(), QString()}
        << QList<bool>{true, true, true, true, true};
}

void Test_Charts::month_legend_rule() {
    QFETCH(QStringList, captions);
    QFETCH(QList<bool>, listed);
    Model model = English_Model();
    Row_Selections rows;
    for (int r = 1; r <= 5; ++r)
        rows[r] = Row(captions[r - 1], QStringLiteral("Shop"), 0, QStringLiteral("Totals in"));
    Chart chart;
    // Prepare alone sets Listed_In_Legend, before any data is drawn.
    Prepare_Month_Chart(chart, model, rows);
    for (int r = 1; r <= 5; ++r)
        QCOMPARE(chart.Series_At(r).Listed_In_Legend, listed[r - 1]);
}

void Test_Charts::month_chart() {
    Model model = English_Model();
    model.Graph_Titles.Month = QStringLiteral("Per day");
    Row_Selections rows;
    rows[1] = Row(QStringLiteral("Month 2, 2001"), QStringLiteral("Shop"), 0, QStringLiteral("Totals in"));
    rows[2] = Row(QStringLiteral("Month 2, 2004"), QStringLiteral("Shop"), 1, QStringLiteral("Door"));
    rows[3] = Row(QStringLiteral("Month 3, 2004"), QStringLiteral("Shop"), -1, QString()); // no zone
    rows[5] = Row(QStringLiteral("Month 1, 2004"), QStringLiteral("Shop"), 0, QStringLiteral("Totals in"));
    // Days_In_Month sets each row's point count: 28 for row 1 and 29 for row 2.
    model.Month_Results[1].Days_In_Month = 28;
    model.Month_Results[2].Days_In_Month = 29;
    model.Month_Results[5].Days_In_Month = 200; // never read past day 31
    for (int d = 1; d <= 31; ++d)
        model.Month_Results[1].Day[d] = d == 2 ? 0 : 10 * d;

    Chart chart;
    Draw_Month_Chart(chart, model, rows);
    QCOMPARE(chart.Title, QStringList{QStringLiteral("Per day")});
    const Chart_Series &first = chart.Series_At(1);
    QCOMPARE(first.Points.size(), 28u);
    QCOMPARE(first.Points[1].Y, 0.0); // a day without visitors touches the axis
    QCOMPARE(first.Points[27].X, 28.0);
    QCOMPARE(first.Points[27].Y, 280.0);
    QCOMPARE(first.Line_Width, 2.0);
    QCOMPARE(first.Title, QStringLiteral("Month 2, 2001, Shop, Totals in"));
    QCOMPARE(chart.Series_At(2).Points.size(), 29u);
    // Row 3 has no zone and row 4 was never set, so neither is drawn.
    QVERIFY(!chart.Series_At(3).Active);
    QVERIFY(!chart.Series_At(4).Active);
    QCOMPARE(chart.Series_At(4).Title, QStringLiteral(" "));
    QCOMPARE(chart.Series_At(5).Points.size(), 31u);
    // Row 5 has no results but is drawn: 31 points in its line colour.
    QCOMPARE(chart.Series_At(5).Points.back().Colour, QColor(128, 0, 0));

    Clear_Month_Chart(chart);
    QVERIFY(chart.Series_At(1).Points.empty());
}

void Test_Charts::days_without_data_marked() {
    using S = Day_Status;
    using M = Point_Mark;
    Model model = English_Model();
    for (int k = 1; k <= 7; ++k)
        model.Week_Results[1].Day[k].Total = 100 + k;
    model.Week_Results[1].Day[2].Total = 0; // no day file
    model.Week_Results[1].Day[3].Total = 0; // a day without visitors
    model.Week_Results[1].Day[7].Total = 0; // still to come
    // Statuses per weekday for row 1: the Missing day 2 and the Future day 7 get No_Data, while
    // day 3 is Present, so its zero stays an ordinary point.
    const View_Completeness week =
        Row_1_Days(QDate(2024, 3, 4),
                   {S::Present, S::Missing, S::Present, S::Present, S::Present, S::Present, S::Future});
    Chart chart;
    Draw_Week_Chart(chart, model, Week_Rows(), week);
    QCOMPARE(Marks(chart.Series_At(1)),
             (std::vector<M>{M::None, M::No_Data, M::None, M::None, M::None, M::None, M::No_Data}));
    // The missing day's bar is the stub, as for any zero total.
    QCOMPARE(Ys(chart.Series_At(1))[1], Week_Stub);
    // Only row 1 has a completeness entry, so row 3's marks all stay None.
    QCOMPARE(Marks(chart.Series_At(3)), std::vector<M>(7, M::None)); // a row not collected

    // The quarter's weeks: all days lacking shows the grey stub, some lacking marks the bar.
    QList<S> days(7 * 13, S::Present);
    for (int d = 0; d < 7; ++d)
        days[d] = S::Missing;
    days[7 + 3] = S::Empty;
    days[14 + 6] = S::Future;
    model.Quarter_Results[1].Week.Fill(500);
    model.Quarter_Results[1].Week[1] = 0;
    model.Quarter_Results[1].Week[3] = 0;
    Row_Selections rows;
    rows[1] = Row(QStringLiteral("Period 1, 2024"), QStringLiteral("Shop"), 0, QStringLiteral("Totals in"));
    Draw_Quarter_Chart(chart, model, rows, Row_1_Days(QDate(2024, 1, 1), days));
    const std::vector<M> marks = Marks(chart.Series_At(1));
    // Week 1, with every day lacking, gets No_Data; weeks 2 and 3 each lack one day and get
    // Incomplete whatever their totals.
    QCOMPARE(marks[0], M::No_Data);
    QCOMPARE(marks[1], M::Incomplete);
    QCOMPARE(marks[2], M::Incomplete); // 0 visitors, yet six days were read
    QCOMPARE(marks[3], M::None);

    // The month line breaks at the missing day: a hollow marker, not a dive to 0.
    model.Month_Results[1].Days_In_Month = 3;
    model.Month_Results[1].Day[1] = 40;
    model.Month_Results[1].Day[2] = 0;
    model.Month_Results[1].Day[3] = 40;
    Draw_Month_Chart(chart, model, rows, Row_1_Days(QDate(2024, 2, 1), {S::Present, S::Missing, S::Present}));
    QCOMPARE(Marks(chart.Series_At(1)), (std::vector<M>{M::None, M::No_Data, M::None}));
    // Rows 2 to 5 are turned off so the pixel count measures row 1 alone.
    for (int r = 2; r <= Rows_Per_View; ++r)
        chart.Series_At(r).Active = false;
    // Counts pixels of exactly row 1's line colour in a 400 by 300 picture; blended edge pixels in
    // other shades are not counted.
    const auto row_pixels = [](const Chart &drawn) {
        const QImage image = Chart_Image(drawn, QSize(400, 300));
        int pixels = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                pixels += image.pixelColor(x, y) == Line_Row_Colour(1);
        }
        return pixels;
    };
    const int broken = row_pixels(chart);
    // The same data without completeness: day 2 is an ordinary 0.
    Draw_Month_Chart(chart, model, rows);
    for (int r = 2; r <= Rows_Per_View; ++r)
        chart.Series_At(r).Active = false;
    const int diving = row_pixels(chart);
    // Two dots and a hollow marker paint far less than a line down to 0 and back.
    QVERIFY2(broken > 0 && 3 * broken < diving, qPrintable(QString("%1 %2").arg(broken).arg(diving)));
}

void Test_Charts::quarter_chart() {
    Model model = English_Model();
    model.Graph_Titles.Quarter = QStringLiteral("Per week");
    // Only weeks 1 to 12 have totals; week 13 stays 0.
    for (int w = 1; w <= 12; ++w)
        model.Quarter_Results[1].Week[w] = 1000 + w;
    Row_Selections rows;
    rows[1] = Row(QStringLiteral("Period 1, 1993"), QStringLiteral("Shop"), 0, QStringLiteral("Totals in"));

    Chart chart;
    Draw_Quarter_Chart(chart, model, rows);
    QCOMPARE(chart.Title, QStringList{QStringLiteral("Per week")});
    QVERIFY(!chart.Left_Axis.Line_Visible);
    QVERIFY(!chart.Bottom_Axis.Line_Visible);
    const std::vector<double> first = Ys(chart.Series_At(1));
    QCOMPARE(first.size(), 13u);
    QCOMPARE(first[0], 1001.0);
    QCOMPARE(first[12], Quarter_Stub); // the thirteenth week of a 12-week period
    QCOMPARE(Ys(chart.Series_At(4)), std::vector<double>(13, Quarter_Stub));
    // Quarter titles leave out the device: period and zone only.
    QCOMPARE(chart.Series_At(1).Title, QStringLiteral("Period 1, 1993, Totals in"));
    QCOMPARE(chart.Series_At(2).Title, QStringLiteral(" "));
    // Row 5 is unselected, yet it carries the week labels, zero-padded from Wk 01 to Wk 13.
    const QStringList labels = Labels(chart.Series_At(5));
    QCOMPARE(labels.size(), 13);
    QCOMPARE(labels.first(), QStringLiteral("Wk 01"));
    QCOMPARE(labels.last(), QStringLiteral("Wk 13"));
    // Unlike the day and month charts, every quarter series stays active and listed, selected or
    // not.
    for (const Chart_Series &series : chart.Series)
        QVERIFY(series.Active && series.Listed_In_Legend);

    Clear_Quarter_Chart(chart);
    QVERIFY(chart.Series_At(5).Points.empty());
}

// Five chart kinds times three selection cases give fifteen rows.
void Test_Charts::unchosen_rows_draw_nothing_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("rows_case");
    for (const QString &kind : {QStringLiteral("week"), QStringLiteral("week QF"), QStringLiteral("quarter"),
                                QStringLiteral("day"), QStringLiteral("month")}) {
        for (const QString &rows :
             {QStringLiteral("empty"), QStringLiteral("no period"), QStringLiteral("no zone")})
            QTest::addRow("%s, %s", qPrintable(kind), qPrintable(rows)) << kind << rows;
    }
}

// A first start (no row chosen anywhere) shows charts without stubs and
// without legend squares; the axis labels stay.
void Test_Charts::unchosen_rows_draw_nothing() {
    QFETCH(QString, kind);
    QFETCH(QString, rows_case);
    Row_Selections rows;
    // "empty" leaves every row unset, while "no period" and "no zone" fill every row with that
    // gap.
    for (int r = 1; rows_case != u"empty" && r <= Rows_Per_View; ++r) {
        rows[r] = rows_case == u"no period"
                      ? Row(QString(), QStringLiteral("Shop"), 0, QStringLiteral("Totals in"))
                      : Row(QStringLiteral("Week 10, 2024"), QStringLiteral("Shop"), -1, QString());
    }
    Model model = English_Model();
    Chart chart;
    if (kind == u"week")
        Draw_Week_Chart(chart, model, rows);
    else if (kind == u"week QF")
        Draw_Week_QF_Chart(chart, model, rows);
    else if (kind == u"quarter")
        Draw_Quarter_Chart(chart, model, rows);
    else if (kind == u"day")
        Fill_Day_Chart(chart, model, rows);
    else
        Draw_Month_Chart(chart, model, rows);

    // Label points may remain; Ys skips them, so only data values are checked.
    for (int r = 1; r <= Rows_Per_View; ++r)
        QVERIFY(Ys(chart.Series_At(r)).empty());
    // No legend entries either, even with width 600 and three lines allowed.
    QVERIFY(Layout_Legend(chart, chart_style::Font(chart_style::Text_Pixels), 600, 3).Entries.empty());

    // No pixel may carry any row's bar or line colour; axis labels and titles may still be
    // painted.
    const QImage image = Chart_Image(chart, QSize(600, 300));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            for (int r = 1; r <= Rows_Per_View; ++r) {
                if (pixel == Row_Colour(r) || pixel == Line_Row_Colour(r))
                    QFAIL(qPrintable(QStringLiteral("row %1 colour at %2,%3").arg(r).arg(x).arg(y)));
            }
        }
    }
}

// Three targets per sample: a typical size, a report shape at another offset, and one of only 45
// by 30 pixels. The empty Chart row runs the renderer with no series.
void Test_Charts::renderer_stays_inside_target_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("target");
    for (const QString &name : Sample_Names) {
        QTest::addRow("%s 700x300", qPrintable(name)) << name << QRect(37, 23, 700, 300);
        QTest::addRow("%s report", qPrintable(name)) << name << QRect(5, 90, 680, 330);
        QTest::addRow("%s tiny", qPrintable(name)) << name << QRect(60, 60, 45, 30);
    }
    QTest::newRow("empty chart") << QString() << QRect(20, 20, 300, 200);
}

void Test_Charts::renderer_stays_inside_target() {
    QFETCH(QString, name);
    QFETCH(QRect, target);
    Chart chart = name.isEmpty() ? Chart() : Sample(Make_Samples(), name);
    // A 300-character title cannot fit, so the renderer must cut it at the target.
    chart.Title.append(QString(300, QLatin1Char('W'))); // a title wider than any target
    chart.Left_Axis.Title = QStringLiteral("Visitors");
    chart.Bottom_Axis.Title = QStringLiteral("Hours");

    // Any pixel that no longer has the background colour (1, 2, 3) counts as painted.
    const QColor marker(1, 2, 3);
    QImage image(800, 500, QImage::Format_RGB32);
    image.fill(marker);
    {
        // The painter lives in its own scope, so painting ends before the image is read.
        QPainter painter(&image);
        Draw_Chart(painter, target, chart);
    }
    int drawn_inside = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool inside = target.contains(x, y);
            if (!inside && image.pixelColor(x, y) != marker)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 outside the target was painted").arg(x).arg(y)));
            if (inside && image.pixelColor(x, y) != marker)
                ++drawn_inside;
        }
    }
    // Even the tiny target and the empty chart must paint something inside.
    QVERIFY(drawn_inside > 0);
}

void Test_Charts::bitmap_saved() {
    const Chart chart = Make_Samples().Week;
    const QImage image = Chart_Image(chart, QSize(640, 280));
    QCOMPARE(image.size(), QSize(640, 280));
    // Both corners are white, so the background covers the whole image.
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
    QCOMPARE(image.pixelColor(639, 279), QColor(Qt::white));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("week.bmp"));
    QString error;
    QVERIFY(Save_Chart_File(chart, QSize(640, 280), path, Chart_File_Format::Bmp, &error));
    QVERIFY(error.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // BMP files begin with the two bytes BM.
    QCOMPARE(file.read(2), QByteArray("BM"));
    file.close();
    const QImage read(path, "BMP");
    QCOMPARE(read.size(), QSize(640, 280));
    // After a format conversion, the file read back must match the in-memory picture pixel for
    // pixel.
    QCOMPARE(read.convertToFormat(QImage::Format_RGB32), image);
    // Only the target file remains in the folder; no other file is left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("week.bmp")});
}

void Test_Charts::bitmap_failure_reported() {
    QTemporaryDir dir;
    QString error;
    // A missing folder is not created: saving fails with an error text and no file appears.
    const QString missing = dir.filePath(QStringLiteral("no such folder/chart.bmp"));
    QVERIFY(!Save_Chart_File(Make_Samples().Day, QSize(300, 200), missing, Chart_File_Format::Bmp, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(missing));

    // A directory in the way of the file is reported too, and stays as it was.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("taken.bmp")));
    error.clear();
    QVERIFY(!Save_Chart_File(Chart(), QSize(300, 200), dir.filePath(QStringLiteral("taken.bmp")),
                             Chart_File_Format::Bmp, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("taken.bmp"))).isDir());

    // A picture of no size is refused in every format before the file is touched.
    for (const Chart_File_Format format :
         {Chart_File_Format::Bmp, Chart_File_Format::Png, Chart_File_Format::Svg}) {
        error.clear();
        QVERIFY(
            !Save_Chart_File(Chart(), QSize(0, 0), dir.filePath(QStringLiteral("empty")), format, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("empty"))));
    }
}

void Test_Charts::picture_format_of_name_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("format"); // -1: none

    // Matching uses the last suffix in any letter case. jpg has no format, and an extension on a
    // folder name does not count.
    QTest::newRow("bmp") << "/tmp/chart.bmp" << static_cast<int>(Chart_File_Format::Bmp);
    QTest::newRow("upper-case PNG") << "chart.PNG" << static_cast<int>(Chart_File_Format::Png);
    QTest::newRow("svg after dots") << "week.10.2024.svg" << static_cast<int>(Chart_File_Format::Svg);
    QTest::newRow("no extension") << "chart" << -1;
    QTest::newRow("other extension") << "chart.jpg" << -1;
    QTest::newRow("extension of the folder only") << "charts.png/chart" << -1;
}

void Test_Charts::picture_format_of_name() {
    QFETCH(QString, path);
    QFETCH(int, format);
    // An empty optional means no supported format.
    const std::optional<Chart_File_Format> found = Chart_Format_Of_Path(path);
    QCOMPARE(found ? static_cast<int>(*found) : -1, format);
}

// PNG and SVG are drawn by the bitmap's renderer: the PNG holds the bitmap's
// very pixels, the SVG keeps the titles and legend as text.
void Test_Charts::png_and_svg_saved() {
    // Each save goes into a fresh temporary folder, so the final listing shows exactly the files
    // this test wrote.
    const Chart chart = Make_Samples().Week;
    const QSize size(640, 280);
    QTemporaryDir dir;
    QString error;

    const QString png = dir.filePath(QStringLiteral("week.png"));
    QVERIFY(Save_Chart_File(chart, size, png, Chart_File_Format::Png, &error));
    QImageReader png_reader(png);
    QCOMPARE(png_reader.format(), QByteArray("png"));
    const QImage read = png_reader.read();
    QVERIFY2(!read.isNull(), qPrintable(png_reader.errorString()));
    // The PNG must equal Chart_Image of the same chart and size.
    QCOMPARE(read.convertToFormat(QImage::Format_RGB32), Chart_Image(chart, size));

    const QString svg = dir.filePath(QStringLiteral("week.svg"));
    QVERIFY(Save_Chart_File(chart, size, svg, Chart_File_Format::Svg, &error));
    QSvgRenderer renderer(svg);
    QVERIFY(renderer.isValid());
    // The SVG's view box is the requested size, with its origin at 0,0.
    QCOMPARE(renderer.viewBox(), QRect(QPoint(0, 0), size));
    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // Texts expected in the SVG: the chart titles and every listed series with a non-blank title.
    // The blank " " titles of unselected rows are left out.
    QStringList shown = chart.Title;
    for (const Chart_Series &series : chart.Series) {
        if (series.Listed_In_Legend && !series.Title.trimmed().isEmpty())
            shown += series.Title;
    }
    QVERIFY(shown.size() > 2);
    // Captures the content of each text element; titles are compared in HTML-escaped form, as they
    // appear in the XML.
    const QRegularExpression text_element(QStringLiteral("<text[^>]*>([^<]*)</text>"));
    QStringList texts;
    for (const QRegularExpressionMatch &match : text_element.globalMatch(text))
        texts += match.captured(1).trimmed();
    for (const QString &title : shown)
        QVERIFY2(texts.contains(title.toHtmlEscaped()), qPrintable(title));

    // Drawn, the SVG shows the chart's colours where the bitmap does.
    QImage drawn(size, QImage::Format_RGB32);
    // The black fill shows whether the SVG paints its own white background.
    drawn.fill(Qt::black);
    QPainter painter(&drawn);
    renderer.render(&painter);
    painter.end();
    QCOMPARE(drawn.pixelColor(0, 0), QColor(Qt::white));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
             (QStringList{QStringLiteral("week.png"), QStringLiteral("week.svg")}));
}

void Test_Charts::widget_paints_and_reports_double_click() {
    Chart_Widget widget;
    widget.resize(700, 300);
    widget.setChart(Make_Samples().Month);
    QCOMPARE(widget.chart().Series.size(), 5u);
    // grab renders the widget into a pixmap without showing it.
    const QImage shown = widget.grab().toImage();
    QCOMPARE(shown.pixelColor(0, 0), QColor(Qt::white));
    int coloured = 0;
    for (int x = 0; x < shown.width(); ++x) {
        // Sampling every second row, more than 50 pixels of row 1's line colour show that the
        // month line was painted.
        for (int y = 0; y < shown.height(); y += 2)
            coloured += shown.pixelColor(x, y) == Line_Row_Colour(1) ? 1 : 0;
    }
    QVERIFY(coloured > 50);

    QSignalSpy spy(&widget, &Chart_Widget::doubleClicked);
    // A left double click in the middle of the 700 by 300 widget must emit doubleClicked exactly
    // once.
    QTest::mouseDClick(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(350, 150));
    QCOMPARE(spy.count(), 1);
}

// Creates the application object that the widget test needs and runs every slot of Test_Charts.
QTEST_MAIN(Test_Charts)
#include "test_charts.moc"
