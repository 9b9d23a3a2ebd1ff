/*
 * Builds the month page: the selection rows and the tab buttons on top, the month chart taking the
 * spare height, then the table of month totals, then the completeness line from View_Tab. The
 * table has a heading cell over column 1, and each row has a name cell in column 0 and a total
 * cell in column 1. Table texts go through Show_Month_Table, which stores them in Shown_Texts and
 * writes them to the cells. Refresh_Month_Table and Clear_View feed it from the model. A double
 * click on the table is passed on as exportRequested.
 */
#include "month_tab.h"

#include "chart_update.h"
#include "completeness_label.h"

#include "charts/month_chart.h"
#include "data/completeness_marks.h"
#include "data/view_kind.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace telvo {

TMonth_Tab::TMonth_Tab(Model &model, QWidget *parent)
    : View_Tab(model, Month_View_Kind, {Month_Table_Texts(), {}}, QStringLiteral("Month_Completeness_Line"),
               parent),
      Month_Rows(new Selection_Rows(model, Row_Page::Month,
                                    {QStringLiteral("Month_Period_Select"),
                                     QStringLiteral("Month_ID_Name_Box"), QStringLiteral("Zone_Month_Box"),
                                     QStringLiteral("Month_Select_Label"), QStringLiteral("Month_ID_Label"),
                                     QStringLiteral("Month_Zone_Label"), QString()},
                                    this)),
      Month_Buttons(
          new Tab_Buttons({QStringLiteral("Month_View_Button"), QStringLiteral("Month_Print_Button"),
                           QStringLiteral("Month_Clear_Button"), QStringLiteral("Month_Exit_Button")},
                          this)),
      Month_Chart(new Chart_Widget(this)),
      MonthTabelPaneel(new Table_Panel(QStringLiteral("MonthTabelPaneel"),
                                       QStringLiteral("Double click to export the data to file"), this)) {
    Month_Total_Label = MonthTabelPaneel->Add_Cell(QStringLiteral("Month_Total_Label"), 0, 1);
    for (int r = 1; r <= Rows_Per_View; ++r) {
        Month_ID[r] = MonthTabelPaneel->Add_Cell(QStringLiteral("Month_ID%1").arg(r), r, 0);
        Month_Total[r] = MonthTabelPaneel->Add_Cell(QStringLiteral("ID%1_month_Total").arg(r), r, 1);
    }
    MonthTabelPaneel->Grid()->setColumnStretch(0, 3);
    MonthTabelPaneel->Grid()->setColumnStretch(1, 1);
    // Column 2 holds no cell; its stretch keeps empty space to the right of the totals, so the
    // name and total columns do not spread over the whole width.
    MonthTabelPaneel->Grid()->setColumnStretch(2, 3);

    auto *top = new QHBoxLayout;
    top->addWidget(Month_Rows, 1);
    top->addWidget(Month_Buttons);
    auto *layout = new QVBoxLayout(this);
    Month_Chart->setObjectName(QStringLiteral("Month_Chart"));
    layout->addLayout(top);
    layout->addWidget(Month_Chart, 1);
    layout->addWidget(MonthTabelPaneel);
    layout->addWidget(Days_Line());
    connect(MonthTabelPaneel, &Table_Panel::doubleClicked, this, &View_Tab::exportRequested);
}

void TMonth_Tab::Set_Month_Table_Labels(const Month_Table_Texts &texts) {
    for (int r = 1; r <= Rows_Per_View; ++r)
        Month_ID[r]->setText(texts.Month_ID[r]);
    Month_Total_Label->setText(texts.Month_Total_Label);
}

void TMonth_Tab::Show_Month_Table(const Month_Table_Texts &texts) {
    Shown_Texts.Texts = texts;
    Set_Month_Table_Labels(texts);
    for (int r = 1; r <= Rows_Per_View; ++r)
        Month_Total[r]->setText(texts.Month_Total[r]);
}

void TMonth_Tab::Refresh_Month_Table() {
    // The telvo:: prefix calls the free function of the same name, which builds the texts from the
    // model and from the rows as the widgets show them now.
    Show_Month_Table(telvo::Show_Month_Table(Data, Month_Rows->Read_Rows()));
}

void TMonth_Tab::Clear_Month_Chart() {
    Update_Chart(Month_Chart, [](Chart &chart) { telvo::Clear_Month_Chart(chart); });
}

void TMonth_Tab::Show_Table(const View_Result &result) {
    // std::get throws std::bad_variant_access unless the result holds month texts, so only month
    // results may reach this tab.
    Show_Month_Table(std::get<Month_Table_Texts>(result.Texts));
}

void TMonth_Tab::Mark_Cells(const View_Completeness &completeness) {
    const Per_Row<QString> why = Row_Tooltips(completeness, Data.Texts);
    for (int r = 1; r <= Rows_Per_View; ++r)
        Table_Panel::Mark_Cell(Month_Total[r], why[r]);
}

void TMonth_Tab::Clear_View() {
    Clear_Month_Chart();
    // The model's totals are cleared before the refresh, so the table is rebuilt from the emptied
    // results and not from the old ones.
    telvo::Clear_Month_Totals(Data);
    Refresh_Month_Table();
}

} // namespace telvo
