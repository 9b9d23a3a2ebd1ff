// The main window's words: menu, page captions, headings and the axes of the
// charts, in the language chosen.
#include "main_form.h"

#include "day_tab.h"
#include "empty_state.h"
#include "main_menu.h"
#include "month_tab.h"
#include "quarter_tab.h"
#include "selection_rows.h"
#include "statistics_tab.h"
#include "week_qf_tab.h"
#include "week_tab.h"

#include "charts/day_chart.h"
#include "data/view_kind.h"
#include "data/week_view.h"
#include "data/zone_list.h"
#include "settings/language_tables.h"
#include "telvo_version.h"

#include <QTabWidget>

namespace telvo {

void TMain_Form::Apply_Main_Texts() {
    Set_Language_Texts(Data);
    Apply_Main_Menu_Texts();
    Apply_Tab_Texts();
    Show_Selections();
    // The quarter captions and the zone lists carry words too; they change at
    // once rather than at the next pick, so the rows and the chart legends
    // drawn below read in one language.
    Show_Period_Selections();
    const QString totals_name = Name_Total_Zones(Data);
    for (Row_Page page : Row_Pages)
        Rows(page)->Rename_Total_Zone(totals_name);

    const Language_Texts &texts = Data.Texts;
    Day_Tab->Set_Day_Table_Headers(texts);
    Show_Week_Headers();
    Quarter_Tab->Set_Quarter_Table_Headers(Set_Quarter_Table_Headers(Data));
    Month_Tab->Set_Month_Table_Labels(Show_Month_Table(Data, Month_Tab->Rows()->Read_Rows()));

    setWindowTitle(QStringLiteral("Telvo_View ") + texts.Lang_Version + QLatin1Char(' ') +
                   QLatin1String(Telvo_Version));
    Day_Tab->Rows()->Set_Headings(texts.Lang_Date_Label, texts.Lang_Location_Label,
                                  texts.Lang_Selection_Label);
    Week_Tab->Rows()->Set_Headings(texts.Lang_Week_Label, texts.Lang_Location_Label,
                                   texts.Lang_Selection_Label);
    Quarter_Tab->Rows()->Set_Headings(texts.Lang_Period + QLatin1Char(':'), texts.Lang_Location_Label,
                                      texts.Lang_Selection_Label);
    Month_Tab->Rows()->Set_Headings(texts.Lang_Month + QLatin1Char(':'), texts.Lang_Location_Label,
                                    texts.Lang_Selection_Label);

    // Day names and other words on the axes follow the language; the week view
    // is computed again for the redrawn chart (at start, its first computation).
    Week_Tab->Prepare_Week_Chart();
    Compute_View(Week_View_Kind);
    Week_QF_Tab->Prepare_Week_QF_Chart();
    Quarter_Tab->Draw_Chart();
    Month_Tab->Draw_Chart();
    // What the pages say about days without data reads in the language too.
    for (View_Tab *tab : Tabs) {
        if (tab != Week_Tab)
            tab->Show_Completeness(tab->Shown().Completeness);
    }
}

void TMain_Form::Show_Week_Headers() {
    const Week_Headers headers = Set_Week_Headers(Data);
    Week_Tab->Set_Week_Headers(headers);
    Week_QF_Tab->Set_Week_QF_Headers(headers);
}

void TMain_Form::Apply_Main_Menu_Texts() {
    const Language_Texts &texts = Data.Texts;
    Menu->Set_Texts(texts);
    for (Empty_State *state : Empty_States)
        state->Set_Texts(texts);
    for (View_Tab *tab : Tabs)
        tab->Buttons()->Set_Texts(texts);
    Statistics_Tab->Set_Statistics_Headers(texts);
}

void TMain_Form::Apply_Tab_Texts() {
    const Language_Texts &texts = Data.Texts;
    TabbedNotebook1->setTabText(Day_Page, Data.Enable_Day_Tab1 ? texts.Lang_Day_Intensity_Tab
                                                               : texts.Lang_Day_Total_Tab);
    TabbedNotebook1->setTabText(Week_Page, texts.Lang_Week);
    TabbedNotebook1->setTabText(Week_QF_Page, texts.Lang_Week_QF_Tab);
    TabbedNotebook1->setTabText(Month_Page, texts.Lang_Month_Tab);
    TabbedNotebook1->setTabText(Quarter_Page, texts.Lang_Quarter_Tab);
    TabbedNotebook1->setTabText(Statistics_Page, texts.Lang_Statistics_Tab);
}

void TMain_Form::Apply_View_Settings() {
    Apply_Tab_Texts();
    Set_Day_Chart_Title(Data);
    Show_Week_Headers();
    Week_Tab->Prepare_Week_Chart();
    Week_QF_Tab->Prepare_Week_QF_Chart();
    Request_Shown_Page_View();
}

} // namespace telvo
