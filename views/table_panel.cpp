/*
 * Builds a sunken frame whose grid layout holds the labels the pages add as cells. Mark_Cell greys
 * single cells, and a left double click on the frame emits doubleClicked, which the pages forward
 * as an export request.
 */
#include "table_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>

namespace telvo {

Table_Panel::Table_Panel(const QString &name, const QString &hint, QWidget *parent)
    : QFrame(parent), Layout(new QGridLayout(this)) {
    setObjectName(name);
    setToolTip(hint);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    setAutoFillBackground(true);
    Layout->setContentsMargins(6, 4, 6, 4);
    Layout->setHorizontalSpacing(6);
    Layout->setVerticalSpacing(1);
}

QLabel *Table_Panel::Add_Cell(const QString &name, int row, int column, Qt::Alignment alignment) {
    auto *label = new QLabel(this);
    if (!name.isEmpty())
        label->setObjectName(name);
    // Vertical centring is always added to the horizontal alignment the caller gives.
    label->setAlignment(alignment | Qt::AlignVCenter);
    Layout->addWidget(label, row, column);
    return label;
}

void Table_Panel::Mark_Cell(QLabel *cell, const QString &why) {
    cell->setToolTip(why);
    if (why.isEmpty()) {
        cell->setPalette(QPalette()); // the panel's colours again
        return;
    }
    // Half way from the text to the background: grey in any colour scheme,
    // yet still readable.
    const QPalette &panel = cell->parentWidget()->palette();
    const QColor text = panel.color(QPalette::WindowText);
    const QColor back = panel.color(QPalette::Window);
    QPalette grey;
    // Example: black text (0,0,0) on a white window (255,255,255) gives (127,127,127).
    grey.setColor(QPalette::WindowText,
                  QColor((text.red() + back.red()) / 2, (text.green() + back.green()) / 2,
                         (text.blue() + back.blue()) / 2));
    cell->setPalette(grey);
}

void Table_Panel::mouseDoubleClickEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
    // The event is accepted for any button, so it does not travel on to the parent.
    event->accept();
}

} // namespace telvo
