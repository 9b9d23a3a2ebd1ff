#pragma once

class QDateEdit;
class QWidget;

namespace telvo {

// A date field of a range, DD-MM-YYYY with a calendar to pick from, as the
// range dialogs share it.
QDateEdit *Date_Field(QWidget *parent, const char *name);

} // namespace telvo
