#pragma once

#include <QString>

namespace telvo {

// One text per visible phrase, filled for the current language by the
// language tables. All start empty; a language load replaces every slot.
struct Language_Texts {
    QString Lang_File_Menu;
    QString Lang_Printer_Setup;
    QString Lang_Print_Menu;
    QString Lang_Exit_Menu;
    QString Lang_Settings_Menu;
    QString Lang_Label_IDs_Menu;
    QString Lang_Define_Zones_Menu;
    QString Lang_Set_Language_Menu;
    QString Lang_Set_Directories_Menu;
    QString Lang_Edit_Graph_Names_Menu;
    QString Lang_Change_View_Menu;
    QString Lang_Change_Password_Menu;
    QString Lang_About_Menu;
    QString Lang_Print_Hint;
    QString Lang_Clear_Hint;
    QString Lang_Undo_Clear_Hint;
    QString Lang_View_Hint;
    QString Lang_Day_Intensity_Tab;
    QString Lang_Day_Total_Tab;
    QString Lang_Week;
    QString Lang_Week_QF_Tab;
    QString Lang_Quarter_Tab;
    QString Lang_Month_Tab;
    QString Lang_Statistics_Tab;
    QString Lang_Year;
    QString Lang_Empty;
    QString Lang_Select_Language;
    QString Lang_Edit_ID_Labels;
    QString Lang_Change_Zone_Definitions;
    QString Lang_Select_Date;
    QString Lang_Change_Graph_Titles;
    QString Lang_Select_Period;
    QString Lang_Select_Month;
    QString Lang_Save_Graph;
    QString Lang_Save_Table;
    QString Lang_Select_Location;
    QString Lang_Select_In_Sensors;
    QString Lang_Change_Directories;
    QString Lang_Date_Label;
    QString Lang_Location_Label;
    QString Lang_Selection_Label;
    QString Lang_Week_Label;
    QString Lang_Period;
    QString Lang_This_Year;
    QString Lang_Week_Total_Stat;
    QString Lang_Cumulative_Total;
    QString Lang_Last_Year;
    QString Lang_Percentage_Versus;
    QString Lang_About_Caption;
    QString Lang_Version;
    QString Lang_Print_Button;
    QString Lang_View_Button;
    QString Lang_Exit_Button;
    QString Lang_Cancel;
    QString Lang_Ok;
    QString Lang_Clear_Button;
    QString Lang_Channel;
    QString Lang_Edit_Definition;
    QString Lang_Change;
    QString Lang_Totals_In;
    QString Lang_Month_Total;
    QString Lang_Undo;
    QString Lang_All_Inputs;
    QString Lang_In_Directions;
    QString Lang_Monday;
    QString Lang_Tuesday;
    QString Lang_Wednesday;
    QString Lang_Thursday;
    QString Lang_Friday;
    QString Lang_Saturday;
    QString Lang_Sunday;
    QString Lang_Day_Total;
    QString Lang_Week_Total;
    QString Lang_Year_Label;
    QString Lang_Month;
    QString Lang_Total;
    QString Lang_Report_Footer;
    QString Lang_Hours;
    QString Lang_Visitors;
    QString Lang_Weeks;
    QString Lang_Comments;
    QString Lang_Collecting_Data;
    QString Lang_Totals_Per_3_Hour;
    QString Lang_Password_Verification;
    QString Lang_Enter_Password;
    QString Lang_Wrong_Password;
    QString Lang_Administrator_Needed;
    QString Lang_Change_View_Settings;
    QString Lang_View_Intensity;
    QString Lang_View_Half_Hourly;
    QString Lang_Balance_File;
    QString Lang_Sunday_First;
    QString Lang_Monday_First;
    QString Lang_Change_Password;
    QString Lang_Enter_New_Password;
    QString Lang_Retype_Password;
    QString Lang_Password_Changed;
    QString Lang_View_Day_From;
    QString Lang_Hour;
    QString Lang_Hour_Til;

    // Messages for failures the program reports instead of ignoring.
    QString Lang_File_Not_Written;   // an export, bitmap or report file could not be written
    QString Lang_Settings_Not_Saved; // the settings file could not be written
    QString Lang_Settings_Not_Read;  // the settings file could not be read at start: nothing is saved
    QString Lang_Already_Running;    // another telvo-view runs with the same settings file
    QString Lang_No_Printer;         // no printer is installed
    QString Lang_Print_To_Pdf;       // offered after Lang_No_Printer: save the report as a PDF instead
    QString Lang_No_Report;          // printing was asked for on a page that has no report
    QString Lang_Incomplete_Choice;  // the month picker was confirmed without a year and a month
    QString Lang_Incomplete_Period;  // the period picker was confirmed without a year and a period

    // The set-up assistant and the empty main window.
    QString Lang_Setup_Menu;    // the Settings menu item of the set-up assistant
    QString Lang_Setup_Button;  // the empty state's button that opens the set-up assistant
    QString Lang_No_Devices;    // in place of the charts while no device has a name
    QString Lang_Setup_Caption; // the set-up assistant's caption
    QString Lang_Data_Folder;
    QString Lang_Browse;
    QString Lang_Scan;
    QString Lang_Choose_Folder;
    QString Lang_Tick_Devices; // %1: how many devices may be ticked
    QString Lang_No_Day_Files;
    QString Lang_Folder_Missing;
    QString Lang_Not_A_Folder;
    QString Lang_Folder_Not_Readable;
    QString Lang_Names_Needed;
    QString Lang_Device; // a column heading, and the first word of a new device's name
    QString Lang_Name;
    QString Lang_First_Day;
    QString Lang_Last_Day;
    QString Lang_Files;
    QString Lang_Missing_Days;
    QString Lang_Counting_Channels;
    QString Lang_Export_Series_Menu;
    QString Lang_Series_Caption;
    QString Lang_Series_From;
    QString Lang_Series_To;
    QString Lang_Series_Devices;
    QString Lang_Series_Zone;
    QString Lang_Series_Step;
    QString Lang_Series_Format;
    QString Lang_Step_Half_Hours; // the steps of a series
    QString Lang_Step_Hours;
    QString Lang_Step_Days;
    QString Lang_Step_Weeks;
    QString Lang_Step_Months;
    QString Lang_Export_Button;
    QString Lang_Series_No_Date;
    QString Lang_Series_From_After_To;
    QString Lang_Series_No_Device;

    // Days without data, the live views of today and the data health window.
    QString Lang_Row_Label;         // "Row %1": a row in the lines about days without data
    QString Lang_Days_Without_Data; // %1 row, %2 of %3 days, %4 which days and why
    QString Lang_No_Day_File;
    QString Lang_Empty_Day_File;
    QString Lang_Unreadable_Day_File;
    QString Lang_Day_To_Come;             // a day after today without a file yet
    QString Lang_Day_Present;             // a day whose file holds data
    QString Lang_Days_Without_Data_Short; // %1 row, %2 of %3 days: the line without its list of days
    QString Lang_No_Day_File_For;         // a table cell's tooltip; %1 a day or a run of days
    QString Lang_Empty_Day_File_For;
    QString Lang_Unreadable_Day_File_For;
    QString Lang_Day_To_Come_For;
    QString Lang_And_More;               // %1 further days or runs of days left out of a long list
    QString Lang_No_Data_Directory;      // %1 row or device, %2 device name
    QString Lang_Data_Directory_Missing; // %1 row or device, %2 the directory
    QString Lang_Data_Directory_Not_Folder;
    QString Lang_Data_Directory_Unreadable;
    QString Lang_Report_Note;      // above a report's footer: %1 of the %2 days have no data
    QString Lang_Refresh_Today;    // the view setting that keeps the views of today current
    QString Lang_Data_Health_Menu; // the data health window of one device
    QString Lang_Data_Health_Caption;
    QString Lang_Health_Device;
    QString Lang_Health_From;
    QString Lang_Health_To;
    QString Lang_Health_Show;
    QString Lang_Health_Save;
    QString Lang_Close;
    QString Lang_Health_Date; // the column headings of the data health table
    QString Lang_Health_Status;
    QString Lang_Health_In;
    QString Lang_Health_Out;
    QString Lang_Health_QF;
    QString Lang_Health_Outside;
    QString Lang_Health_Bad_Range;
};

} // namespace telvo
