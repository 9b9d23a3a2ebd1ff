#pragma once

#include "save_dialog.h"

#include "data/device_setup.h"
#include "data/row_selection.h"
#include "data/view_result.h"

#include <QMainWindow>

#include <array>

class QTabWidget;
class QTimer;

namespace telvo {

class Chart_Widget;
class Empty_State;
class Live_View_Watch;
class Main_Menu;
class Selection_Rows;
class Settings_Store;
class TDay_Tab;
class TMonth_Tab;
class TQuarter_Tab;
class TStatistics_Tab;
class TWait_Form;
class TWeek_QF_Tab;
class TWeek_Tab;
class View_Tab;

// The main window: six pages, one per view, and the menu. It wires them
// together: a page asks for its view, the view's description computes it from
// the page's rows, and the page shows the result. Dialogs and pickers are
// wired by the application through the signals below and call back through
// the public functions.
// main_form.cpp holds the wiring; main_rows.cpp the rows' lists, period texts
// and clearing; main_texts.cpp the words in the language chosen.
class TMain_Form : public QMainWindow {
    Q_OBJECT
public:
    // Pages of TabbedNotebook1.
    enum Page { Day_Page = 0, Week_Page, Week_QF_Page, Month_Page, Quarter_Page, Statistics_Page };
    // View_Kind of the page shown.
    int Current_View_Kind() const;

    // Runs the start-up: settings, language, last selections, row lists, the
    // first computations and the texts.
    TMain_Form(Model &model, Settings_Store &store, QWidget *parent = nullptr);
    ~TMain_Form() override;

    // Shows the wait window and computes the view when Timer1 fires; a second
    // request before then replaces the first.
    void Request_View(int kind);
    // The request of the page shown (after the day view settings change, for one).
    void Request_Shown_Page_View();
    void Timer1Timer();
    // The timer's work for one view kind, done at once: the computation, its
    // tables and chart. Returns what the view shows. The page shown follows
    // today's day files of its view while that includes today.
    View_Result Compute_View(int kind);
    // What the view's page shows as last computed (nothing before the first computation).
    View_Result Shown_Result(int kind) const;
    // The row selections a view of that kind reads.
    Row_Selections Rows_Of_View(int kind) const;
    void Clear_Current_Tab();
    void Apply_Main_Texts();

    // Row selection refreshes for the pickers and the device-label dialog.
    void Show_Selections();
    void Show_Month_Selections();
    void Show_Period_Selections();
    // Copies device and zone of the row above into the row on the page.
    void Copy_Row_Above(Row_Page page, int row);
    Selection_Rows *Rows(Row_Page page) const;
    // Device lists := the slot names, each showing its row's Row_ID_Names entry.
    void Fill_ID_Lists();

    // After new device labels: every row of the day, week, quarter and month
    // pages loses its device, zone list and date or period, and the device
    // lists offer the new names. No view is computed. Without any name left,
    // the charts give way to the set-up button.
    void Clear_All_Rows();
    // After the zone editor: the zone lists of the day, week and quarter rows
    // are filled anew (nothing chosen); the month rows keep theirs.
    void Refill_Zone_Lists();
    // After the set-up assistant: every row is emptied as after new device
    // labels, the week rows show the newest week of each device set up, and
    // the week page shows them computed.
    void Show_Set_Up_Devices(const Setup_Offer &offer);
    // After new chart titles: the five charts are set up and filled again from
    // the results last computed, without reading any file.
    void Redraw_Charts();
    // After the view settings: the day tab's caption and chart title follow
    // the day view mode, the week headers and charts the first day of the
    // week, and the view of the page shown is computed again.
    void Apply_View_Settings();

    // Replaced by tests; by default a file dialog asking where to save.
    Save_Dialog_Function Save_Dialog;

signals:
    void calendarRequested(int target);  // Calendar_Target: 1..5 day rows, 6..10 week rows
    void monthPickerRequested(int row);  // Month_Target
    void periodPickerRequested(int row); // Period_Target
    void commentRequested();             // print a report with a comment: the comment window
    void statisticsPrintRequested();     // print a report without a comment (the statistics) at once
    void printerSetupRequested();
    void seriesExportRequested();              // File → Export series: the series dialog
    void healthRequested();                    // the data health window
    void protectedActionRequested(int action); // Protected_Action 1..8: the password dialog
    void setupRequested();                     // the set-up assistant while no device is set up
    void aboutRequested();
    // The page shown was computed again because today's day files changed.
    void liveViewRefreshed();
    // The window is closing: windows still open run their close step now,
    // before the last selections are saved.
    void aboutToClose();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // The pages with rows in the order the start-up fills their zone lists.
    static constexpr std::array<Row_Page, Row_Page_Count> Row_Pages{Row_Page::Day, Row_Page::Week,
                                                                    Row_Page::Quarter, Row_Page::Month};

    Model &Data;
    Settings_Store &Store;
    QTabWidget *TabbedNotebook1;
    TDay_Tab *Day_Tab;
    TWeek_Tab *Week_Tab;
    TWeek_QF_Tab *Week_QF_Tab;
    TMonth_Tab *Month_Tab;
    TQuarter_Tab *Quarter_Tab;
    TStatistics_Tab *Statistics_Tab;
    QList<View_Tab *> Tabs; // in page order
    TWait_Form *Wait_Form;
    QTimer *Timer1;
    Main_Menu *Menu;
    QList<Empty_State *> Empty_States;
    Live_View_Watch *Live_Watch;
    Row_Selections Live_Rows; // the rows of the page shown as its view last read them

    void Connect_Menu();
    void Connect_Tabs();
    void Build_Empty_States();
    // The charts give way to the set-up button while no device has a name.
    void Show_Empty_State();
    void Start_Up();
    void Apply_Main_Menu_Texts();
    void Apply_Tab_Texts();
    // The day names of the week and week QF tables, in the order of the first day of the week.
    void Show_Week_Headers();
    void TabbedNotebook1Change(int page);
    View_Tab *Current_Tab() const;
    View_Tab *Tab_Of(int view_kind) const;
    // The print of the page shown: at once when its report has no comment,
    // else through the comment window.
    void Print_Shown_Page();
    // The rows of the page lose their dates or periods (the picked dates stay for the calendar).
    void Clear_Periods(Row_Page page);
    void Clear_Day_Dates();
    void Clear_Week_Dates();
    void Clear_Month_Periods();
    void Clear_Quarter_Periods();
    void Export_Table_Dialog(View_Tab &tab);
    void Save_Chart_Dialog(const Chart_Widget *chart);
    void Report_Write_Failure(const QString &path, const QString &reason);
    // Watches today's day files of a result of the page shown, when the
    // setting asks for it and the result includes today.
    void Follow_Today(const View_Result &result, QDate today);
    // The page shown computed again, without the wait window, keeping its
    // scroll positions, selection and focus; nothing when its rows changed
    // since, or a view of its own is about to be computed.
    void Refresh_Live_View();
    // The menu's switch: stored at once, and the page shown followed or not.
    void Set_Refresh_Today(bool on);
};

} // namespace telvo
