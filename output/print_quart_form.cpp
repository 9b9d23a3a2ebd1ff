/*
 * Lays out the quarter report page once and refills its chart and labels on each print. The
 * constructor places the header rule, the chart, a five-row legend, a table with thirteen week
 * columns for each row, a totals block, the comments heading, the comment box and the footer.
 * Every element gets a QRLabel or QRShape number. The fill method writes to those same names, so
 * any number changed in the constructor must also change in the fill method. Week cells interleave
 * by row: the cell of row r in week w is QRLabel 25 + r + 5 * (w - 1).
 */
#include "print_quart_form.h"

#include "report_texts.h"

#include "charts/chart_rows.h"
#include "charts/quarter_chart.h"
#include "data/text_functions.h"
#include "data/view_kind.h"

namespace telvo {

namespace {

constexpr int Weeks = 13;
constexpr double Row_Step = 24;
constexpr double First_Row_Y = 500;
constexpr double Total_Step = 16;
constexpr double First_Total_Y = 709;
constexpr double Cell_Width = 40;

// Week 1's heading starts at x 56 and each later week starts 48 pixels further right, so week 13
// starts at 56 + 48 * 12 = 632.
double Week_Heading_X(int week) {
    return 56 + 48 * (week - 1);
}

} // namespace

TPrint_Quart_Form::TPrint_Quart_Form() : Report_Form(Quarter_View_Kind) {
    Add_Rule(QR_Shape(21), 0, 16, 697, 2);
    Add_Chart(QStringLiteral("Quart_Chart"), QRectF(0, 64, 697, 238));
    // The legend uses QRShape4 to QRShape8 and QRLabel14 to QRLabel18; the fill method writes the
    // row legends to QRLabel(13 + r), which are the same labels.
    Add_Legend({QR_Shape(1), 4, 14}, {QRectF(8, 324, 649, 91), 16, 334, 48, 331});

    Add_Rule(QR_Shape(2), 8, 459, 681, 3, 33);
    for (int week = 1; week <= Weeks; ++week) {
        Add_Label(QR_Label(week), Week_Heading_X(week), 470, 0, Report_Align::Left, Heading_Font());
        Set_Label(QR_Label(week), QStringLiteral("WK%1").arg(week, 2, 10, QLatin1Char('0')));
    }
    // The cell numbers run from 26 (row 1, week 1) to 25 + 5 + 60 = 90 (row 5, week 13), just
    // below QRLabel91, the footer.
    for (int r = 1; r <= Rows_Per_View; ++r) {
        const double y = First_Row_Y + Row_Step * (r - 1);
        Add_Square(QR_Shape(8 + r), 16, y + 3, Row_Colour(r));
        // The week totals end where their heading ends.
        for (int week = 1; week <= Weeks; ++week)
            Add_Label(QR_Label(25 + r + 5 * (week - 1)), Week_Heading_X(week) + 30 - Cell_Width, y,
                      Cell_Width, Report_Align::Right);
    }
    Add_Rule(QR_Shape(3), 8, 619, 681, 3);

    Add_Rule(QR_Shape(14), 256, 669, 169, 3, 33);
    Add_Label(QR_Label(20), 256, 677, 169, Report_Align::Centre, Comments_Heading_Font());
    for (int r = 1; r <= Rows_Per_View; ++r) {
        const double y = First_Total_Y + Total_Step * (r - 1);
        Add_Square(QR_Shape(14 + r), 272, y + 3, Row_Colour(r));
        Add_Label(QR_Label(20 + r), 312, y, 68, Report_Align::Right);
    }
    Add_Rule(QR_Shape(20), 256, 789, 169, 3);

    Add_Label(QR_Label(19), 8, 857, 0, Report_Align::Left, Comments_Heading_Font());
    Add_Comment_Box(QStringLiteral("CommentBox"), QRectF(8, 875, 609, 118));
    Add_Label(QR_Label(91), 8, 1001);
    Footer_Label = QR_Label(91);
}

void TPrint_Quart_Form::fillQuartPrintForm(const Model &model, const Row_Selections &rows,
                                           const View_Completeness &completeness) {
    const Language_Texts &texts = model.Texts;
    Chart &chart = Form_Chart().Content;
    // The chart is drawn with this view's completeness, and its own legend is turned off because
    // the page carries the framed legend.
    Draw_Quarter_Chart(chart, model, rows, completeness);
    chart.Legend_Visible = false;
    chart.Bottom_Axis.Title = texts.Lang_Weeks;
    chart.Left_Axis.Title = texts.Lang_Visitors;
    for (int r = 1; r <= Rows_Per_View; ++r)
        chart.Series_At(r).Title = Report_Series_Title(r, rows[r].Zone_Text);

    for (int r = 1; r <= Rows_Per_View; ++r) {
        const Row_Selection &row = rows[r];
        // The legend reads "period, device, zone".
        const QString legend =
            row.Period_Text + QStringLiteral(", ") + row.Device_Text + QStringLiteral(", ") + row.Zone_Text;
        // When all three texts are empty, the joined string is only the two separators, ", , ",
        // which has 4 characters; the row's legend line is then left blank.
        Set_Label(QR_Label(13 + r), legend.size() == 4 ? QString() : legend);
    }
    Set_Label(QR_Label(19), texts.Lang_Comments);
    Set_Label(QR_Label(20), texts.Lang_Total + QStringLiteral(" (") + texts.Lang_Visitors + QLatin1Char(')'));
    // Each row shows its period total and its thirteen week totals, taken from Quarter_Results at
    // the same row index.
    for (int r = 1; r <= Rows_Per_View; ++r) {
        const Quarter_Result &result = model.Quarter_Results[r];
        Set_Label(QR_Label(20 + r), Int_To_Text(result.Total));
        for (int week = 1; week <= Weeks; ++week)
            Set_Label(QR_Label(25 + r + 5 * (week - 1)), Int_To_Text(result.Week[week]));
    }
    Set_Label(QR_Label(91), texts.Lang_Report_Footer);
}

} // namespace telvo
