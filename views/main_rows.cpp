// The rows of the main window's pages: their lists and period texts at
// start-up, after a pick, and when they are cleared.
#include "main_form.h"

#include "day_tab.h"
#include "live_view_watch.h"
#include "month_tab.h"
#include "quarter_tab.h"
#include "selection_rows.h"
#include "week_tab.h"

#include "data/selection_texts.h"
#include "data/view_kind.h"
#include "data/week_view.h"
#include "data/zone_list.h"
#include "settings/language_tables.h"
#include "settings/last_viewed.h"
#include "settings/settings_io.h"

namespace telvo {

// Order matters here. Device keys and settings load before the language texts, and the texts come
// before the selection texts. The last viewed rows are restored, using today's date, before the
// lists are filled from them. Zone lists are filled before the restored zones are selected in
// them. Only then are the results reset, the tables refreshed and each view computed once.
void TMain_Form::Start_Up() {
    Set_Device_Keys(Data);
    Load_Settings(Data, Store);
    Set_Language_Texts(Data);
    Show_Selections();
    Load_Last_Viewed(Data, Store, QDate::currentDate());
    Fill_ID_Lists();
    Show_Period_Selections();
    Show_Month_Selections();
    // Rows form the outer loop, so row 1 of every page is filled before row 2, with the pages in
    // Row_Pages order: day, week, quarter, month.
    for (int row = 1; row <= Rows_Per_View; ++row)
        for (Row_Page page : Row_Pages)
            Rows(page)->Fill_Zone_List(row);
    // Selection runs only after every list is filled, so each restored zone finds its entry.
    for (Row_Page page : Row_Pages)
        Rows(page)->Select_Restored_Zones();

    Day_Tab->Clear_Day_View();
    Reset_Week_Results(Data);
    Week_Tab->Refresh_Week_Table();
    Reset_Month_Results(Data);
    Month_Tab->Refresh_Month_Table();
    Reset_Quarter_Results(Data);
    Quarter_Tab->Refresh_Quarter_Table();

    // The day and week rows show no texts yet, so only the month and quarter
    // rows are computed here; the week page follows once the texts are applied.
    for (int view_kind :
         {Day_View_Kind, Week_View_Kind, Week_QF_View_Kind, Quarter_View_Kind, Month_View_Kind})
        Compute_View(view_kind);

    // These two values are set on every start, whatever the settings loaded above held.
    Data.Statistics_Location = 1;
    Data.Printer_Index = -1;
}

// A single name list from ID_List serves all four pages.
void TMain_Form::Fill_ID_Lists() {
    const QStringList names = ID_List(Data);
    for (Row_Page page : Row_Pages)
        Rows(page)->Fill_ID_List(names);
}

// Only the day, week and month rows get their texts here. The quarter rows get theirs from
// Show_Period_Selections.
void TMain_Form::Show_Selections() {
    const Selection_Texts texts = telvo::Show_Selections(Data);
    Day_Tab->Rows()->Set_Period_Texts(texts.Day_Select);
    Week_Tab->Rows()->Set_Period_Texts(texts.Week_Select);
    Month_Tab->Rows()->Set_Period_Texts(texts.Month_Period_Select);
}

void TMain_Form::Show_Month_Selections() {
    Month_Tab->Rows()->Set_Period_Texts(telvo::Show_Month_Selections(Data));
}

void TMain_Form::Show_Period_Selections() {
    Quarter_Tab->Rows()->Set_Period_Texts(telvo::Show_Period_Selections(Data));
}

void TMain_Form::Copy_Row_Above(Row_Page page, int row) {
    Rows(page)->Copy_Row_Above(row);
}

// Each clearing ends by refreshing the row texts, so the cleared rows show the empty word at once.
void TMain_Form::Clear_Periods(Row_Page page) {
    switch (page) {
    case Row_Page::Day:
        Clear_Day_Dates();
        break;
    case Row_Page::Week:
        Clear_Week_Dates();
        break;
    case Row_Page::Month:
        Clear_Month_Periods();
        break;
    case Row_Page::Quarter:
        Clear_Quarter_Periods();
        break;
    }
}

// A cleared date is the empty word of the current language, not an empty string.
void TMain_Form::Clear_Day_Dates() {
    for (QString &text : Data.Day_Date_Texts)
        text = Data.Texts.Lang_Empty;
    Show_Selections();
}

void TMain_Form::Clear_Week_Dates() {
    for (QString &text : Data.Week_Date_Texts)
        text = Data.Texts.Lang_Empty;
    Show_Selections();
}

// Month and Year of 0 mark a row without a period. Both refreshes follow, because the month rows
// take texts from each of them.
void TMain_Form::Clear_Month_Periods() {
    for (Month_Result &result : Data.Month_Results) {
        result.Month = 0;
        result.Year = 0;
    }
    Show_Month_Selections();
    Show_Selections();
}

void TMain_Form::Clear_Quarter_Periods() {
    for (Quarter_Result &result : Data.Quarter_Results) {
        result.Year = 0;
        result.Period = 0;
    }
    Show_Period_Selections();
    Show_Selections();
}

// Following today's files stops first, since the rows being followed lose their devices.
// Show_Empty_State comes last, once every name is gone, to choose between the charts and the
// set-up button.
void TMain_Form::Clear_All_Rows() {
    Live_Watch->Stop();
    Day_Tab->Rows()->Clear_Row_IDs();
    Fill_ID_Lists();
    Clear_Day_Dates();
    Day_Tab->Rows()->Clear_Zone_Lists();
    Week_Tab->Rows()->Clear_Row_IDs();
    Week_Tab->Rows()->Clear_Zone_Lists();
    Clear_Week_Dates();
    Quarter_Tab->Rows()->Clear_Row_IDs();
    Clear_Quarter_Periods();
    Quarter_Tab->Rows()->Clear_Zone_Lists();
    Month_Tab->Rows()->Clear_Row_IDs();
    Clear_Month_Periods();
    Month_Tab->Rows()->Clear_Zone_Lists();
    Show_Empty_State();
}

// After everything is emptied, only the week page gets its list, zone lists and restored zones
// back. The other pages stay empty.
void TMain_Form::Show_Set_Up_Devices(const Setup_Offer &offer) {
    Clear_All_Rows();
    Show_Newest_Weeks(Data, offer);
    Selection_Rows *week_rows = Week_Tab->Rows();
    week_rows->Fill_ID_List(ID_List(Data));
    for (int row = 1; row <= Rows_Per_View; ++row)
        week_rows->Fill_Zone_List(row);
    week_rows->Select_Restored_Zones();
    Show_Selections();
    // A change of page asks for its view; on the week page the request is made here.
    if (TabbedNotebook1->currentIndex() == Week_Page)
        Request_View(Week_View_Kind);
    else
        TabbedNotebook1->setCurrentIndex(Week_Page);
}

// The month page is left out, so its rows keep their zone lists.
void TMain_Form::Refill_Zone_Lists() {
    for (Row_Page page : {Row_Page::Day, Row_Page::Week, Row_Page::Quarter})
        for (int row = 1; row <= Rows_Per_View; ++row)
            Rows(page)->Fill_Zone_List(row);
}

} // namespace telvo
