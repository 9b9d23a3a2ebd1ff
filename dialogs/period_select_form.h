#pragma once

#include "year_picker_form.h"

class QButtonGroup;
class QRadioButton;

namespace telvo {

// The quarter period picker: a period 1..4 and a year for the quarter row of
// Period_Target, stored in that row of Quarter_Results on OK. Panel2 shows the
// first and last day of the chosen period while the user chooses.
class TPeriod_Select_Form : public Year_Picker_Form {
    Q_OBJECT
public:
    explicit TPeriod_Select_Form(Model &model, QWidget *parent = nullptr);

private:
    QLabel *Period_Lab;
    QRadioButton *Period_Buttons[4];
    QButtonGroup *Period_Group;
    QLabel *Panel2;

    void FormShow() override;
    int Chosen() const override;
    void Store_Choice(int row, int period, int year) override;
    // Panel2 := the range of the chosen period and year (the zero range while
    // either is missing).
    void Show_Chosen_Range();
};

} // namespace telvo
