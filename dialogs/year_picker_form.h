#pragma once

#include "list_choice.h"

#include "data/model.h"

#include <QDialog>

class QLabel;
class QLayout;
class QListWidget;
class QPushButton;

namespace telvo {

// What the month and period pickers share: a choice and a year for the row
// of their target, OK that stores both only when both were made, and Cancel.
class Year_Picker_Form : public QDialog {
    Q_OBJECT
public:
    // Sets the target row (1..5), prepares the dialog for that row and shows
    // it; any other row is ignored.
    void Open(int row);

    Today_Function Today = &QDate::currentDate;

signals:
    // After OK has stored the choice: the main window shows the row's new
    // caption and copies the device and zone of the row above.
    void selectionStored(telvo::Row_Page page, int row);

protected:
    // target: the model's target code of the picker (Month_Target or
    // Period_Target); incomplete: the text OK shows without a full choice.
    Year_Picker_Form(Model &model, int Model::*target, Row_Page page, QString Language_Texts::*incomplete,
                     QWidget *parent);

    Model &Data;
    QLabel *Year_Label;
    QListWidget *Year_List_Box;
    QPushButton *OK_Button;
    QPushButton *Cancel_Button;

    int Target() const { return Data.*Target_Code; }

    // The choices side by side (the first focusable ones given, in keyboard
    // order, before the years), an optional line below them, then OK and Cancel.
    void Lay_Out(QLayout *choices, const QList<QWidget *> &choice_widgets, QWidget *below = nullptr);
    // The title, the button and year captions, and the year list showing the
    // given rows with the row's year (this year for none) selected.
    void Show_Years(const QString &title, int row_year, int visible_rows);

    // Prepares the dialog for the target row.
    virtual void FormShow() = 0;
    // The month or period chosen; 0 when none is.
    virtual int Chosen() const = 0;
    // Stores the choice in the target row of the model.
    virtual void Store_Choice(int row, int choice, int year) = 0;

private:
    int Model::*Target_Code;
    Row_Page Page;
    QString Language_Texts::*Incomplete_Text;

    void OK_ButtonClick();
};

} // namespace telvo
