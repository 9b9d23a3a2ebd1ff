/*
 * Wraps a page's chart in a two-page stack that shows either the chart or a notice with a set-up
 * button. The constructor moves the stack into the chart's place in the parent layout and then
 * takes the chart in as its first page. Set_Empty switches between the two pages, and Is_Empty
 * reads which one is shown. The texts arrive later through Set_Texts.
 */
#include "empty_state.h"

#include "chart_widget.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace telvo {

Empty_State::Empty_State(Chart_Widget *chart)
    : QStackedWidget(chart->parentWidget()), Chart(chart), Notice(new QWidget(this)),
      Line(new QLabel(Notice)), Setup_Button(new QPushButton(Notice)) {
    setObjectName(chart->objectName() + QStringLiteral("_Empty_State"));
    Line->setObjectName(QStringLiteral("No_Devices_Label"));
    Setup_Button->setObjectName(QStringLiteral("Setup_Button"));
    Line->setAlignment(Qt::AlignCenter);
    Line->setWordWrap(true);
    QFont font = Line->font();
    // The notice line is 20 percent larger than its default font, so 10 pt becomes 12 pt.
    font.setPointSizeF(font.pointSizeF() * 1.2);
    Line->setFont(font);

    auto *layout = new QVBoxLayout(Notice);
    layout->addStretch(1);
    layout->addWidget(Line);
    layout->addSpacing(12);
    layout->addWidget(Setup_Button, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    connect(Setup_Button, &QPushButton::clicked, this, &Empty_State::setupRequested);
    // Enter presses it too: it is the one thing to do on a first start.
    Setup_Button->setAutoDefault(true);
    setFocusProxy(Setup_Button);

    // The stack stands where the chart stood, with the chart's stretch.
    if (QLayout *page_layout = chart->parentWidget()->layout())
        delete page_layout->replaceWidget(chart, this);
    // addWidget reparents the chart into the stack. As index 0, the chart is the page shown first.
    addWidget(Chart);
    addWidget(Notice);
}

void Empty_State::Set_Empty(bool empty) {
    setCurrentWidget(empty ? Notice : static_cast<QWidget *>(Chart));
}

bool Empty_State::Is_Empty() const {
    return currentWidget() == Notice;
}

void Empty_State::Set_Texts(const Language_Texts &texts) {
    Line->setText(texts.Lang_No_Devices);
    Setup_Button->setText(texts.Lang_Setup_Button);
}

} // namespace telvo
