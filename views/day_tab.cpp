/*
 * Builds and fills the day page: the row selectors, the buttons, the day chart, and a table with
 * eight three-hour periods and a day total for each row. The constructor creates the table's label
 * grid once and keeps a pointer to each cell in one-based per-row arrays. After that,
 * Show_Day_Table only sets the texts of those labels. Clearing resets the day results in the
 * model, refills the table from the reset rows and empties the chart through Update_Chart.
 * Mark_Cells flags each row's number cells with that row's tooltip about days without data.
 */
#include "day_tab.h"

#include "chart_update.h"
#include "completeness_label.h"

#include "charts/day_chart.h"
#include "data/completeness_marks.h"
#include "data/view_kind.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace telvo {

TDay_Tab::TDay_Tab(Model &model, QWidget *parent)
    : View_Tab(model, Day_View_Kind, {Day_Table_Texts(), {}}, QStringLiteral("Day_Completeness_Line"),
               parent),
      Day_Rows(
          new Selection_Rows(model, Row_Page::Day,
                             {QStringLiteral("Day_Select"), QStringLiteral("ID_Name_Box"),
                              QStringLiteral("Zone_Day_Box"), QStringLiteral("Day_Date_Label"),
                              QStringLiteral("Day_ID_Label"), QStringLiteral("Day_Zone_Label"), QString()},
                             this)),
      Day_Buttons(new Tab_Buttons({QStringLiteral("Day_View_Button"), QStringLiteral("Print_Day_Button"),
                                   QStringLiteral("Clear_Day_Button"), QStringLiteral("Exit_Buuton2")},
                                  this)),
      Day_Chart(new Chart_Widget(this)),
      DayTabelPaneel(
          new Table_Panel(QStringLiteral("DayTabelPaneel"),
                          QStringLiteral("Double click to export the data to file (data per hour)"), this)) {
    // The two arrays run in step: table column k shows period_headings[k - 1] in the label named
    // heading_names[k - 1].
    static const char *const period_headings[8] = {"00-03", "03-06", "06-09", "09-12",
                                                   "12-15", "15-18", "18-21", "21-24"};
    static const char *const heading_names[8] = {"Day_Period_Lab1", "Day_Period_Lab2", "Day_Period_Lab3",
                                                 "Day_Period_Lab4", "Label2",          "Label3",
                                                 "Label4",          "Label5"};
    // Row 0 holds the headings. The columns are one-based because column 0 holds the row names.
    for (int k = 1; k <= 8; ++k)
        DayTabelPaneel->Add_Cell(QLatin1String(heading_names[k - 1]), 0, k)
            ->setText(QLatin1String(period_headings[k - 1]));
    // Column 9 of row 0 is the heading of the total. Its text comes later from
    // Set_Day_Table_Headers.
    DT_Lab = DayTabelPaneel->Add_Cell(QStringLiteral("DT_Lab"), 0, 9);
    for (int r = 1; r <= Rows_Per_View; ++r) {
        const QString row = QString::number(r);
        Day_ID_Lab[r] = DayTabelPaneel->Add_Cell(QStringLiteral("Day_ID_Lab") + row, r, 0, Qt::AlignLeft);
        for (int k = 1; k <= 8; ++k)
            Day_Per_Lab[r][k] =
                DayTabelPaneel->Add_Cell(QStringLiteral("Day_per%1_Lab%2").arg(k).arg(r), r, k);
        DT_Lab_Row[r] = DayTabelPaneel->Add_Cell(QStringLiteral("DT_Lab") + row, r, 9);
    }
    // The name column gets three shares of the width, against one share for each of the nine
    // number columns.
    DayTabelPaneel->Grid()->setColumnStretch(0, 3);
    for (int k = 1; k <= 9; ++k)
        DayTabelPaneel->Grid()->setColumnStretch(k, 1);

    auto *top = new QHBoxLayout;
    top->addWidget(Day_Rows, 1);
    top->addWidget(Day_Buttons);
    auto *layout = new QVBoxLayout(this);
    Day_Chart->setObjectName(QStringLiteral("Day_Chart"));
    layout->addLayout(top);
    layout->addWidget(Day_Chart, 1);
    layout->addWidget(DayTabelPaneel);
    layout->addWidget(Days_Line());
    // The table's double click is passed on as exportRequested, which the main window turns into
    // the export dialog.
    connect(DayTabelPaneel, &Table_Panel::doubleClicked, this, &View_Tab::exportRequested);
}

void TDay_Tab::Show_Day_Table(const Day_Table_Texts &texts) {
    Shown_Texts.Texts = texts;
    // Only rows 1 to Rows_Per_View and periods 1 to 8 are set. The heading row 0 keeps its texts.
    for (int r = 1; r <= Rows_Per_View; ++r) {
        Day_ID_Lab[r]->setText(texts.Day_ID_Lab[r]);
        for (int k = 1; k <= 8; ++k)
            Day_Per_Lab[r][k]->setText(texts.Day_Per[r][k]);
        DT_Lab_Row[r]->setText(texts.DT_Lab[r]);
    }
}

void TDay_Tab::Clear_Day_View() {
    // The results are reset before the table is refilled, so Fill_Day_Table reads the emptied
    // results together with the rows as they are selected now.
    Reset_Day_Results(Data);
    Show_Day_Table(Fill_Day_Table(Data, Day_Rows->Read_Rows()));
}

void TDay_Tab::Set_Day_Table_Headers(const Language_Texts &texts) {
    DT_Lab->setText(texts.Lang_Day_Total);
}

void TDay_Tab::Clear_Day_Chart() {
    // The qualified name calls the free function rather than this member of the same name, which
    // the lambda could not call because it does not capture this.
    Update_Chart(Day_Chart, [](Chart &chart) { telvo::Clear_Day_Chart(chart); });
}

void TDay_Tab::Show_Table(const View_Result &result) {
    // The result must hold Day_Table_Texts. Otherwise std::get throws std::bad_variant_access.
    Show_Day_Table(std::get<Day_Table_Texts>(result.Texts));
}

// A row is one day: every number of it lacks data with that day.
void TDay_Tab::Mark_Cells(const View_Completeness &completeness) {
    // why[r] is one text for the whole row, so the eight period cells and the total of row r are
    // marked alike. The name cell in column 0 is left unmarked.
    const Per_Row<QString> why = Row_Tooltips(completeness, Data.Texts);
    for (int r = 1; r <= Rows_Per_View; ++r) {
        for (int k = 1; k <= 8; ++k)
            Table_Panel::Mark_Cell(Day_Per_Lab[r][k], why[r]);
        Table_Panel::Mark_Cell(DT_Lab_Row[r], why[r]);
    }
}

void TDay_Tab::Clear_View() {
    Clear_Day_Chart();
    Clear_Day_View();
}

} // namespace telvo
