/*
 * Gives the chart views per-row conventions for rows 1 to 5: colours, bar and line series, label
 * points for bar groups, and whether a row is chosen. Days_Mark turns a row's day-by-day
 * completeness over a range of days into the mark of the one point that stands for them.
 */
#include "chart_rows.h"

#include "data/view_rows.h"

#include <algorithm>
#include <array>

namespace telvo {

namespace {

const std::array<QColor, Rows_Per_View> Row_Colours = {
    QColor(0, 0, 255), QColor(0, 255, 255), QColor(255, 0, 0), QColor(0, 128, 0), QColor(255, 255, 0)};

} // namespace

QColor Row_Colour(int row) {
    // at throws for a row outside 1..Rows_Per_View.
    return Row_Colours.at(static_cast<std::size_t>(row - 1));
}

QColor Line_Row_Colour(int row) {
    return row == 5 ? QColor(128, 0, 0) : Row_Colour(row);
}

Chart_Series Row_Bar_Series(int row) {
    Chart_Series series;
    series.Kind = Series_Kind::Bar;
    series.Colour = Row_Colour(row);
    // Row 1 is offset by -40 percent, row 3 by 0, and row 5 by 40, 20 percent apart.
    series.Bar_Offset_Percent = -40 + 20 * (row - 1);
    series.Bar_Width_Percent = 100;
    return series;
}

Chart_Series Row_Line_Series(int row, double line_width) {
    Chart_Series series;
    series.Kind = Series_Kind::Line;
    series.Colour = Line_Row_Colour(row);
    series.Line_Width = line_width;
    return series;
}

void Add_Label_Points(Chart_Series &series, const QStringList &labels) {
    for (int k = 1; k <= labels.size(); ++k)
        series.Add_Label_Point(k, k - 1, labels.at(k - 1), Qt::black);
}

bool Row_Is_Chosen(const Row_Selection &row) {
    return !row.Period_Text.isEmpty() && Zone_Is_Chosen(row);
}

bool Any_Row_Chosen(const Row_Selections &rows) {
    return std::any_of(rows.begin(), rows.end(), Row_Is_Chosen);
}

Point_Mark Days_Mark(const Row_Completeness &row, qsizetype from, qsizetype count, bool stub) {
    // There is no mark when completeness was not collected or when no day in the range lacks data.
    if (!row.Collected || !row.Lacks_Data(from, count))
        return Point_Mark::None;
    bool all = true;
    for (qsizetype i = from; i < from + count; ++i)
        all = all && row.Status_At(i) != Day_Status::Present;
    if (all)
        return stub ? Point_Mark::No_Data : Point_Mark::None;
    return Point_Mark::Incomplete;
}

QString Row_Series_Title(const QString &period, const QStringList &parts) {
    if (period.isEmpty())
        return QStringLiteral(" ");
    // For example, "May" with parts "Zone 1" and "Mon" gives "May, Zone 1, Mon".
    return QStringList{period, parts.join(QStringLiteral(", "))}.join(QStringLiteral(", "));
}

} // namespace telvo
