/*
 * Picks a quarter period 1..4 and a year for a quarter row, on top of Year_Picker_Form's year
 * list. Radio buttons in a QButtonGroup with ids 1..4 hold the period. Panel2 follows every change
 * of period or year through Show_Chosen_Range. Chosen gives the checked id, and Store_Choice
 * writes the pair into the row and clears its figures.
 */
#include "period_select_form.h"

#include "data/selection_texts.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace telvo {

namespace {

constexpr int Periods_Per_Year = 4;
constexpr int Visible_Years = 7;

} // namespace

TPeriod_Select_Form::TPeriod_Select_Form(Model &model, QWidget *parent)
    : Year_Picker_Form(model, &Model::Period_Target, Row_Page::Quarter,
                       &Language_Texts::Lang_Incomplete_Period, parent),
      Period_Lab(new QLabel(this)), Period_Buttons{}, Period_Group(new QButtonGroup(this)),
      Panel2(new QLabel(this)) {
    setObjectName(QStringLiteral("Period_Select_Form"));
    Period_Lab->setObjectName(QStringLiteral("Period_Lab"));
    Panel2->setObjectName(QStringLiteral("Panel2"));

    auto *periods = new QVBoxLayout;
    periods->addWidget(Period_Lab);
    for (int period = 1; period <= Periods_Per_Year; ++period) {
        auto *button = new QRadioButton(this);
        button->setObjectName(QStringLiteral("Period%1_Button").arg(period));
        // Button ids are the period numbers, so checkedId gives the period directly, or -1 when no
        // button is checked.
        Period_Group->addButton(button, period);
        Period_Buttons[period - 1] = button;
        periods->addWidget(button);
    }
    periods->addStretch();
    // idToggled fires both for the button turned off and for the one turned on. Only the one
    // turned on redraws the range.
    connect(Period_Group, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            Show_Chosen_Range();
    });

    connect(Year_List_Box, &QListWidget::itemSelectionChanged, this, &TPeriod_Select_Form::Show_Chosen_Range);
    auto *years = new QVBoxLayout;
    years->addWidget(Year_Label);
    years->addWidget(Year_List_Box);
    years->addStretch();

    Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel2->setAlignment(Qt::AlignCenter);
    Panel2->setMargin(4);

    auto *choices = new QHBoxLayout;
    choices->addLayout(periods);
    choices->addSpacing(24);
    choices->addLayout(years);
    choices->addStretch();
    Lay_Out(choices, {Period_Buttons[0], Period_Buttons[1], Period_Buttons[2], Period_Buttons[3]}, Panel2);
}

void TPeriod_Select_Form::FormShow() {
    const Language_Texts &texts = Data.Texts;
    const Quarter_Result &row = Data.Quarter_Results[Target()];
    // Visible_Years rows of years show without scrolling.
    Show_Years(texts.Lang_Select_Period, row.Year, Visible_Years);
    Period_Lab->setText(texts.Lang_Period);
    for (int period = 1; period <= Periods_Per_Year; ++period)
        Period_Buttons[period - 1]->setText(texts.Lang_Period + QLatin1Char(' ') + QString::number(period));
    // A row without a period keeps the button left from the dialog's last use.
    if (row.Period >= 1 && row.Period <= Periods_Per_Year)
        Period_Buttons[row.Period - 1]->setChecked(true);
    // The range is redrawn even when no button changed, because the year selection may be new.
    Show_Chosen_Range();
}

int TPeriod_Select_Form::Chosen() const {
    // With no button checked, the -1 from checkedId is passed on as 0.
    return std::max(0, Period_Group->checkedId());
}

void TPeriod_Select_Form::Store_Choice(int row, int period, int year) {
    Quarter_Result &result = Data.Quarter_Results[row];
    result.Period = static_cast<std::uint8_t>(period);
    result.Year = static_cast<std::uint16_t>(year);
    // The weekly values and the total are cleared for the new period.
    result.Week.Fill(0);
    result.Total = 0;
}

void TPeriod_Select_Form::Show_Chosen_Range() {
    const int year = Selected_Year(Year_List_Box);
    // Without a selected year, the period is passed as 0 as well.
    const int period = year == 0 ? 0 : Period_Group->checkedId();
    Panel2->setText(Show_Period_Range(Data, period, year));
}

} // namespace telvo
