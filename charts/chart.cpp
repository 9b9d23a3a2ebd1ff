/*
 * Provides the small behaviours of the chart structures: adding data or label points to a series,
 * looking up a series by its 1-based number, and emptying every series while keeping its style.
 */
#include "chart.h"

namespace telvo {

void Chart_Series::Add_Point(double x, double y, const QColor &colour, Point_Mark mark) {
    // No label is given, so the point is data and is drawn.
    Points.push_back(Chart_Point{x, y, std::nullopt, colour, mark});
}

void Chart_Series::Add_Label_Point(double x, double y, const QString &label, const QColor &colour) {
    Points.push_back(Chart_Point{x, y, label, colour});
}

Chart_Series &Chart::Series_At(int number) {
    // Number 1 is index 0. A number of 0, or one beyond the series count, makes at() throw
    // std::out_of_range.
    return Series.at(static_cast<std::size_t>(number - 1));
}

const Chart_Series &Chart::Series_At(int number) const {
    return Series.at(static_cast<std::size_t>(number - 1));
}

void Chart::Clear_Points() {
    for (Chart_Series &series : Series)
        series.Points.clear();
}

} // namespace telvo
