/*
 * Renders a Chart into a rectangle with QPainter. Draw_Chart clips to the target and runs a
 * Chart_Renderer. The renderer shrinks one shared area in a fixed order: title lines off the top,
 * legend off the bottom, then axis titles, labels and tick widths off the plot's sides. What is
 * left becomes the plot in Chart_Geometry, and grid, series and axes are then drawn from that
 * geometry. Label points, when any active series has them, replace the numeric ticks of the bottom
 * axis. They also drop the vertical grid lines.
 */
#include "chart_painter.h"

#include "chart_geometry.h"
#include "chart_legend.h"
#include "chart_style.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <map>

namespace telvo {

namespace {

using namespace chart_style;

// llround rounds half away from zero, so 2.5 shows as "3" and -2.5 as "-3"; ticks never show
// decimals.
QString Tick_Text(double value) {
    return QString::number(std::llround(value));
}

// Only blank lines at the two ends are dropped; blank lines between others stay as spacing.
QStringList Shown_Title_Lines(const Chart &chart) {
    QStringList lines = chart.Title;
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    while (!lines.isEmpty() && lines.first().trimmed().isEmpty())
        lines.removeFirst();
    return lines;
}

// The bottom axis shows the labels of the label points when there are any,
// each X taking the label of the first active series that has one there.
std::map<double, QString> Bottom_Labels(const Chart &chart) {
    // The map keeps X in ascending order, which lets Draw_Bottom_Labels walk left to right, and
    // emplace leaves an X already present untouched.
    std::map<double, QString> labels;
    for (const Chart_Series &series : chart.Series) {
        if (!series.Active)
            continue;
        for (const Chart_Point &point : series.Points) {
            if (point.Label)
                labels.emplace(point.X, *point.Label);
        }
    }
    return labels;
}

QColor Point_Colour(const Chart_Series &series, const Chart_Point &point) {
    return point.Colour.isValid() ? point.Colour : series.Colour;
}

// The mark above a bar some of whose days had no data.
QRectF Incomplete_Mark(const QRectF &bar) {
    // The mark is at least 4 and at most 10 pixels wide and centred on the bar: a 2-pixel bar gets
    // a 4-pixel mark, a 30-pixel bar a 10-pixel one.
    const double width = std::clamp(bar.width(), 4.0, 10.0);
    // Uses whichever edge is higher on screen, so the mark sits 2 pixels above the bar for either
    // orientation of its rectangle.
    const double top = std::min(bar.top(), bar.bottom()) - 2 - Incomplete_Mark_Height;
    return QRectF(bar.center().x() - width / 2, top, width, Incomplete_Mark_Height);
}

void Draw_Bars(QPainter &painter, const Chart_Geometry &geometry, const Chart_Series &series) {
    for (const Chart_Point &point : series.Points) {
        // Label points only name the axis and are not drawn.
        if (point.Label)
            continue;
        const QRectF bar =
            geometry.Bar_Rect(point.X, point.Y, series.Bar_Offset_Percent, series.Bar_Width_Percent);
        // A bar without area draws nothing, not even a no-data hatch.
        if (bar.isEmpty())
            continue;
        if (point.Mark == Point_Mark::No_Data) {
            Draw_No_Data_Area(painter, bar);
            continue;
        }
        // An incomplete point gets the mark and then still falls through to draw its bar.
        if (point.Mark == Point_Mark::Incomplete)
            Draw_No_Data_Area(painter, Incomplete_Mark(bar));
        const QColor colour = Point_Colour(series, point);
        // An outline keeps light colours visible on white; thin bars get none so the colour shows.
        if (bar.width() >= 5)
            painter.setPen(QPen(colour.darker(170), 1));
        else
            painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawRect(bar);
    }
}

// A line breaks at a point without data, which shows as a hollow marker
// instead of a dive to zero; a point left with no neighbour to join gets a dot.
void Draw_Line(QPainter &painter, const Chart_Geometry &geometry, const Chart_Series &series) {
    // Only data points are collected, so neighbours are adjacent data points with label points
    // skipped.
    std::vector<const Chart_Point *> points;
    for (const Chart_Point &point : series.Points) {
        if (!point.Label)
            points.push_back(&point);
    }
    const auto joined = [&](std::size_t i) {
        // An index past the end counts as not joined, which makes the i + 1 check safe on the last
        // point.
        return i < points.size() && points[i]->Mark != Point_Mark::No_Data;
    };
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Chart_Point &point = *points[i];
        const QPointF at(geometry.Pixel_X(point.X), geometry.Pixel_Y(point.Y));
        const QColor colour = Point_Colour(series, point);
        // A No_Data point is drawn as a white-filled ring at its own Y and joins no segment.
        if (!joined(i)) {
            painter.setPen(QPen(colour, 1.5));
            painter.setBrush(Qt::white);
            painter.drawEllipse(at, No_Data_Marker_Radius, No_Data_Marker_Radius);
            continue;
        }
        // Each segment is drawn from the point behind it. For marks None, None, No_Data, None,
        // No_Data, point 1 draws segment 0–1, points 2 and 4 draw rings, and point 3 draws a dot.
        if (i > 0 && joined(i - 1)) {
            const Chart_Point &previous = *points[i - 1];
            painter.setPen(QPen(colour, series.Line_Width, series.Pen_Style, Qt::RoundCap, Qt::RoundJoin));
            painter.drawLine(QPointF(geometry.Pixel_X(previous.X), geometry.Pixel_Y(previous.Y)), at);
        } else if (!joined(i + 1) && (i > 0 || i + 1 < points.size())) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            painter.drawEllipse(at, series.Line_Width + 1, series.Line_Width + 1);
        }
    }
}

class Chart_Renderer {
public:
    // Fonts and their metrics are made once per renderer and used for every measurement and text.
    Chart_Renderer(QPainter &painter, const QRectF &target, const Chart &chart)
        : painter_(painter), target_(target), chart_(chart), text_font_(Font(Text_Pixels)),
          title_font_(Font(Title_Pixels, true)), text_metrics_(text_font_), title_metrics_(title_font_) {}

    // Each stage takes its space from area before the next stage runs, so the order of calls sets
    // the layout.
    void Draw() {
        QRectF area = target_.adjusted(Margin, Margin, -Margin, -Margin);
        if (area.width() <= 0 || area.height() <= 0)
            return;
        Draw_Title(area);
        Draw_Legend(area);
        Place_Plot(area);
        // A plot under 8 pixels in either direction still gets its title and legend, but no grid,
        // series or axes.
        if (geometry_.Plot.width() < 8 || geometry_.Plot.height() < 8)
            return;
        Draw_Grid();
        Draw_Series();
        Draw_Axes();
    }

private:
    double Text_Height() const { return text_metrics_.height(); }

    void Draw_Title(QRectF &area) {
        const QStringList lines = Shown_Title_Lines(chart_);
        if (lines.isEmpty())
            return;
        painter_.setFont(title_font_);
        painter_.setPen(Title_Colour);
        for (const QString &line : lines) {
            const QRectF box(area.left(), area.top(), area.width(), title_metrics_.height());
            painter_.drawText(box, Qt::AlignCenter,
                              title_metrics_.elidedText(line, Qt::ElideRight, area.width()));
            // Each title line takes one title-font line height and is elided on the right to the
            // area width.
            area.setTop(area.top() + title_metrics_.height());
        }
        area.setTop(area.top() + 4);
    }

    void Draw_Legend(QRectF &area) {
        if (!chart_.Legend_Visible)
            return;
        // The legend never takes more than a third of the height from the plot.
        const double line_height = text_metrics_.height() + 2;
        // The legend is limited to a third of the area height: an area 300 pixels high with
        // 16-pixel lines allows 300 / 3 / 16 = 6.25, so 6 lines.
        const int max_lines = static_cast<int>(area.height() / 3 / line_height);
        const Legend_Layout legend = Layout_Legend(chart_, text_font_, area.width(), max_lines);
        if (legend.Entries.empty())
            return;
        // Layout_Legend places entries relative to its own top-left corner. They are moved so the
        // legend's bottom meets the bottom of the area.
        const QPointF origin(area.left(), area.bottom() - legend.Height);
        painter_.setFont(text_font_);
        for (const Legend_Entry &entry : legend.Entries) {
            painter_.setPen(QPen(entry.Colour.darker(170), 1));
            painter_.setBrush(entry.Colour);
            painter_.drawRect(entry.Square.translated(origin));
            painter_.setPen(Text_Colour);
            painter_.drawText(entry.Text_Box.translated(origin), Qt::AlignLeft | Qt::AlignVCenter,
                              entry.Text);
        }
        // A 6-pixel gap separates the plot from the legend.
        area.setBottom(origin.y() - 6);
    }

    // area is taken by value: what is left after all reserves becomes geometry_.Plot.
    void Place_Plot(QRectF area) {
        const Data_Extent extent = Chart_Extent(chart_);
        labels_ = Bottom_Labels(chart_);
        const Chart_Axis &left = chart_.Left_Axis;
        const Chart_Axis &bottom = chart_.Bottom_Axis;

        if (!bottom.Title.isEmpty())
            area.setBottom(area.bottom() - Text_Height() - 2);
        if (bottom.Labels_Visible)
            area.setBottom(area.bottom() - Tick_Length - Text_Height() - 1);
        if (!left.Title.isEmpty())
            area.setLeft(area.left() + Text_Height() + 4);
        if (left.Labels_Visible)
            area.setTop(area.top() + Text_Height() / 2);

        // One Y interval per 36 pixels or per 2.5 text lines, whichever is larger. For 200 pixels
        // with 14-pixel text that is max(36, 35) = 36, giving 5 intervals.
        const int y_intervals = static_cast<int>(area.height() / std::max(36.0, Text_Height() * 2.5));
        if (left.Automatic) {
            // A little headroom keeps the highest bar or line off the edge of the plot.
            const double headroom = (extent.Y_Max - extent.Y_Min) * 0.03;
            geometry_.Y =
                Automatic_Scale(extent.Y_Min < 0 ? extent.Y_Min - headroom : extent.Y_Min,
                                extent.Y_Max > 0 ? extent.Y_Max + headroom : extent.Y_Max, y_intervals);
        } else {
            geometry_.Y = Fixed_Scale(left.Minimum, left.Maximum, y_intervals);
        }
        // Tick widths are known only after the scale is made. Narrowing the area here does not
        // change the height the scale was computed for.
        if (left.Labels_Visible) {
            double widest = 0;
            for (const double tick : geometry_.Y.Ticks())
                widest = std::max(widest, text_metrics_.horizontalAdvance(Tick_Text(tick)));
            area.setLeft(area.left() + widest + Tick_Length + 3);
        }

        const double x_min = bottom.Automatic ? extent.X_Min : bottom.Minimum;
        const double x_max = bottom.Automatic ? extent.X_Max : bottom.Maximum;
        // Room on the right for half of the last label, which is centred on the plot's edge.
        double widest_x = 0;
        // With label points there is no right reserve, and widest_x stays 0.
        if (labels_.empty()) {
            widest_x = std::max(text_metrics_.horizontalAdvance(Tick_Text(x_min)),
                                text_metrics_.horizontalAdvance(Tick_Text(x_max)));
            area.setRight(area.right() - widest_x / 2);
        }
        // Each X interval needs room for the widest end tick plus 8 pixels. Ticks "0" and "365"
        // with the wider 21 pixels in a 600-pixel plot give 600 / 29, so 20 intervals. With label
        // points it is width / 8.
        const int x_intervals = static_cast<int>(area.width() / (widest_x + 8));
        // The bottom axis uses Fixed_Scale in both cases; Automatic only changes where its limits
        // come from.
        geometry_.X = Fixed_Scale(x_min, x_max, x_intervals);
        geometry_.Slot = extent.Slot;
        geometry_.Bar_Series = extent.Bar_Series;
        geometry_.Plot = area;
    }

    void Draw_Grid() {
        painter_.save();
        // Antialiasing off and rounded coordinates keep 1-pixel grid lines sharp.
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setPen(QPen(Grid_Colour, 1));
        const QRectF &plot = geometry_.Plot;
        if (chart_.Left_Axis.Labels_Visible) {
            for (const double tick : geometry_.Y.Ticks()) {
                const double y = std::round(geometry_.Pixel_Y(tick));
                painter_.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
            }
        }
        // Vertical grid lines follow numeric X ticks only, never label points.
        if (labels_.empty() && chart_.Bottom_Axis.Labels_Visible) {
            for (const double tick : geometry_.X.Ticks()) {
                const double x = std::round(geometry_.Pixel_X(tick));
                painter_.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
            }
        }
        painter_.restore();
    }

    void Draw_Series() {
        painter_.save();
        // IntersectClip keeps the target clip set in Draw_Chart and narrows it to the plot.
        painter_.setClipRect(geometry_.Plot, Qt::IntersectClip);
        for (const Chart_Series &series : chart_.Series) {
            if (!series.Active)
                continue;
            if (series.Kind == Series_Kind::Bar) {
                // Bars are drawn without antialiasing for sharp edges; lines with it for smooth
                // slopes. The hint is set per series because the two kinds can be mixed.
                painter_.setRenderHint(QPainter::Antialiasing, false);
                Draw_Bars(painter_, geometry_, series);
            } else {
                painter_.setRenderHint(QPainter::Antialiasing, true);
                Draw_Line(painter_, geometry_, series);
            }
        }
        // Restoring ends the plot clip and render hint before the axes are drawn outside the plot.
        painter_.restore();
    }

    void Draw_Axes() {
        const QRectF &plot = geometry_.Plot;
        const Chart_Axis &left = chart_.Left_Axis;
        const Chart_Axis &bottom = chart_.Bottom_Axis;
        painter_.save();
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setFont(text_font_);
        const QPen axis_pen(Axis_Colour, 1);

        if (left.Line_Visible) {
            painter_.setPen(axis_pen);
            painter_.drawLine(plot.topLeft(), plot.bottomLeft());
        }
        if (bottom.Line_Visible) {
            painter_.setPen(axis_pen);
            painter_.drawLine(plot.bottomLeft(), plot.bottomRight());
        }
        if (left.Labels_Visible) {
            for (const double tick : geometry_.Y.Ticks()) {
                const double y = std::round(geometry_.Pixel_Y(tick));
                painter_.setPen(axis_pen);
                painter_.drawLine(QPointF(plot.left() - Tick_Length, y), QPointF(plot.left(), y));
                painter_.setPen(Text_Colour);
                // The tick text box runs from the target's left edge to 3 pixels left of the tick
                // mark, and the text is right-aligned in it.
                const QRectF box(target_.left(), y - Text_Height() / 2,
                                 plot.left() - Tick_Length - 3 - target_.left(), Text_Height());
                painter_.drawText(box, Qt::AlignRight | Qt::AlignVCenter, Tick_Text(tick));
            }
        }
        if (bottom.Labels_Visible)
            Draw_Bottom_Labels(axis_pen);
        Draw_Axis_Titles();
        painter_.restore();
    }

    void Draw_Bottom_Label(double x, const QString &text, const QPen &axis_pen, double &free_from) {
        const QRectF &plot = geometry_.Plot;
        const double width = text_metrics_.horizontalAdvance(text);
        // A label that would run into the one before it is left out.
        if (x - width / 2 < free_from)
            return;
        painter_.setPen(axis_pen);
        painter_.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + Tick_Length));
        painter_.setPen(Text_Colour);
        painter_.drawText(
            QRectF(x - width / 2 - 1, plot.bottom() + Tick_Length + 1, width + 2, Text_Height()),
            Qt::AlignCenter, text);
        free_from = x + width / 2 + 6;
    }

    void Draw_Bottom_Labels(const QPen &axis_pen) {
        // The first label may reach into the margin, but not past the target's left edge.
        double free_from = target_.left();
        if (labels_.empty()) {
            for (const double tick : geometry_.X.Ticks())
                Draw_Bottom_Label(std::round(geometry_.Pixel_X(tick)), Tick_Text(tick), axis_pen, free_from);
            return;
        }
        for (const auto &[x, text] : labels_) {
            // Label points outside the bottom axis range get no label.
            if (x >= geometry_.X.Minimum && x <= geometry_.X.Maximum)
                Draw_Bottom_Label(std::round(geometry_.Pixel_X(x)), text, axis_pen, free_from);
        }
    }

    void Draw_Axis_Titles() {
        const QRectF &plot = geometry_.Plot;
        const QRectF inner = target_.adjusted(Margin, Margin, -Margin, -Margin);
        painter_.setPen(Text_Colour);
        const QString &bottom_title = chart_.Bottom_Axis.Title;
        if (!bottom_title.isEmpty()) {
            double top = plot.bottom() + 2;
            if (chart_.Bottom_Axis.Labels_Visible)
                top += Tick_Length + Text_Height() + 1;
            painter_.drawText(QRectF(plot.left(), top, plot.width(), Text_Height()), Qt::AlignCenter,
                              text_metrics_.elidedText(bottom_title, Qt::ElideRight, plot.width()));
        }
        const QString &left_title = chart_.Left_Axis.Title;
        if (!left_title.isEmpty()) {
            painter_.save();
            // The origin moves to the left edge of the inner area at the plot's vertical centre.
            // After a -90° turn the text reads upward, and the box's positive Y runs rightward
            // into the space reserved for the left title.
            painter_.translate(inner.left(), plot.center().y());
            painter_.rotate(-90);
            const double length = plot.height();
            painter_.drawText(QRectF(-length / 2, 0, length, Text_Height()), Qt::AlignCenter,
                              text_metrics_.elidedText(left_title, Qt::ElideRight, length));
            painter_.restore();
        }
    }

    QPainter &painter_;
    QRectF target_;
    const Chart &chart_;
    QFont text_font_;
    QFont title_font_;
    QFontMetricsF text_metrics_;
    QFontMetricsF title_metrics_;
    Chart_Geometry geometry_;
    std::map<double, QString> labels_;
};

} // namespace

void Draw_Chart(QPainter &painter, const QRectF &target, const Chart &chart) {
    // Saving and restoring keeps the clip and pen changes from leaking to the caller's painter.
    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);
    Chart_Renderer(painter, target, chart).Draw();
    painter.restore();
}

void Draw_No_Data_Area(QPainter &painter, const QRectF &area) {
    using namespace chart_style;
    painter.setPen(QPen(No_Data_Hatch, 1));
    painter.setBrush(No_Data_Fill);
    painter.drawRect(area);
    // The area is drawn twice: a solid fill, then a hatch brush over it, because a pattern brush
    // leaves the gaps between its lines unpainted.
    painter.setBrush(QBrush(No_Data_Hatch, Qt::BDiagPattern));
    painter.drawRect(area);
}

} // namespace telvo
