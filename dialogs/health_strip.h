#pragma once

#include "data/day_status.h"
#include "data/language_texts.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

namespace telvo {

// The colour a day's status shows in the data health window, in the strip
// and beside the status in the table.
QColor Day_Status_Colour(Day_Status status);

// One day of the strip: its status and the tooltip that names it.
struct Strip_Day {
    Day_Status Status = Day_Status::Missing;
    QString Tip;
};

// A small calendar of days coloured by status: one column per week, one row
// per weekday, the first column starting Leading_Blanks rows down (the
// weekday of the first day). Below it a legend names each colour. It draws
// what it is given and computes nothing.
class Health_Strip : public QWidget {
    Q_OBJECT
public:
    explicit Health_Strip(QWidget *parent = nullptr);

    // Names the legend's colours in the language of the texts.
    void Set_Legend(const Language_Texts &texts);
    void Set_Days(const QList<Strip_Day> &days, int leading_blanks);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QList<Strip_Day> Days;
    int Leading_Blanks = 0;
    QList<QString> Legend;

    QRect Cell_Rect(int index) const;
    int Grid_Height() const;
};

} // namespace telvo
