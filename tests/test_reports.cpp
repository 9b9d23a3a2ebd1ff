/*
 * Fills each printed report form from a hand-built Model and row selections, then checks the
 * resulting Report_Page: label texts, chart series points, colours and titles, paper and
 * orientation. The anonymous-namespace helpers fill the model with counts that encode row and
 * slot, so every expected cell can be computed. Ys and Axis_Labels split a series into plotted
 * values and axis captions. Later tests go through Report_Forms, which fills the form for a view
 * kind and adds the missing-data note. Those pages are also rendered to an image or saved as PDF,
 * then read back with poppler's pdfinfo and pdftotext.
 */
#include "output/print_day_form.h"
#include "output/print_month_form.h"
#include "output/print_quart_form.h"
#include "output/print_statistics_form.h"
#include "output/print_week_form.h"
#include "output/print_weekqf_form.h"
#include "output/report_forms.h"
#include "output/report_note.h"
#include "output/report_renderer.h"

#include "data/calendar.h"
#include "data/view_kind.h"
#include "settings/language_tables.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace telvo;

namespace {

// Shared defaults are English texts, Monday as day one and print hours 8 to 22; the day tests
// treat these hours as their unchanged case.
Model English_Model() {
    Model model;
    model.Language = QStringLiteral("ENGLISH");
    Set_Language_Texts(model);
    model.Monday_Is_Day_One = true;
    model.From_Hour = 8;
    model.To_Hour = 22;
    return model;
}

Row_Selection Row(const QString &period, const QString &device, int zone, const QString &zone_text) {
    return Row_Selection{period, device, zone, zone_text};
}

// Day results where slot s of row r counts 100 * r + s in and s out.
void Fill_Day_Results(Model &model) {
    // Total adds only the In counts, and the day form prints it in the row total column, QRLabel
    // 55 + r.
    for (int r = 1; r <= Rows_Per_View; ++r) {
        Day_Result &result = model.Day_Results[r];
        result.Total = 0;
        for (int s = 1; s <= Half_Hour_Slots; ++s) {
            result.In[s] = static_cast<std::uint16_t>(100 * r + s);
            result.Out[s] = static_cast<std::uint16_t>(s);
            result.Total += result.In[s];
        }
    }
}

// Label of hour h, row r on the day report.
QString Day_Cell(int hour, int row) {
    // Hours 1 to 8 start at QRLabel16 and step by 5, one label per row; hour 8, row 5 is 16 + 35 +
    // 4 = 55. Hours from 9 restart at QRLabel62, past the row totals QRLabel56 to 60, so hour 9,
    // row 1 is QRLabel62.
    return QStringLiteral("QRLabel%1").arg((hour <= 8 ? 16 + 5 * (hour - 1) : 62 + 5 * (hour - 9)) + row - 1);
}

// Points carrying an axis caption have no value of their own, so they are skipped here and
// gathered by Axis_Labels instead.
QList<double> Ys(const Chart_Series &series) {
    QList<double> ys;
    for (const Chart_Point &point : series.Points) {
        if (!point.Label)
            ys.append(point.Y);
    }
    return ys;
}

QStringList Axis_Labels(const Chart_Series &series) {
    QStringList labels;
    for (const Chart_Point &point : series.Points) {
        if (point.Label)
            labels.append(*point.Label);
    }
    return labels;
}

// The page needs at least one chart, since front() on an empty container is undefined; the
// statistics page has none.
const Chart &Page_Chart(const Report_Page &page) {
    return page.Charts.front().Content;
}

// A filled week row: a week picked in March 2024 (week 11), the Shop, its Total zone.
void Pick_Week(Model &model, int row, QDate date) {
    model.Week_Dates[row] = date;
    model.Week_Date_Texts[row] = Date_Text(date);
}

// Row 1 of every view, with the period text its form prints.
Row_Selections Sample_Rows(int view_kind) {
    // Each view prints its own period style, and every kind not named here, week QF and statistics
    // included, gets the week text.
    const QString period = view_kind == Day_View_Kind       ? "12-03-2024"
                           : view_kind == Month_View_Kind   ? "Month 3, 2024"
                           : view_kind == Quarter_View_Kind ? "Period 1, 2024"
                                                            : "Week 11, 2024";
    Row_Selections rows;
    // Only row 1 is filled, with zone 0 and its text Totals in, so rows 2 to 5 stay unselected.
    rows[1] = Row(period, "Shop", 0, "Totals in");
    return rows;
}

// What a view shows, with the given days of row 1 (the statistics' texts too).
View_Result Sample_Result(const QList<Day_Status> &days = {}) {
    // Fifty-three lines, Week 01 to Week 53, zero padded to two digits; the PDF test looks for
    // Week 53 to see that the last line printed.
    QStringList statistics_lines;
    for (int w = 1; w <= 53; ++w)
        statistics_lines.append(QString("Week %1").arg(w, 2, 10, QChar('0')));
    View_Result result{Statistics_Texts{"Year: 2023 - 2024, Shop", statistics_lines}, {}};
    // An empty day list leaves row 1 uncollected, which gives the note test its page without a
    // note.
    result.Completeness[1].Collected = !days.isEmpty();
    result.Completeness[1].First = QDate(2024, 3, 11);
    result.Completeness[1].Days = days;
    return result;
}

} // namespace

class Test_Reports : public QObject {
    Q_OBJECT

private slots:
    // From 0 to 24 shows hours 1 to 24, since there is no hour 0 column. A first_shown of 0 with a
    // last_shown of -1 admits no hour, so every data cell must be empty.
    void day_hour_columns_follow_the_print_hours_data() {
        QTest::addColumn<int>("from_hour");
        QTest::addColumn<int>("to_hour");
        QTest::addColumn<int>("first_shown");
        QTest::addColumn<int>("last_shown");
        QTest::newRow("defaults 8 to 22") << 8 << 22 << 8 << 22;
        QTest::newRow("whole day") << 0 << 24 << 1 << 24;
        QTest::newRow("from after to") << 22 << 8 << 0 << -1;
    }

    void day_hour_columns_follow_the_print_hours() {
        QFETCH(int, from_hour);
        QFETCH(int, to_hour);
        QFETCH(int, first_shown);
        QFETCH(int, last_shown);
        Model model = English_Model();
        model.From_Hour = static_cast<std::uint16_t>(from_hour);
        model.To_Hour = static_cast<std::uint16_t>(to_hour);
        Fill_Day_Results(model);
        TPrint_Day_Form form;
        form.fillDayPrintForm(model, {});
        const Report_Page &page = form.Page();
        for (int hour = 1; hour <= 24; ++hour) {
            // Hour h sums slots 2h - 1 and 2h: (100r + 2h - 1) + (100r + 2h) = 200r + 4h - 1, so
            // hour 8, row 1 is 115 + 116 = 231.
            const bool shown = hour >= first_shown && hour <= last_shown;
            for (int r = 1; r <= Rows_Per_View; ++r) {
                // Two half hours of 100 * r + s visitors each.
                const QString expected = shown ? QString::number(200 * r + 4 * hour - 1) : QString();
                QCOMPARE(page.Label_Text(Day_Cell(hour, r)), expected);
            }
            // The hour headings stay above cleared columns.
            const int heading = hour <= 8 ? 5 + hour : 142 + hour - 9;
            QCOMPARE(page.Label_Text(QStringLiteral("QRLabel%1").arg(heading)),
                     QString("%1").arg(hour, 2, 10, QChar('0')));
        }
        // Row totals in QRLabel56 to 60 equal the stored Total in every print-hour case, even when
        // no hour column is shown.
        for (int r = 1; r <= Rows_Per_View; ++r)
            QCOMPARE(page.Label_Text(QStringLiteral("QRLabel%1").arg(55 + r)),
                     QString::number(model.Day_Results[r].Total));
    }

    // Points lie half an hour apart, with slot s at x = s / 2, so 8 to 9 reads slots 16 to 18:
    // 116, 117, 118. With intensity, each value is the running sum of In minus Out from the first
    // plotted slot, which is 100 per slot here.
    void day_chart_points_data() {
        QTest::addColumn<int>("from_hour");
        QTest::addColumn<int>("to_hour");
        QTest::addColumn<bool>("intensity");
        QTest::addColumn<QList<double>>("xs");
        QTest::addColumn<QList<double>>("ys");
        // Row 1 counts 100 + s in and s out in slot s.
        QTest::newRow("half-hourly 8 to 9")
            << 8 << 9 << false << QList<double>{8, 8.5, 9} << QList<double>{116, 117, 118};
        QTest::newRow("intensity 8 to 9")
            << 8 << 9 << true << QList<double>{8, 8.5, 9} << QList<double>{100, 200, 300};
        // x 0 has no slot behind it and plots 0; 0.5 and 1 take slots 1 and 2, giving 101 and 102.
        QTest::newRow("midnight has no slot")
            << 0 << 1 << false << QList<double>{0, 0.5, 1} << QList<double>{0, 101, 102};
        QTest::newRow("from after to") << 22 << 8 << false << QList<double>{} << QList<double>{};
    }

    void day_chart_points() {
        QFETCH(int, from_hour);
        QFETCH(int, to_hour);
        QFETCH(bool, intensity);
        QFETCH(QList<double>, xs);
        QFETCH(QList<double>, ys);
        Model model = English_Model();
        model.From_Hour = static_cast<std::uint16_t>(from_hour);
        model.To_Hour = static_cast<std::uint16_t>(to_hour);
        // Enable_Day_Tab1 switches the chart from half-hourly counts to the intensity values.
        model.Enable_Day_Tab1 = intensity;
        Fill_Day_Results(model);
        Row_Selections rows;
        rows[1] = Row("12-03-2024", "Shop", 0, "Totals in");
        TPrint_Day_Form form;
        form.fillDayPrintForm(model, rows);
        const Chart_Series &series = Page_Chart(form.Page()).Series_At(1);
        QVERIFY(series.Active);
        QList<double> point_xs;
        for (const Chart_Point &point : series.Points)
            point_xs.append(point.X);
        QCOMPARE(point_xs, xs);
        QCOMPARE(Ys(series), ys);
        // Row 1 is drawn in blue at every point.
        for (const Chart_Point &point : series.Points)
            QCOMPARE(point.Colour, QColor(0, 0, 255));
    }

    void day_default_hours_plot_slots_16_to_44() {
        Model model = English_Model();
        Fill_Day_Results(model);
        Row_Selections rows;
        rows[5] = Row("12-03-2024", "Shop", 0, "Totals in");
        TPrint_Day_Form form;
        form.fillDayPrintForm(model, rows);
        const Chart_Series &series = Page_Chart(form.Page()).Series_At(5);
        // Hours 8 to 22 cover slots 16 through 44, which is 29 points, and row 5 counts 500 + s,
        // so the values are 516 and 544.
        QCOMPARE(series.Points.size(), std::size_t(29));
        QCOMPARE(series.Points.front().Y, 516.0);
        QCOMPARE(series.Points.back().Y, 544.0);
        // The report draws row 5 in yellow, where the screen's day chart uses maroon.
        QCOMPARE(series.Points.front().Colour, QColor(255, 255, 0));
    }

    void day_intensity_counts_people_inside() {
        Model model = English_Model();
        model.Enable_Day_Tab1 = true;
        model.From_Hour = 8;
        model.To_Hour = 9;
        model.Day_Results[1].In[16] = 10;
        model.Day_Results[1].Out[16] = 4;
        model.Day_Results[1].In[17] = 5;
        model.Day_Results[1].Out[17] = 9;
        Row_Selections rows;
        rows[1] = Row("12-03-2024", "Shop", 0, "Totals in");
        TPrint_Day_Form form;
        form.fillDayPrintForm(model, rows);
        // The running sum starts at slot 16: 10 - 4 = 6, then 6 + 5 - 9 = 2. Slot 18 adds nothing,
        // leaving 2.
        QCOMPARE(Ys(Page_Chart(form.Page()).Series_At(1)), (QList<double>{6, 2, 2}));
    }

    void day_rows_plotted_legends_and_texts() {
        Model model = English_Model();
        model.Day_Chart_Title = QStringLiteral("Visitors per half hour");
        Row_Selections rows;
        rows[1] = Row("12-03-2024", "Shop", 0, "Totals in");
        rows[3] = Row(QString(), "Shop", 1, "Entrance");       // no date: plotted all the same
        rows[4] = Row("12-03-2024", QString(), -1, QString()); // no device: not plotted
        rows[5] = Row(QString(), QString(), 2, "Zone 2");      // only a zone
        TPrint_Day_Form form;
        form.fillDayPrintForm(model, rows);
        const Report_Page &page = form.Page();
        const Chart &chart = Page_Chart(page);

        // Only rows with a device are plotted, here rows 1 and 3. Row 2 is unselected, row 4 lacks
        // a device and row 5 has only a zone.
        const QList<bool> active = {true, false, true, false, false};
        for (int r = 1; r <= Rows_Per_View; ++r)
            QCOMPARE(chart.Series_At(r).Active, active[r - 1]);
        QCOMPARE(chart.Series_At(3).Points.size(), std::size_t(29));
        // A series title is the row number, a comma and the zone text; unselected row 2 still gets
        // "2, ".
        QCOMPARE(chart.Series_At(1).Title, QString("1, Totals in"));
        QCOMPARE(chart.Series_At(2).Title, QString("2, "));
        QCOMPARE(chart.Title, QStringList{"Visitors per half hour"});
        QCOMPARE(chart.Bottom_Axis.Title, QString("Hours"));
        QCOMPARE(chart.Left_Axis.Title, QString("Visitors"));
        QVERIFY(!chart.Legend_Visible);

        // Row captions QRLabel1 to 5 join period, device and zone text with commas even when parts
        // are empty. Only an unselected row's caption stays empty.
        QCOMPARE(page.Label_Text("QRLabel1"), QString("12-03-2024, Shop, Totals in"));
        QCOMPARE(page.Label_Text("QRLabel2"), QString());
        QCOMPARE(page.Label_Text("QRLabel3"), QString(", Shop, Entrance"));
        QCOMPARE(page.Label_Text("QRLabel4"), QString("12-03-2024, , "));
        QCOMPARE(page.Label_Text("QRLabel5"), QString(", , Zone 2"));
        QCOMPARE(page.Label_Text("QRLabel14"), QString("Day Total"));
        QCOMPARE(page.Label_Text("qrlabel15"), QString("Comments:"));
        QCOMPARE(page.Label_Text("QRLabel158"), model.Texts.Lang_Report_Footer);
        // The day report is A4 landscape, which the PDF test sees as 842 x 595 points.
        QCOMPARE(page.Paper, QPageSize::A4);
        QCOMPARE(page.Orientation, QPageLayout::Landscape);
    }

    void week_report_sunday_first() {
        Model model = English_Model();
        model.Sunday_Is_Day_One = true;
        model.Monday_Is_Day_One = false;
        model.Graph_Titles.Week = QStringLiteral("Visitors per day");
        // Day d totals 10 * d, so the values run 10 to 70 starting from Sunday, and their sum
        // equals the stored 280.
        for (int d = 1; d <= 7; ++d)
            model.Week_Results[1].Day[d].Total = 10 * d;
        model.Week_Results[1].Total = 280;
        Pick_Week(model, 1, QDate(2024, 3, 13));
        Row_Selections rows;
        rows[1] = Row("Week 11, 2024", "Shop", 0, "Totals in");
        TPrint_Week_Form form;
        form.fillweekPrintForm(model, rows);
        const Report_Page &page = form.Page();
        const Chart &chart = Page_Chart(page);

        // With Sunday as day one, the headings run from Sunday in QRLabel1 to Saturday in
        // QRLabel7.
        QCOMPARE(page.Label_Text("QRLabel1"), QString("Sunday"));
        QCOMPARE(page.Label_Text("QRLabel7"), QString("Saturday"));
        QCOMPARE(Axis_Labels(chart.Series_At(1)).value(0), QString("Sunday"));
        QCOMPARE(Ys(chart.Series_At(1)), (QList<double>{10, 20, 30, 40, 50, 60, 70}));
        // Row 1, day d: QRLabel 8 + 1 + 5 * (d - 1).
        QCOMPARE(page.Label_Text("QRLabel9"), QString("10"));
        QCOMPARE(page.Label_Text("QRLabel39"), QString("70"));
        // The week total is the eighth column of row 1: 8 + 1 + 5 * 7 = 44.
        QCOMPARE(page.Label_Text("QRLabel44"), QString("280"));
        // 13-03-2024 lies in the Sunday week 10..16 March, week 11 of 2024.
        QCOMPARE(page.Label_Text("QRLabel50"), QString("11, 2024"));
        QCOMPARE(page.Label_Text("QRLabel55"), QString("Week: 11, 2024, Shop, Totals in"));
        QCOMPARE(page.Label_Text("QRLabel8"), QString("Week Total"));
        QCOMPARE(page.Label_Text("QRLabel49"), QString("Week"));
        QCOMPARE(chart.Title, QStringList{"Visitors per day"});
        QCOMPARE(chart.Left_Axis.Title, QString("Visitors"));
    }

    void week_report_empty_row() {
        Model model = English_Model();
        TPrint_Week_Form form;
        form.fillweekPrintForm(model, {});
        const Report_Page &page = form.Page();
        const Chart &chart = Page_Chart(page);
        for (int r = 1; r <= Rows_Per_View; ++r) {
            // No row chosen: no stubs, only the day names under the axis.
            QVERIFY(chart.Series_At(r).Active);
            QVERIFY(Ys(chart.Series_At(r)).isEmpty());
            QCOMPARE(Axis_Labels(chart.Series_At(r)).size(), 7);
            // Without a row, the week label QRLabel 49 + r and the caption 54 + r stay empty,
            // while the row's first day cell still shows 0.
            QCOMPARE(page.Label_Text(QStringLiteral("QRLabel%1").arg(49 + r)), QString());
            QCOMPARE(page.Label_Text(QStringLiteral("QRLabel%1").arg(54 + r)), QString());
            QCOMPARE(page.Label_Text(QStringLiteral("QRLabel%1").arg(8 + r)), QString("0"));
        }
        QCOMPARE(page.Label_Text("QRLabel60"), QString("Comments:"));
        QCOMPARE(page.Label_Text("QRLabel61"), model.Texts.Lang_Report_Footer);
    }

    // A bar plots (QF - 100) * 10: 115 gives 150, 120 gives 200 beyond the axis, 90 gives -100 and
    // 7 gives -930. Exactly 100, or any factor of 6 and below, plots the stub 6 instead.
    void week_qf_bars_data() {
        QTest::addColumn<int>("qf");
        QTest::addColumn<double>("bar");
        QTest::newRow("balanced day shows the stub") << 100 << 6.0;
        QTest::newRow("top of the axis") << 115 << 150.0;
        QTest::newRow("beyond the axis") << 120 << 200.0;
        QTest::newRow("six or less shows the stub") << 6 << 6.0;
        QTest::newRow("no factor") << 0 << 6.0;
        QTest::newRow("seven") << 7 << -930.0;
        QTest::newRow("ninety") << 90 << -100.0;
    }

    void week_qf_bars() {
        QFETCH(int, qf);
        QFETCH(double, bar);
        Model model = English_Model();
        // Only row 2, day 3 gets a factor; every other cell keeps the model's default.
        model.Week_Results[2].Day[3].QF = static_cast<std::uint8_t>(qf);
        Row_Selections rows;
        rows[2] = {QStringLiteral("Week 11, 2024"), QStringLiteral("Shop"), 0, QStringLiteral("Totals in")};
        TPrint_WeekQF_Form form;
        form.fillweekQFPrintForm(model, rows);
        const Report_Page &page = form.Page();
        // Index 2 is the third day's bar in row 2.
        QCOMPARE(Ys(Page_Chart(page).Series_At(2)).value(2), bar);
        // Row 2, day 3: QRLabel 20 + 2 + 5 * 2.
        QCOMPARE(page.Label_Text("QRLabel32"), QString::number(qf));
    }

    void week_qf_texts_and_reference_lines() {
        Model model = English_Model();
        model.Sunday_Is_Day_One = true;
        model.Graph_Titles.Week_QF = QStringLiteral("Quality");
        Pick_Week(model, 1, QDate(2024, 3, 13));
        Row_Selections rows;
        rows[1] = Row("Week 11, 2024", "Shop", 0, "Totals in");
        TPrint_WeekQF_Form form;
        form.fillweekQFPrintForm(model, rows);
        const Report_Page &page = form.Page();
        const QStringList days = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                  "Thursday", "Friday", "Saturday"};
        // With Sunday first, the day names fill QRLabel8 to 14.
        for (int d = 1; d <= 7; ++d)
            QCOMPARE(page.Label_Text(QStringLiteral("QRLabel%1").arg(7 + d)), days[d - 1]);
        QCOMPARE(page.Label_Text("QRLabel16"), QString("11, 2024"));
        QCOMPARE(page.Label_Text("QRLabel1"), QString("Week: 11, 2024, Shop, Totals in"));
        QCOMPARE(page.Label_Text("QRLabel2"), QString());
        QCOMPARE(page.Label_Text("QRLabel7"), QString("Week"));
        QCOMPARE(page.Label_Text("QRLabel6"), QString("Comments:"));
        QCOMPARE(page.Label_Text("QRLabel15"), model.Texts.Lang_Report_Footer);

        const Chart &chart = Page_Chart(page);
        QCOMPARE(chart.Title, QStringList{"Quality"});
        QCOMPARE(chart.Series_At(1).Title, QString("1, Totals in"));
        // The left axis is fixed at -150 to 150, so a bar of 200 runs past its top.
        QCOMPARE(chart.Left_Axis.Minimum, -150.0);
        QCOMPARE(chart.Left_Axis.Maximum, 150.0);
        QVERIFY(!chart.Left_Axis.Automatic);
        const QList<double> levels = {-100, 100, 0};
        // Series 6 to 8 are level lines at -100, 100 and 0, each with 9 points from x 0 to 8, so
        // they reach beyond the seven day bars on both sides.
        for (int k = 0; k < 3; ++k) {
            const Chart_Series &line = chart.Series_At(6 + k);
            QCOMPARE(line.Points.size(), std::size_t(9));
            QCOMPARE(line.Points.front().X, 0.0);
            QCOMPARE(line.Points.back().X, 8.0);
            QCOMPARE(Ys(line), QList<double>(9, levels[k]));
        }
    }

    void month_report() {
        Model model = English_Model();
        model.Graph_Titles.Month = QStringLiteral("Per day");
        Month_Result &february = model.Month_Results[1];
        february.Month = 2;
        february.Year = 2023;
        february.Days_In_Month = 28;
        // Day 5 is 0 and every other day d counts 100 + d, filled up to 31 although February 2023
        // has 28 days.
        for (int d = 1; d <= 31; ++d)
            february.Day[d] = d == 5 ? 0 : 100 + d;
        february.Total = 12345;
        model.Month_Results[2].Total = 7; // an empty row shows its stored total
        Row_Selections rows;
        rows[1] = Row("Month 2, 2023", "Shop", 1, "Entrance");
        TPrint_Month_Form form;
        form.fillMonthPrintForm(model, rows);
        const Report_Page &page = form.Page();
        const Chart &chart = Page_Chart(page);

        const Chart_Series &series = chart.Series_At(1);
        // Points stop at Days_In_Month, here 28 with last x 28. The zero of day 5 plots as the
        // stub 6, and day 1 plots as 101.
        QCOMPARE(series.Points.size(), std::size_t(28));
        QCOMPARE(series.Points.back().X, 28.0);
        QCOMPARE(Ys(series).value(4), 6.0);
        QCOMPARE(Ys(series).value(0), 101.0);
        // Row 2 is unselected, so its series is active but empty, yet QRLabel3 prints its stored
        // total.
        QVERIFY(chart.Series_At(2).Active);
        QVERIFY(chart.Series_At(2).Points.empty());
        QCOMPARE(chart.Title, QStringList{"Per day"});
        QCOMPARE(chart.Bottom_Axis.Title, QString());
        QCOMPARE(chart.Left_Axis.Title, QString("Visitors"));

        QCOMPARE(page.Label_Text("QRLabel1"), model.Texts.Lang_Month_Total);
        QCOMPARE(page.Label_Text("QRLabel2"), QString("12345"));
        QCOMPARE(page.Label_Text("QRLabel3"), QString("7"));
        QCOMPARE(page.Label_Text("QRLabel55"), QString("Month 2, 2023, Shop, Entrance"));
        // Row 2's caption QRLabel56 holds a single space rather than being empty.
        QCOMPARE(page.Label_Text("QRLabel56"), QString(" "));
        QCOMPARE(page.Label_Text("QRLabel60"), QString("Comments:"));
        QCOMPARE(page.Label_Text("QRLabel61"), model.Texts.Lang_Report_Footer);
        // The month report uses Letter paper, which the PDF test sees as 612 x 792 points.
        QCOMPARE(page.Paper, QPageSize::Letter);
    }

    void quarter_report() {
        Model model = English_Model();
        model.Graph_Titles.Quarter = QStringLiteral("Per week");
        // Week 13 is 0 and every other week w counts 1000 + w.
        for (int w = 1; w <= 13; ++w)
            model.Quarter_Results[3].Week[w] = w == 13 ? 0 : 1000 + w;
        model.Quarter_Results[3].Total = 99999;
        Row_Selections rows;
        rows[3] = Row("Period 1, 2024", "Shop", 0, "Totals in");
        TPrint_Quart_Form form;
        form.fillQuartPrintForm(model, rows);
        const Report_Page &page = form.Page();
        const Chart &chart = Page_Chart(page);

        // The zero of week 13 plots as 12. Unselected row 1 gets thirteen stubs of 12, with
        // captions ending in Wk 13.
        QCOMPARE(Ys(chart.Series_At(3)).value(0), 1001.0);
        QCOMPARE(Ys(chart.Series_At(3)).value(12), 12.0);
        QCOMPARE(Ys(chart.Series_At(1)), QList<double>(13, 12));
        QCOMPARE(Axis_Labels(chart.Series_At(1)).value(12), QString("Wk 13"));
        QCOMPARE(chart.Series_At(3).Title, QString("3, Totals in"));
        QCOMPARE(chart.Bottom_Axis.Title, QString("Weeks"));
        QCOMPARE(chart.Left_Axis.Title, QString("Visitors"));

        // Row 3, week w: QRLabel 25 + 3 + 5 * (w - 1).
        QCOMPARE(page.Label_Text("QRLabel28"), QString("1001"));
        // Row 3, week 13 is 25 + 3 + 60 = 88, and the label prints the real 0 while the chart
        // shows 12.
        QCOMPARE(page.Label_Text("QRLabel88"), QString("0"));
        // Totals sit at QRLabel 20 + r (99999 for row 3, 0 for unselected row 1) and captions at
        // 13 + r.
        QCOMPARE(page.Label_Text("QRLabel23"), QString("99999"));
        QCOMPARE(page.Label_Text("QRLabel21"), QString("0"));
        QCOMPARE(page.Label_Text("QRLabel16"), QString("Period 1, 2024, Shop, Totals in"));
        QCOMPARE(page.Label_Text("QRLabel14"), QString());
        QCOMPARE(page.Label_Text("QRLabel20"), QString("Total (Visitors)"));
        // Week headings WK01 to WK13 take QRLabel1 to 13.
        QCOMPARE(page.Label_Text("QRLabel1"), QString("WK01"));
        QCOMPARE(page.Label_Text("QRLabel13"), QString("WK13"));
        QCOMPARE(page.Label_Text("QRLabel19"), QString("Comments:"));
        QCOMPARE(page.Label_Text("QRLabel91"), model.Texts.Lang_Report_Footer);
    }

    void statistics_report() {
        Model model = English_Model();
        // The lines hold non-ASCII separators, and splitting the box text on line breaks must give
        // them back unchanged.
        const QStringList lines = {QString::fromUtf8("Week 01    \u00a6 15    \u00a6  15"), "Week 02"};
        Tprint_Statistics_Form form;
        form.fillStatisticPrintForm(model.Texts, "Year: 2023 - 2024, Shop", lines);
        const Report_Page &page = form.Page();
        const Report_Text_Box *list = page.Text_Box("QRRichText1");
        QVERIFY(list);
        QCOMPARE(list->Text.split('\n'), lines);
        // Courier New is fixed width, so the padded columns of each line stay aligned.
        QCOMPARE(list->Format, Report_Text_Format::Plain);
        QCOMPARE(list->Font.Family, QString("Courier New"));
        QCOMPARE(page.Label_Text("QRLabel11"), QString("Year: 2023 - 2024, Shop"));
        QCOMPARE(page.Label_Text("QRLabel3"), QString("THIS YEAR"));
        QCOMPARE(page.Label_Text("QRLabel6"), QString("LAST YEAR"));
        QCOMPARE(page.Label_Text("QRLabel9"), QString("PERCENTAGE VERSUS LAST YEAR"));
        // There are three column groups (this year, last year and percentage), each headed by a
        // week total and a cumulative total.
        for (const char *name : {"QRLabel1", "QRLabel5", "QRLabel8"})
            QCOMPARE(page.Label_Text(name), QString("Week total"));
        for (const char *name : {"QRLabel4", "QRLabel7", "QRLabel10"})
            QCOMPARE(page.Label_Text(name), QString("Cumm. total"));
        QCOMPARE(page.Label_Text("QRLabel2"), model.Texts.Lang_Report_Footer);
        // Page_Chart cannot be used on this page, because it has no chart.
        QVERIFY(page.Charts.empty());
    }

    // The renderer places the page inside the margins: a legend square shows its
    // row colour 12.7 mm plus its position from the sheet's corner, and a
    // comment longer than its box is cut at the box.
    void rendered_page_geometry() {
        Model model = English_Model();
        TPrint_Week_Form form;
        // Two hundred lines far exceed the comment box, so the second check below can see whether
        // the overflow is clipped.
        form.Set_Comment(QString("line\n").repeated(200), Report_Text_Format::Plain);
        form.fillweekPrintForm(model, {});
        const QImage image = Report_Image(form.Page(), 96);
        // At 96 dpi, 595 * 96 / 72 = 793.3 and 842 * 96 / 72 = 1122.7 round to 793 x 1123.
        QCOMPARE(image.size(), QSize(793, 1123)); // A4 of 595 x 842 points
        // 12.7 mm is half an inch, which is 48 pixels at 96 dpi.
        const double margin = 12.7 / 25.4 * 96;
        const Report_Square *square = form.Page().Square("QRShape11");
        QVERIFY(square);
        // The centre is sampled 4.5 units past the square's corner, on top of the 48-pixel margin.
        const QPoint centre(qRound(margin + square->X + 4.5), qRound(margin + square->Y + 4.5));
        QCOMPARE(image.pixelColor(centre), QColor(255, 0, 0));

        const QRectF box = form.Page().Text_Box("CommentBox")->Box;
        // Counts pixels darker than mid-grey across the comment box's width between two heights,
        // each offset by the margin.
        auto dark_pixels = [&](double top, double bottom) {
            int dark = 0;
            for (int y = qRound(margin + top); y < qRound(margin + bottom); ++y)
                for (int x = qRound(margin + box.left()); x < qRound(margin + box.right()); ++x)
                    dark += qGray(image.pixel(x, y)) < 128;
            return dark;
        };
        QVERIFY(dark_pixels(box.top(), box.bottom()) > 0);
        // Nothing may be drawn between the box bottom and the footer QRLabel61, so the lines past
        // the box were cut.
        QCOMPARE(dark_pixels(box.bottom() + 1, form.Page().Label("QRLabel61")->Y - 1), 0);
    }

    // Every view kind, statistics included, gets a data row named by its number.
    void note_keeps_clear_of_the_form_data() {
        QTest::addColumn<int>("view_kind");
        for (const int kind : {Day_View_Kind, Week_View_Kind, Week_QF_View_Kind, Month_View_Kind,
                               Quarter_View_Kind, Statistics_View_Kind})
            QTest::newRow(qPrintable(QString::number(kind))) << kind;
    }

    void note_keeps_clear_of_the_form() {
        QFETCH(int, view_kind);
        Model model = English_Model();
        Pick_Week(model, 1, QDate(2024, 3, 13));
        const Row_Selections rows = Sample_Rows(view_kind);
        Report_Forms forms;
        forms.Form(view_kind).Set_Comment("A comment", Report_Text_Format::Plain);
        // With no days, row 1 is uncollected, so this page carries no note and serves as the
        // reference layout.
        const Report_Page without = forms.Fill(view_kind, model, rows, Sample_Result());
        QVERIFY(!without.Label(Report_Note_Label));

        using S = Day_Status;
        // Of Present, Missing, Empty and Future, the three that are not Present count as days
        // without data.
        const Report_Page &page =
            forms.Fill(view_kind, model, rows, Sample_Result({S::Present, S::Missing, S::Empty, S::Future}));
        const Report_Label *note = page.Label(Report_Note_Label);
        QVERIFY(note);
        QCOMPARE(note->Text, QStringLiteral("Note: 3 of the 4 days in this report have no data."));
        const QRectF place = Report_Label_Rect(*note);
        // Adding the note moves no other element: the rectangles without the note label match the
        // reference page.
        QVERIFY(Report_Element_Rects(page, Report_Note_Label) == Report_Element_Rects(without));
        for (const QRectF &element : Report_Element_Rects(without))
            QVERIFY2(!element.intersects(place), qPrintable(QString("note %1,%2 %3x%4 meets %5,%6 %7x%8")
                                                                .arg(place.x())
                                                                .arg(place.y())
                                                                .arg(place.width())
                                                                .arg(place.height())
                                                                .arg(element.x())
                                                                .arg(element.y())
                                                                .arg(element.width())
                                                                .arg(element.height())));
        // It stays within the span of the form, which may reach into the margins.
        QRectF form;
        // The union of the other elements' rectangles bounds where the note may go.
        for (const QRectF &element : Report_Element_Rects(without))
            form |= element;
        QVERIFY(form.contains(place));
        // Turning eliding off and setting width 0 gives the label's natural size, so equal widths
        // mean the text was not shortened.
        Report_Label whole = *note;
        whole.Elide = false;
        whole.Width = 0;
        QCOMPARE(place.width(), Report_Label_Rect(whole).width()); // not cut short

        // A view whose days are all there takes the note off again.
        QVERIFY(!forms.Fill(view_kind, model, rows, Sample_Result({S::Present})).Label(Report_Note_Label));
    }

    void pdf_is_one_page_with_the_texts_data() {
        QTest::addColumn<int>("view_kind");
        QTest::addColumn<QString>("page_size");
        QTest::addColumn<QStringList>("texts");
        // The day report is landscape, so pdfinfo lists 842 x 595.
        QTest::newRow("day") << Day_View_Kind << "842 x 595 pts (A4)"
                             << QStringList{"12-03-2024, Shop, Totals in", "Day Total", "24", "A comment"};
        QTest::newRow("week") << Week_View_Kind << "595 x 842 pts (A4)"
                              << QStringList{"Week: 11, 2024, Shop, Totals in", "Wednesday", "Week Total",
                                             "A comment"};
        QTest::newRow("week QF") << Week_QF_View_Kind << "595 x 842 pts (A4)"
                                 << QStringList{"Week: 11, 2024, Shop, Totals in", "Saturday", "A comment"};
        QTest::newRow("month") << Month_View_Kind << "612 x 792 pts (letter)"
                               << QStringList{"Month 3, 2024, Shop, Totals in", "Month Total", "A comment"};
        QTest::newRow("quarter") << Quarter_View_Kind << "595 x 842 pts (A4)"
                                 << QStringList{"Period 1, 2024, Shop, Totals in", "WK13", "Total (Visitors)",
                                                "A comment"};
        QTest::newRow("statistics") << Statistics_View_Kind << "595 x 842 pts (A4)"
                                    << QStringList{"Year: 2023 - 2024, Shop", "THIS YEAR", "Week 53"};
    }

    void pdf_is_one_page_with_the_texts() {
        QFETCH(int, view_kind);
        QFETCH(QString, page_size);
        QFETCH(QStringList, texts);
        const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        // Without poppler's tools, the PDF cannot be read back, so the test skips.
        if (pdfinfo.isEmpty() || pdftotext.isEmpty())
            QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");

        Model model = English_Model();
        Pick_Week(model, 1, QDate(2024, 3, 13));
        Report_Forms forms;
        // The HTML comment must come out as the plain text "A comment", with no tags.
        forms.Form(view_kind).Set_Comment("<p>A <b>comment</b></p>", Report_Text_Format::Html);
        const Report_Page &page = forms.Fill(view_kind, model, Sample_Rows(view_kind),
                                             Sample_Result({Day_Status::Missing, Day_Status::Present}));
        // Of Missing and Present, one day lacks data, so every kind expects this note.
        texts.append("Note: 1 of the 2 days in this report have no data.");

        QTemporaryDir dir;
        const QString path = dir.filePath("report.pdf");
        QString error;
        QVERIFY2(Save_Report_Pdf(page, path, &error), qPrintable(error));

        QProcess info;
        info.start(pdfinfo, {path});
        QVERIFY(info.waitForFinished());
        const QString details = QString::fromUtf8(info.readAllStandardOutput());
        // The 1 must be followed by a line break, so two or more pages fail.
        QVERIFY2(details.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(details));
        // pdfinfo pads "Page size:" to its value column, and these spaces must match that padding.
        QVERIFY2(details.contains("Page size:       " + page_size), qPrintable(details));

        QProcess text;
        // -layout keeps each printed line together, and - sends the text to standard output.
        text.start(pdftotext, {"-layout", path, "-"});
        QVERIFY(text.waitForFinished());
        const QString content = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(content.contains(model.Texts.Lang_Report_Footer), qPrintable(content));
        for (const QString &expected : texts)
            QVERIFY2(content.contains(expected), qPrintable(expected + " missing in:\n" + content));
    }
};

QTEST_MAIN(Test_Reports)
#include "test_reports.moc"
