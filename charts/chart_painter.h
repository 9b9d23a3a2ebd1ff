#pragma once

#include "chart.h"

#include <QPainter>
#include <QRectF>

namespace telvo {

// Draws the chart inside target and nowhere else: on a widget, a bitmap or a
// report page alike. The background is left to the caller.
void Draw_Chart(QPainter &painter, const QRectF &target, const Chart &chart);

// A grey hatched area: the look of days without data, wherever they are shown.
void Draw_No_Data_Area(QPainter &painter, const QRectF &area);

} // namespace telvo
