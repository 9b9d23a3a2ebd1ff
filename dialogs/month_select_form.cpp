/*
 * Picks a month and a year for a month row, on top of Year_Picker_Form, which supplies the year
 * list and the row the dialog works on. FormShow fills the labels and the list with the current
 * texts and preselects the row's month, or today's month if the row has none. Chosen turns the
 * selection into 1..12. Store_Choice writes the pair into the row and clears its figures.
 */
#include "month_select_form.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>

namespace telvo {

namespace {

constexpr int Months_Per_Year = 12;

} // namespace

TMonth_Select_Form::TMonth_Select_Form(Model &model, QWidget *parent)
    : Year_Picker_Form(model, &Model::Month_Target, Row_Page::Month, &Language_Texts::Lang_Incomplete_Choice,
                       parent),
      Month_Label(new QLabel(this)), Month_List_Box(new QListWidget(this)) {
    setObjectName(QStringLiteral("Month_Select_Form"));
    Month_Label->setObjectName(QStringLiteral("Month_Label"));
    Month_List_Box->setObjectName(QStringLiteral("Month_List_Box"));
    Month_Label->setBuddy(Month_List_Box);
    // Twelve empty items are made once here, and FormShow gives them their texts in the current
    // language.
    for (int month = 1; month <= Months_Per_Year; ++month)
        Month_List_Box->addItem(QString());

    auto *lists = new QGridLayout;
    lists->setHorizontalSpacing(16);
    lists->addWidget(Month_Label, 0, 0);
    lists->addWidget(Year_Label, 0, 1);
    lists->addWidget(Month_List_Box, 1, 0);
    lists->addWidget(Year_List_Box, 1, 1);
    Lay_Out(lists, {Month_List_Box});
}

void TMonth_Select_Form::FormShow() {
    const Language_Texts &texts = Data.Texts;
    const Month_Result &row = Data.Month_Results[Target()];
    // All twelve months without scrolling; the years scroll beside them.
    Show_Years(texts.Lang_Select_Month, row.Year, Months_Per_Year);
    Month_Label->setText(texts.Lang_Month + QLatin1Char(':'));
    for (int month = 1; month <= Months_Per_Year; ++month)
        Month_List_Box->item(month - 1)->setText(texts.Lang_Month + QLatin1Char(' ') +
                                                 QString::number(month));
    Fit_List(Month_List_Box, Months_Per_Year);
    // Month 0 means the row has no month yet. List positions start at 0, so month 3 selects
    // position 2.
    Select_Position(Month_List_Box, (row.Month != 0 ? row.Month : Today().month()) - 1);
}

int TMonth_Select_Form::Chosen() const {
    return Selected_Position(Month_List_Box) + 1;
}

void TMonth_Select_Form::Store_Choice(int row, int month, int year) {
    Month_Result &result = Data.Month_Results[row];
    result.Month = static_cast<std::uint16_t>(month);
    result.Year = static_cast<std::uint16_t>(year);
    // The new month's day count, daily values and total all start again from zero.
    result.Days_In_Month = 0;
    result.Day.Fill(0);
    result.Total = 0;
}

} // namespace telvo
