#pragma once

#include "data/device_setup.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace telvo {

class Settings_Store;

// The set-up assistant: scans the folder the user names for day files, lists
// the devices found, and sets up those the user ticks under the names given:
// their slots, data directory and Total zone. It saves the settings and hands
// the set-up to the main window, which shows the newest week of each.
class TSetup_Assistant_Form : public QDialog {
    Q_OBJECT
public:
    TSetup_Assistant_Form(Model &model, Settings_Store &store, QWidget *parent = nullptr);

    void Open();

signals:
    void devicesSetUp(const telvo::Setup_Offer &offer);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Model &Data;
    Settings_Store &Store;
    QLabel *Folder_Label;
    QLineEdit *Folder_Edit;
    QPushButton *Browse_Button;
    QPushButton *Scan_Button;
    QLabel *Status_Label;
    QTableWidget *Device_Table;
    QPushButton *OK_Button;
    QPushButton *Cancel_Button;
    Setup_Offer Offer; // what the table shows, with the user's ticks and names

    void FormShow();
    void Browse_ButtonClick();
    void Scan_Folder();
    void Show_Offer();
    // Widens the dialog to show every column, within the screen.
    void Fit_Table();
    void Device_TableChange(QTableWidgetItem *item);
    void OK_ButtonClick();
};

} // namespace telvo
