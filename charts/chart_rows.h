#pragma once

#include "chart.h"

#include "data/row_completeness.h"
#include "data/row_selection.h"

#include <QStringList>

namespace telvo {

// Rows keep their colour in every chart: 1 blue, 2 aqua, 3 red, 4 green, 5 yellow.
QColor Row_Colour(int row);
// The day and month charts of the main window draw row 5 in maroon instead.
QColor Line_Row_Colour(int row);

// The bar series of a row: side by side with the other rows' bars at offsets
// -40, -20, 0, 20 and 40 percent of the group, in the row colour.
Chart_Series Row_Bar_Series(int row);
Chart_Series Row_Line_Series(int row, double line_width);

// Label points k = 1..n at X = k, Y = k - 1, in black: they put the labels under the bars.
void Add_Label_Points(Chart_Series &series, const QStringList &labels);

// A row the views collect: it names a period and one of the device's zones.
bool Row_Is_Chosen(const Row_Selection &row);
// A bar chart none of whose rows is chosen draws nothing of its rows: no stubs
// and no legend entries, which would be bare colour squares.
bool Any_Row_Chosen(const Row_Selections &rows);

// The mark of a point that stands for the days [from, from + count) of a
// row: No_Data when none of them had data and the point shows the stub (it
// would pass for a day without visitors), Incomplete when some of several
// lack data, else None.
Point_Mark Days_Mark(const Row_Completeness &row, qsizetype from, qsizetype count, bool stub);

// "period, part, part, ..." for a row with a period text, else a single blank
// that keeps the row's place in the legend.
QString Row_Series_Title(const QString &period, const QStringList &parts);

} // namespace telvo
