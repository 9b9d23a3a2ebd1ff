#pragma once

#include "year_picker_form.h"

namespace telvo {

// The month picker: a month and a year for the month row of Month_Target,
// stored in that row of Month_Results on OK.
class TMonth_Select_Form : public Year_Picker_Form {
    Q_OBJECT
public:
    explicit TMonth_Select_Form(Model &model, QWidget *parent = nullptr);

private:
    QLabel *Month_Label;
    QListWidget *Month_List_Box;

    void FormShow() override;
    int Chosen() const override;
    void Store_Choice(int row, int month, int year) override;
};

} // namespace telvo
