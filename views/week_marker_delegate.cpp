#include "week_marker_delegate.h"

#include "charts/chart_painter.h"

#include <QApplication>
#include <QPainter>

#include <algorithm>

namespace telvo {

void Week_Marker_Delegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const {
    // A selected line is highlighted across the marker column too.
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, painter, widget);
    QStyleOptionViewItem text_option = option;
    text_option.rect.setLeft(option.rect.left() + Column_Width);
    QStyledItemDelegate::paint(painter, text_option, index);
    if (!index.data(Lacks_Data_Role).toBool())
        return;
    const int side = std::min(Column_Width - 6, option.rect.height() - 4);
    const QRectF mark(option.rect.left() + (Column_Width - side) / 2.0,
                      option.rect.top() + (option.rect.height() - side) / 2.0, side, side);
    painter->save();
    // The hatch starts at each mark, so it looks the same wherever the list is scrolled.
    painter->setBrushOrigin(mark.topLeft());
    Draw_No_Data_Area(*painter, mark);
    painter->restore();
}

QSize Week_Marker_Delegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const {
    return QStyledItemDelegate::sizeHint(option, index) + QSize(Column_Width, 0);
}

} // namespace telvo
