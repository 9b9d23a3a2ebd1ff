/*
 * Draws a calendar grid of days coloured by status, with a legend underneath that names each
 * colour. Set_Days and Set_Legend store what they are given, then ask for new geometry and a
 * repaint. sizeHint, the tooltip handler and paintEvent all place cells through Cell_Rect, so a
 * drawn cell and its tooltip area always agree. The legend follows the order of Statuses, and
 * Set_Legend and paintEvent both index it by the same position.
 */
#include "health_strip.h"

#include "data/completeness_texts.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace telvo {

namespace {

constexpr int Cell = 13;
constexpr int Gap = 2;
// The distance from one cell's corner to the next: 13 pixels of cell plus 2 of gap, so 15.
constexpr int Pitch = Cell + Gap;
constexpr int Weekdays = 7;
constexpr int Legend_Gap = 8;

constexpr Day_Status Statuses[] = {Day_Status::Present, Day_Status::Empty, Day_Status::Missing,
                                   Day_Status::Unreadable, Day_Status::Future};

} // namespace

QColor Day_Status_Colour(Day_Status status) {
    switch (status) {
    case Day_Status::Present:
        return QColor(0x3c, 0xa0, 0x4c);
    case Day_Status::Empty:
        return QColor(0xe8, 0xb9, 0x1e);
    case Day_Status::Missing:
        return QColor(0xd6, 0x3a, 0x3a);
    case Day_Status::Unreadable:
        return QColor(0x7b, 0x3f, 0xa8);
    case Day_Status::Future:
        return QColor(0xd4, 0xd4, 0xd4);
    }
    // A value outside the switch gives a default-constructed QColor, which is invalid.
    return {};
}

Health_Strip::Health_Strip(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Health_Strip"));
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
}

void Health_Strip::Set_Legend(const Language_Texts &texts) {
    Legend.clear();
    // Legend[k] is the name of Statuses[k]. paintEvent relies on this order to put the right
    // colour beside each name.
    for (const Day_Status status : Statuses)
        Legend.append(Day_Status_Text(status, texts));
    updateGeometry();
    update();
}

void Health_Strip::Set_Days(const QList<Strip_Day> &days, int leading_blanks) {
    Days = days;
    Leading_Blanks = leading_blanks;
    updateGeometry();
    update();
}

QRect Health_Strip::Cell_Rect(int index) const {
    // The blanks push every day further down the weekday column. For example, Leading_Blanks 3 and
    // index 5 give position 8, which is column 1, row 1, a cell at (15, 15).
    const int position = index + Leading_Blanks;
    return {(position / Weekdays) * Pitch, (position % Weekdays) * Pitch, Cell, Cell};
}

int Health_Strip::Grid_Height() const {
    // Seven rows less the gap after the last one: 7 × 15 − 2 = 103 pixels.
    return Weekdays * Pitch - Gap;
}

QSize Health_Strip::sizeHint() const {
    // Columns round up: 31 days after 3 blanks give (31 + 3 + 6) / 7 = 5 columns, which is 5 × 15
    // − 2 = 73 pixels wide. With no days, one column is still reserved.
    const int columns =
        Days.isEmpty() ? 1 : (static_cast<int>(Days.size()) + Leading_Blanks + Weekdays - 1) / Weekdays;
    int legend_width = 0;
    for (const QString &name : Legend)
        legend_width += Cell + 4 + fontMetrics().horizontalAdvance(name) + 3 * Gap * 2;
    const int width = std::max(columns * Pitch - Gap, legend_width);
    return {width, Grid_Height() + Legend_Gap + std::max(Cell, fontMetrics().height())};
}

bool Health_Strip::event(QEvent *event) {
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        for (int i = 0; i < Days.size(); ++i) {
            // Widening each cell by the gap to its right and below makes a point in a gap count
            // for the cell above and to the left of it.
            if (Cell_Rect(i).adjusted(0, 0, Gap, Gap).contains(help->pos())) {
                QToolTip::showText(help->globalPos(), Days[i].Tip, this, Cell_Rect(i));
                return true;
            }
        }
        // Outside every cell the tooltip is hidden, yet the event is still reported as handled.
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    return QWidget::event(event);
}

void Health_Strip::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QColor outline = palette().color(QPalette::Mid);
    for (int i = 0; i < Days.size(); ++i) {
        painter.setPen(outline);
        painter.setBrush(Day_Status_Colour(Days[i].Status));
        // Shrinking by one pixel keeps the outlined square at 13 × 13, because a rectangle drawn
        // with a pen covers one pixel more than its size.
        painter.drawRect(Cell_Rect(i).adjusted(0, 0, -1, -1));
    }

    int x = 0;
    const int y = Grid_Height() + Legend_Gap;
    const int text_height = std::max(Cell, fontMetrics().height());
    for (int k = 0; k < Legend.size(); ++k) {
        painter.setPen(outline);
        painter.setBrush(Day_Status_Colour(Statuses[k]));
        // The swatch is centred vertically on the line of text, which is at least one cell high.
        painter.drawRect(QRect(x, y + (text_height - Cell) / 2, Cell, Cell).adjusted(0, 0, -1, -1));
        x += Cell + 4;
        painter.setPen(palette().color(QPalette::WindowText));
        const int width = fontMetrics().horizontalAdvance(Legend[k]);
        painter.drawText(QRect(x, y, width, text_height), Qt::AlignLeft | Qt::AlignVCenter, Legend[k]);
        x += width + 3 * Gap * 2;
    }
}

} // namespace telvo
