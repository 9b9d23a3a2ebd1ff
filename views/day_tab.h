/*
 * Declares the day page, a View_Tab that answers the main window's Rows, Buttons and Chart_View
 * queries with its own widgets and keeps every table label for later filling. The label arrays are
 * filled once by the constructor and are only written through afterwards.
 */
#pragma once

#include "table_panel.h"
#include "view_tab.h"

#include "data/day_view.h"

class QLabel;

namespace telvo {

// Page 0: five day rows, the 3-hour table and the day chart.
class TDay_Tab : public View_Tab {
    Q_OBJECT
public:
    explicit TDay_Tab(Model &model, QWidget *parent = nullptr);

    Selection_Rows *Rows() const override { return Day_Rows; }
    Tab_Buttons *Buttons() const override { return Day_Buttons; }
    Chart_Widget *Chart_View() const override { return Day_Chart; }

    void Show_Day_Table(const Day_Table_Texts &texts);
    // Reset_Day_Results, then the table from the reset rows.
    void Clear_Day_View();
    void Set_Day_Table_Headers(const Language_Texts &texts);
    void Clear_Day_Chart();

private:
    Selection_Rows *Day_Rows;
    Tab_Buttons *Day_Buttons;
    Chart_Widget *Day_Chart;
    Table_Panel *DayTabelPaneel;
    // DT_Lab starts as null and is set by the constructor, so Set_Day_Table_Headers needs a
    // constructed tab.
    QLabel *DT_Lab = nullptr;
    Per_Row<QLabel *> Day_ID_Lab{};
    Per_Row<One_Based<QLabel *, 8>> Day_Per_Lab{};
    Per_Row<QLabel *> DT_Lab_Row{};

    void Show_Table(const View_Result &result) override;
    void Clear_View() override;
    void Mark_Cells(const View_Completeness &completeness) override;
};

} // namespace telvo
