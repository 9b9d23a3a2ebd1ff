#pragma once

#include "data/device_health.h"
#include "views/save_dialog.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTableWidget;

namespace telvo {

class Health_Strip;

// File → Data health…: the days of one device over a range of dates, as
// telvo-export health writes them, in a table and a calendar strip coloured
// by status; Save writes the same CSV.
class TData_Health_Form : public QDialog {
    Q_OBJECT
public:
    explicit TData_Health_Form(Model &model, QWidget *parent = nullptr);

    // Opens on the first named device and the month so far, and shows it.
    void Open();

    // Asks where to save the CSV; tests replace it.
    Save_Dialog_Function Save_Dialog;

private:
    Model &Data;
    QLabel *Device_Label;
    QComboBox *Device_Box;
    QLabel *From_Label;
    QDateEdit *From_Edit;
    QLabel *To_Label;
    QDateEdit *To_Edit;
    QPushButton *Show_Button;
    QLabel *Status_Label;
    Health_Strip *Strip;
    QTableWidget *Health_Table;
    QPushButton *Save_Button;
    QPushButton *Close_Button;
    Device_Health Shown; // what the table and strip show

    void FormShow();
    void Show_ButtonClick();
    void Show_Health();
    void Save_ButtonClick();
};

} // namespace telvo
