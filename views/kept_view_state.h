#pragma once

#include <QList>
#include <QPointer>

class QAbstractScrollArea;
class QWidget;

namespace telvo {

// What a page's view computed again in the background must leave as it was:
// where its lists are scrolled, what is selected in them and which widget has
// the focus. Taken before the computation, put back after it.
class Kept_View_State {
public:
    explicit Kept_View_State(QWidget *page);

    void Restore() const;

private:
    struct Cell {
        int Row = 0;
        int Column = 0;
    };
    struct Area {
        QPointer<QAbstractScrollArea> Widget;
        int Horizontal = 0;
        int Vertical = 0;
        QList<Cell> Selected; // item views only
        Cell Current{-1, -1};
    };
    QList<Area> Areas;
    QPointer<QWidget> Focus;
};

} // namespace telvo
