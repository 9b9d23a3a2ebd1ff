/*
 * Builds the week page, which owns the selection rows that the quality factor page also reads,
 * plus the buttons, the chart and a table panel. In the table, row 0 holds the headings, columns 1
 * to 7 the days, column 8 the week total and column 9 the week number, for rows 1 to
 * Rows_Per_View. Refresh_Week_Table rebuilds the texts from the model for the rows as currently
 * selected, and Show_Week_Table stores them as Shown before filling the cells. Clear_View zeroes
 * the model's totals and shows the result.
 */
#include "week_tab.h"

#include "chart_update.h"
#include "completeness_label.h"

#include "charts/week_chart.h"
#include "data/completeness_marks.h"
#include "data/view_kind.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace telvo {

// The names follow the order of Selection_Row_Names, so "StaticText" is the prefix for the row
// numbers.
TWeek_Tab::TWeek_Tab(Model &model, QWidget *parent)
    : View_Tab(model, Week_View_Kind, {Week_Table_Texts(), {}}, QStringLiteral("Week_Completeness_Line"),
               parent),
      Week_Rows(new Selection_Rows(model, Row_Page::Week,
                                   {QStringLiteral("Week_Select"), QStringLiteral("Week_ID_Name_Box"),
                                    QStringLiteral("Zone_Week_Box"), QStringLiteral("Week_Date_Label"),
                                    QStringLiteral("Week_ID_Label"), QStringLiteral("Week_Zone_Label"),
                                    QStringLiteral("StaticText")},
                                   this)),
      Week_Buttons(new Tab_Buttons({QStringLiteral("Week_View_Button"), QStringLiteral("Print_Button"),
                                    QStringLiteral("Clear_Button"), QStringLiteral("Exit_Button")},
                                   this)),
      Week_Chart(new Chart_Widget(this)),
      WeekTabelPaneel(new Table_Panel(QStringLiteral("WeekTabelPaneel"),
                                      QStringLiteral("Double click to export the data to file"), this)) {
    // The day headings are named suffix plus "_Lab", the reverse of the cell names.
    for (int k = 1; k <= 7; ++k)
        Day_Heading[k] =
            WeekTabelPaneel->Add_Cell(QLatin1String(Week_Day_Suffixes[k - 1]) + QStringLiteral("_Lab"), 0, k);
    WT_Lab = WeekTabelPaneel->Add_Cell(QStringLiteral("WT_Lab"), 0, 8);
    WeekNr_Label = WeekTabelPaneel->Add_Cell(QStringLiteral("WeekNr_Label"), 0, 9);
    for (int r = 1; r <= Rows_Per_View; ++r) {
        const QString row = QString::number(r);
        Week_ID_Lab[r] = WeekTabelPaneel->Add_Cell(QStringLiteral("Week_ID_Lab") + row, r, 0, Qt::AlignLeft);
        for (int k = 1; k <= 7; ++k) {
            QString name = QStringLiteral("Week_ID%1_").arg(r) + QLatin1String(Week_Day_Suffixes[k - 1]);
            if (r == 2 && k == 3)
                name = QStringLiteral("Week_ID2_wo"); // the one cell the form spells in lower case
            Day_Cell[r][k] = WeekTabelPaneel->Add_Cell(name, r, k);
        }
        WT_Cell[r] = WeekTabelPaneel->Add_Cell(QStringLiteral("Week_ID%1_WT").arg(r), r, 8);
        Wnr_Cell[r] = WeekTabelPaneel->Add_Cell(QStringLiteral("Week_ID%1_Wnr").arg(r), r, 9);
    }
    // Only columns 1 to 9 stretch; column 0 has none, so the row labels get no extra width.
    for (int k = 1; k <= 9; ++k)
        WeekTabelPaneel->Grid()->setColumnStretch(k, 1);

    auto *top = new QHBoxLayout;
    // The selection rows take the spare width, and the buttons keep their own size.
    top->addWidget(Week_Rows, 1);
    top->addWidget(Week_Buttons);
    auto *layout = new QVBoxLayout(this);
    Week_Chart->setObjectName(QStringLiteral("Week_Chart"));
    layout->addLayout(top);
    layout->addWidget(Week_Chart, 1);
    layout->addWidget(WeekTabelPaneel);
    layout->addWidget(Days_Line());
    connect(WeekTabelPaneel, &Table_Panel::doubleClicked, this, &View_Tab::exportRequested);
}

void TWeek_Tab::Show_Week_Table(const Week_Table_Texts &texts) {
    // Stored first, so an export or chart reads the same texts the table shows.
    Shown_Texts.Texts = texts;
    for (int r = 1; r <= Rows_Per_View; ++r) {
        Week_ID_Lab[r]->setText(texts.Week_ID_Lab[r]);
        for (int k = 1; k <= 7; ++k)
            Day_Cell[r][k]->setText(texts.Day[r][k]);
        WT_Cell[r]->setText(texts.WT[r]);
        Wnr_Cell[r]->setText(texts.Wnr[r]);
    }
}

void TWeek_Tab::Refresh_Week_Table() {
    // The rows are read at call time, so a device or zone just chosen is used.
    Show_Week_Table(telvo::Show_Week_Table(Data, Week_Rows->Read_Rows()));
}

void TWeek_Tab::Set_Week_Headers(const Week_Headers &headers) {
    for (int k = 1; k <= 7; ++k)
        Day_Heading[k]->setText(headers.Day_Names[k]);
    WT_Lab->setText(headers.WT_Lab);
    WeekNr_Label->setText(headers.WeekNr_Label);
}

void TWeek_Tab::Prepare_Week_Chart() {
    Update_Chart(Week_Chart,
                 [this](Chart &chart) { telvo::Prepare_Week_Chart(chart, Data, Week_Rows->Read_Rows()); });
}

void TWeek_Tab::Clear_Week_Chart() {
    Update_Chart(Week_Chart, [](Chart &chart) { telvo::Clear_Week_Chart(chart); });
}

void TWeek_Tab::Show_Table(const View_Result &result) {
    Show_Week_Table(std::get<Week_Table_Texts>(result.Texts));
}

// Day cells get their own tooltips and the week total cell gets the row's tooltip. The week number
// cells are never greyed.
void TWeek_Tab::Mark_Cells(const View_Completeness &completeness) {
    const Per_Row<QStringList> day_why = Cell_Tooltips(completeness, 1, 7, Data.Texts);
    const Per_Row<QString> week_why = Row_Tooltips(completeness, Data.Texts);
    for (int r = 1; r <= Rows_Per_View; ++r) {
        for (int k = 1; k <= 7; ++k)
            Table_Panel::Mark_Cell(Day_Cell[r][k], day_why[r][k - 1]);
        Table_Panel::Mark_Cell(WT_Cell[r], week_why[r]);
    }
}

void TWeek_Tab::Clear_View() {
    Clear_Week_Chart();
    // The totals are zeroed before the refresh, so the table shows the cleared values rather than
    // the old ones.
    telvo::Clear_Week_Totals(Data);
    Refresh_Week_Table();
}

} // namespace telvo
