#pragma once

#include "data/language_texts.h"

#include <QStackedWidget>

class QLabel;
class QPushButton;

namespace telvo {

class Chart_Widget;

// Takes a page's chart into its place in the page's layout: the chart, or,
// while no device has a name, one line saying so and the button that opens
// the set-up assistant.
class Empty_State : public QStackedWidget {
    Q_OBJECT
public:
    explicit Empty_State(Chart_Widget *chart);

    void Set_Empty(bool empty);
    bool Is_Empty() const;
    void Set_Texts(const Language_Texts &texts);

signals:
    void setupRequested();

private:
    Chart_Widget *Chart;
    QWidget *Notice;
    QLabel *Line;
    QPushButton *Setup_Button;
};

} // namespace telvo
