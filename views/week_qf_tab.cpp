/*
 * Builds the quality factor page, which reads the rows of the week page it is given: those rows
 * are not owned here, and every chart, export and view reads them at call time. The info labels
 * sit above a table panel with the day names in row 0, a row label in column 0 and seven factor
 * cells per row. Show_Week_QF_Info and Show_Week_QF_Table each store their part in Shown_Texts
 * before displaying it, so Shown always matches the screen.
 */
#include "week_qf_tab.h"

#include "selection_rows.h"
#include "week_tab.h"

#include "chart_update.h"
#include "completeness_label.h"

#include "charts/week_qf_chart.h"
#include "data/completeness_marks.h"
#include "data/view_kind.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace telvo {

TWeek_QF_Tab::TWeek_QF_Tab(Model &model, const Selection_Rows *week_rows, QWidget *parent)
    : View_Tab(model, Week_QF_View_Kind, {Week_QF_Texts(), {}}, QStringLiteral("WeekQF_Completeness_Line"),
               parent),
      Week_Rows(week_rows),
      Week_QF_Buttons(new Tab_Buttons(
          {QString(), QStringLiteral("Print_WeekQF_Button"), QString(), QStringLiteral("BitBtn4")}, this)),
      WeekQF_Chart(new Chart_Widget(this)),
      WeekQFTabelPaneel(new Table_Panel(QStringLiteral("WeekQFTabelPaneel"),
                                        QStringLiteral("Double click to export the data to file"), this)),
      Panel9(new QWidget(this)) {
    Panel9->setObjectName(QStringLiteral("Panel9"));
    auto *info_layout = new QVBoxLayout(Panel9);
    info_layout->setContentsMargins(0, 0, 0, 0);
    info_layout->setSpacing(1);
    // One info label per row, stacked in Panel9 beside the buttons.
    for (int r = 1; r <= Rows_Per_View; ++r) {
        Info[r] = new QLabel(Panel9);
        Info[r]->setObjectName(QStringLiteral("ID%1_WeekQF_Info").arg(r));
        info_layout->addWidget(Info[r]);
    }

    // Row 0 holds the day names in columns 1 to 7. Week_Day_Suffixes is zero-based, hence k - 1.
    for (int k = 1; k <= 7; ++k)
        Day_Heading[k] = WeekQFTabelPaneel->Add_Cell(
            QStringLiteral("WeekQF_Lab_") + QLatin1String(Week_Day_Suffixes[k - 1]), 0, k);
    for (int r = 1; r <= Rows_Per_View; ++r) {
        Info2[r] =
            WeekQFTabelPaneel->Add_Cell(QStringLiteral("ID%1_WeekQF_Info2").arg(r), r, 0, Qt::AlignLeft);
        for (int k = 1; k <= 7; ++k)
            QF_Cell[r][k] = WeekQFTabelPaneel->Add_Cell(
                QStringLiteral("WeekQF_ID%1_").arg(r) + QLatin1String(Week_Day_Suffixes[k - 1]), r, k);
    }
    // Column 0 gets stretch 4 against 1 for each day, so it takes 4/11 of any spare width.
    WeekQFTabelPaneel->Grid()->setColumnStretch(0, 4);
    for (int k = 1; k <= 7; ++k)
        WeekQFTabelPaneel->Grid()->setColumnStretch(k, 1);

    auto *middle = new QHBoxLayout;
    middle->addWidget(Panel9, 1);
    middle->addWidget(Week_QF_Buttons);
    WeekQF_Chart->setObjectName(QStringLiteral("WeekQF_Chart"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(WeekQF_Chart, 1);
    layout->addLayout(middle);
    layout->addWidget(WeekQFTabelPaneel);
    layout->addWidget(Days_Line());
    // The panel's signal is connected straight to the page's signal, so a double click on the
    // table asks for the export.
    connect(WeekQFTabelPaneel, &Table_Panel::doubleClicked, this, &View_Tab::exportRequested);
}

Row_Selections TWeek_QF_Tab::View_Rows() const {
    return Week_Rows->Read_Rows();
}

// Valid because the constructor puts Week_QF_Texts into Shown_Texts and nothing in this class
// stores another kind; std::get would throw on any other alternative.
Week_QF_Texts &TWeek_QF_Tab::Shown_Week_QF() {
    return std::get<Week_QF_Texts>(Shown_Texts.Texts);
}

void TWeek_QF_Tab::Show_Week_QF_Info(const Per_Row<QString> &info) {
    Shown_Week_QF().Info = info;
    for (int r = 1; r <= Rows_Per_View; ++r)
        Info[r]->setText(info[r]);
}

void TWeek_QF_Tab::Show_Week_QF_Table(const Week_QF_Table_Texts &texts) {
    Shown_Week_QF().Table = texts;
    for (int r = 1; r <= Rows_Per_View; ++r) {
        Info2[r]->setText(texts.Info2[r]);
        for (int k = 1; k <= 7; ++k)
            QF_Cell[r][k]->setText(texts.QF[r][k]);
    }
}

void TWeek_QF_Tab::Clear_Week_QF_Info() {
    // A default Per_Row holds empty strings, so every info line becomes blank.
    Show_Week_QF_Info({});
}

void TWeek_QF_Tab::Clear_Week_QF() {
    // The model's factors are zeroed first, so the table rebuilt from the model shows zeros with
    // the current info rather than the old values.
    telvo::Clear_Week_QF(Data);
    Show_Week_QF_Table(telvo::Show_Week_QF_Table(Data, Shown_Week_QF().Info));
}

void TWeek_QF_Tab::Set_Week_QF_Headers(const Week_Headers &headers) {
    for (int k = 1; k <= 7; ++k)
        Day_Heading[k]->setText(headers.Day_Names[k]);
}

void TWeek_QF_Tab::Prepare_Week_QF_Chart() {
    Update_Chart(WeekQF_Chart,
                 [this](Chart &chart) { telvo::Prepare_Week_QF_Chart(chart, Data, Week_Rows->Read_Rows()); });
}

void TWeek_QF_Tab::Clear_Week_QF_Chart() {
    Update_Chart(WeekQF_Chart, [](Chart &chart) { telvo::Clear_Week_QF_Chart(chart); });
}

void TWeek_QF_Tab::Show_Table(const View_Result &result) {
    const auto &texts = std::get<Week_QF_Texts>(result.Texts);
    Show_Week_QF_Info(texts.Info);
    Show_Week_QF_Table(texts.Table);
}

void TWeek_QF_Tab::Mark_Cells(const View_Completeness &completeness) {
    // Each row gets a zero-based list of seven tooltips, while the cells are numbered from 1.
    const Per_Row<QStringList> why = Cell_Tooltips(completeness, 1, 7, Data.Texts);
    for (int r = 1; r <= Rows_Per_View; ++r) {
        for (int k = 1; k <= 7; ++k)
            Table_Panel::Mark_Cell(QF_Cell[r][k], why[r][k - 1]);
    }
}

// The info is cleared before Clear_Week_QF, so the table is rebuilt with empty info.
void TWeek_QF_Tab::Clear_View() {
    Clear_Week_QF_Chart();
    Clear_Week_QF_Info();
    Clear_Week_QF();
}

} // namespace telvo
