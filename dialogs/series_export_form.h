#pragma once

#include "data/model.h"
#include "views/save_dialog.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLabel;
class QListWidget;
class QPushButton;

namespace telvo {

class Settings_Store;

// File → Export series: range, devices, zone, step and format of a series,
// written to the file the user names through the same writer as
// telvo-export series. It opens with the last choice, and an export stores
// the choice in the settings file. A choice that cannot be written is told in
// the dialog; a file that cannot be written in a box naming it and the reason,
// and the dialog stays open.
class TSeries_Export_Form : public QDialog {
    Q_OBJECT
public:
    TSeries_Export_Form(Model &model, Settings_Store &store, QWidget *parent = nullptr);

    // Shows the dialog with the last choice; today is the date the range
    // starts from when none was chosen yet (the month so far).
    void Open();
    void Open_On(QDate today);

    // Replaced by tests; by default a file dialog asking where to save.
    Save_Dialog_Function Save_Dialog;

private:
    Model &Data;
    Settings_Store &Store;
    QLabel *From_Label;
    QDateEdit *From_Edit;
    QLabel *To_Label;
    QDateEdit *To_Edit;
    QLabel *Devices_Label;
    QListWidget *Device_List;
    QLabel *Zone_Label;
    QComboBox *Zone_Box;
    QLabel *Step_Label;
    QComboBox *Step_Box;
    QLabel *Format_Label;
    QComboBox *Format_Box;
    QLabel *Status_Label;
    QPushButton *Export_Button;
    QPushButton *Cancel_Button;

    void FormShow(QDate today);
    void Export_ButtonClick();
};

} // namespace telvo
