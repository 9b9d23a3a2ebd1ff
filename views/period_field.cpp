/*
 * Makes a read-only line edit that Tab can reach act as a button that emits clicked.
 */
#include "period_field.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace telvo {

Period_Field::Period_Field(QWidget *parent) : QLineEdit(parent) {
    setReadOnly(true);
    // Reached with Tab like the row's lists, so the pickers need no mouse.
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void Period_Field::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton)
        emit clicked();
    // Every press is accepted and QLineEdit's handler is skipped, so no cursor or selection
    // appears.
    event->accept();
}

void Period_Field::keyPressEvent(QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_F4:
        // KeypadModifier lets the keypad's Enter count; Shift+Space and the like go on to
        // QLineEdit.
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            emit clicked();
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace telvo
