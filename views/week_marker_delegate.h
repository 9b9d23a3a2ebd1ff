#pragma once

#include <QStyledItemDelegate>

namespace telvo {

// Draws the lines of a list behind a narrow marker column: a line whose
// Lacks_Data_Role is true gets the grey hatched mark the charts draw for days
// without data. The line's text is drawn as it is.
class Week_Marker_Delegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int Lacks_Data_Role = Qt::UserRole + 1;
    static constexpr int Column_Width = 16; // pixels left of the text

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace telvo
