/*
 * Builds the quarter page: the selection rows and the tab buttons on top, the quarter chart taking
 * the spare height, then the table, then the completeness line from View_Tab. Row 0 of the table
 * holds the week headings in columns 1 to 13 and the total heading in column 14. Each data row
 * holds a name cell in column 0, thirteen week cells and a total cell. Set_Quarter_Table_Headers
 * fills the headings and row names, while Show_Quarter_Table fills only the counts and totals and
 * keeps the texts in Shown_Texts. A double click on the table is passed on as exportRequested.
 */
#include "quarter_tab.h"

#include "chart_update.h"
#include "completeness_label.h"

#include "charts/quarter_chart.h"
#include "data/completeness_marks.h"
#include "data/view_kind.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace telvo {

TQuarter_Tab::TQuarter_Tab(Model &model, QWidget *parent)
    : View_Tab(model, Quarter_View_Kind, {Quarter_Table_Texts(), {}},
               QStringLiteral("Quart_Completeness_Line"), parent),
      Quart_Rows(new Selection_Rows(model, Row_Page::Quarter,
                                    {QStringLiteral("Quart_Period_Select"),
                                     QStringLiteral("Quart_ID_Name_Box"), QStringLiteral("Zone_Quart_Box"),
                                     QStringLiteral("Quart_Date_Label"), QStringLiteral("Quart_ID_Label"),
                                     QStringLiteral("Quart_Zone_Label"), QString()},
                                    this)),
      Quart_Buttons(
          new Tab_Buttons({QStringLiteral("Quart_View_Button"), QStringLiteral("Quart_Print_Button"),
                           QStringLiteral("Quart_Clear_Button"), QStringLiteral("BitBtn8")},
                          this)),
      Quart_Chart(new Chart_Widget(this)),
      QuartTabelPaneel(new Table_Panel(QStringLiteral("QuartTabelPaneel"),
                                       QStringLiteral("Double click to export the data to file"), this)) {
    for (int j = 1; j <= 13; ++j)
        Quart_Wk[j] = QuartTabelPaneel->Add_Cell(QStringLiteral("Quart_Wk%1").arg(j), 0, j);
    Quart_QT = QuartTabelPaneel->Add_Cell(QStringLiteral("Quart_QT"), 0, 14);
    for (int r = 1; r <= Rows_Per_View; ++r) {
        Quart_ID[r] = QuartTabelPaneel->Add_Cell(QStringLiteral("Quart_ID%1").arg(r), r, 0, Qt::AlignLeft);
        // Row 1's cells carry no row number in their names.
        const QString prefix =
            r == 1 ? QStringLiteral("ID_Quart_Wk") : QStringLiteral("ID%1_Quart_Wk").arg(r);
        // Example: row 1 gets ID_Quart_Wk1 to ID_Quart_Wk13, and row 3 gets ID3_Quart_Wk1 to
        // ID3_Quart_Wk13.
        for (int j = 1; j <= 13; ++j)
            Week_Cell[r][j] = QuartTabelPaneel->Add_Cell(prefix + QString::number(j), r, j);
        // Total cells are numbered on every row, ID_Quart_QT1 included.
        Total_Cell[r] = QuartTabelPaneel->Add_Cell(QStringLiteral("ID_Quart_QT%1").arg(r), r, 14);
    }
    QuartTabelPaneel->Grid()->setHorizontalSpacing(4);
    // All 15 columns, the name column included, share the width equally.
    for (int j = 0; j <= 14; ++j)
        QuartTabelPaneel->Grid()->setColumnStretch(j, 1);

    auto *top = new QHBoxLayout;
    top->addWidget(Quart_Rows, 1);
    top->addWidget(Quart_Buttons);
    auto *layout = new QVBoxLayout(this);
    Quart_Chart->setObjectName(QStringLiteral("Quart_Chart"));
    layout->addLayout(top);
    layout->addWidget(Quart_Chart, 1);
    layout->addWidget(QuartTabelPaneel);
    layout->addWidget(Days_Line());
    connect(QuartTabelPaneel, &Table_Panel::doubleClicked, this, &View_Tab::exportRequested);
}

void TQuarter_Tab::Show_Quarter_Table(const Quarter_Table_Texts &texts) {
    Shown_Texts.Texts = texts;
    for (int r = 1; r <= Rows_Per_View; ++r) {
        for (int j = 1; j <= 13; ++j)
            Week_Cell[r][j]->setText(texts.Week[r][j]);
        // Headings and row names are left as they are; they change only through
        // Set_Quarter_Table_Headers.
        Total_Cell[r]->setText(texts.QT[r]);
    }
}

void TQuarter_Tab::Refresh_Quarter_Table() {
    // Unlike the month table, the texts come from the model alone, not from the rows on screen.
    Show_Quarter_Table(telvo::Show_Quarter_Table(Data));
}

void TQuarter_Tab::Set_Quarter_Table_Headers(const Quarter_Headers &headers) {
    for (int r = 1; r <= Rows_Per_View; ++r)
        Quart_ID[r]->setText(headers.Quart_ID[r]);
    for (int j = 1; j <= 13; ++j)
        Quart_Wk[j]->setText(headers.Quart_Wk[j]);
    Quart_QT->setText(headers.Quart_QT);
}

void TQuarter_Tab::Clear_Quarter_Chart() {
    Update_Chart(Quart_Chart, [](Chart &chart) { telvo::Clear_Quarter_Chart(chart); });
}

void TQuarter_Tab::Show_Table(const View_Result &result) {
    Show_Quarter_Table(std::get<Quarter_Table_Texts>(result.Texts));
}

// A week cell covers seven days; the total covers the whole period, a 14th week included.
void TQuarter_Tab::Mark_Cells(const View_Completeness &completeness) {
    const Per_Row<QStringList> week_why = Cell_Tooltips(completeness, 7, 13, Data.Texts);
    const Per_Row<QString> period_why = Row_Tooltips(completeness, Data.Texts);
    for (int r = 1; r <= Rows_Per_View; ++r) {
        for (int j = 1; j <= 13; ++j)
            Table_Panel::Mark_Cell(Week_Cell[r][j], week_why[r][j - 1]);
        Table_Panel::Mark_Cell(Total_Cell[r], period_why[r]);
    }
}

void TQuarter_Tab::Clear_View() {
    Clear_Quarter_Chart();
    // The week results in the model are cleared first, so the refresh shows the emptied values.
    telvo::Clear_Quarter_Weeks(Data);
    Refresh_Quarter_Table();
}

} // namespace telvo
