/*
 * Tests the language tables. Each of four loaders must fill every text slot, the selector
 * Set_Language_Texts must run the loader whose code matches the model's exactly, and texts must
 * suit where they are shown. All_Slots pairs each slot's name with a pointer to the member, so
 * every check walks the struct through one list and a failure names its slot. Fresh calls a loader
 * directly to give the expected texts, and the selector's results are compared against them. Three
 * name lists mark accelerator slots, export field slots and window-only slots, and
 * textsFitTheirUse applies one rule to each group.
 */
#include "data/model.h"
#include "settings/language_tables.h"

#include <QTest>

#include <span>

using namespace telvo;

namespace {

// Lets a test read or write any text slot of a Language_Texts through .* while keeping the slot's
// name for failure messages.
struct Text_Slot {
    const char *Name;
    // Pointer to member, applied with .* to any Language_Texts, for reading or writing.
    QString Language_Texts::*Member;
};

// clang-format off
#define TEXT_SLOT(name) Text_Slot{#name, &Language_Texts::name}
// clang-format on

// Every slot of the struct; the size check below fails when a slot is added
// to the struct but not to this list.
const Text_Slot All_Slots[] = {
    TEXT_SLOT(Lang_File_Menu),
    TEXT_SLOT(Lang_Printer_Setup),
    TEXT_SLOT(Lang_Print_Menu),
    TEXT_SLOT(Lang_Exit_Menu),
    TEXT_SLOT(Lang_Settings_Menu),
    TEXT_SLOT(Lang_Label_IDs_Menu),
    TEXT_SLOT(Lang_Define_Zones_Menu),
    TEXT_SLOT(Lang_Set_Language_Menu),
    TEXT_SLOT(Lang_Set_Directories_Menu),
    TEXT_SLOT(Lang_Edit_Graph_Names_Menu),
    TEXT_SLOT(Lang_Change_View_Menu),
    TEXT_SLOT(Lang_Change_Password_Menu),
    TEXT_SLOT(Lang_About_Menu),
    TEXT_SLOT(Lang_Print_Hint),
    TEXT_SLOT(Lang_Clear_Hint),
    TEXT_SLOT(Lang_Undo_Clear_Hint),
    TEXT_SLOT(Lang_View_Hint),
    TEXT_SLOT(Lang_Day_Intensity_Tab),
    TEXT_SLOT(Lang_Day_Total_Tab),
    TEXT_SLOT(Lang_Week),
    TEXT_SLOT(Lang_Week_QF_Tab),
    TEXT_SLOT(Lang_Quarter_Tab),
    TEXT_SLOT(Lang_Month_Tab),
    TEXT_SLOT(Lang_Statistics_Tab),
    TEXT_SLOT(Lang_Year),
    TEXT_SLOT(Lang_Empty),
    TEXT_SLOT(Lang_Select_Language),
    TEXT_SLOT(Lang_Edit_ID_Labels),
    TEXT_SLOT(Lang_Change_Zone_Definitions),
    TEXT_SLOT(Lang_Select_Date),
    TEXT_SLOT(Lang_Change_Graph_Titles),
    TEXT_SLOT(Lang_Select_Period),
    TEXT_SLOT(Lang_Select_Month),
    TEXT_SLOT(Lang_Save_Graph),
    TEXT_SLOT(Lang_Save_Table),
    TEXT_SLOT(Lang_Select_Location),
    TEXT_SLOT(Lang_Select_In_Sensors),
    TEXT_SLOT(Lang_Change_Directories),
    TEXT_SLOT(Lang_Date_Label),
    TEXT_SLOT(Lang_Location_Label),
    TEXT_SLOT(Lang_Selection_Label),
    TEXT_SLOT(Lang_Week_Label),
    TEXT_SLOT(Lang_Period),
    TEXT_SLOT(Lang_This_Year),
    TEXT_SLOT(Lang_Week_Total_Stat),
    TEXT_SLOT(Lang_Cumulative_Total),
    TEXT_SLOT(Lang_Last_Year),
    TEXT_SLOT(Lang_Percentage_Versus),
    TEXT_SLOT(Lang_About_Caption),
    TEXT_SLOT(Lang_Version),
    TEXT_SLOT(Lang_Print_Button),
    TEXT_SLOT(Lang_View_Button),
    TEXT_SLOT(Lang_Exit_Button),
    TEXT_SLOT(Lang_Cancel),
    TEXT_SLOT(Lang_Ok),
    TEXT_SLOT(Lang_Clear_Button),
    TEXT_SLOT(Lang_Channel),
    TEXT_SLOT(Lang_Edit_Definition),
    TEXT_SLOT(Lang_Change),
    TEXT_SLOT(Lang_Totals_In),
    TEXT_SLOT(Lang_Month_Total),
    TEXT_SLOT(Lang_Undo),
    TEXT_SLOT(Lang_All_Inputs),
    TEXT_SLOT(Lang_In_Directions),
    TEXT_SLOT(Lang_Monday),
    TEXT_SLOT(Lang_Tuesday),
    TEXT_SLOT(Lang_Wednesday),
    TEXT_SLOT(Lang_Thursday),
    TEXT_SLOT(Lang_Friday),
    TEXT_SLOT(Lang_Saturday),
    TEXT_SLOT(Lang_Sunday),
    TEXT_SLOT(Lang_Day_Total),
    TEXT_SLOT(Lang_Week_Total),
    TEXT_SLOT(Lang_Year_Label),
    TEXT_SLOT(Lang_Month),
    TEXT_SLOT(Lang_Total),
    TEXT_SLOT(Lang_Report_Footer),
    TEXT_SLOT(Lang_Hours),
    TEXT_SLOT(Lang_Visitors),
    TEXT_SLOT(Lang_Weeks),
    TEXT_SLOT(Lang_Comments),
    TEXT_SLOT(Lang_Collecting_Data),
    TEXT_SLOT(Lang_Totals_Per_3_Hour),
    TEXT_SLOT(Lang_Password_Verification),
    TEXT_SLOT(Lang_Enter_Password),
    TEXT_SLOT(Lang_Wrong_Password),
    TEXT_SLOT(Lang_Administrator_Needed),
    TEXT_SLOT(Lang_Change_View_Settings),
    TEXT_SLOT(Lang_View_Intensity),
    TEXT_SLOT(Lang_View_Half_Hourly),
    TEXT_SLOT(Lang_Balance_File),
    TEXT_SLOT(Lang_Sunday_First),
    TEXT_SLOT(Lang_Monday_First),
    TEXT_SLOT(Lang_Change_Password),
    TEXT_SLOT(Lang_Enter_New_Password),
    TEXT_SLOT(Lang_Retype_Password),
    TEXT_SLOT(Lang_Password_Changed),
    TEXT_SLOT(Lang_View_Day_From),
    TEXT_SLOT(Lang_Hour),
    TEXT_SLOT(Lang_Hour_Til),
    TEXT_SLOT(Lang_File_Not_Written),
    TEXT_SLOT(Lang_Settings_Not_Saved),
    TEXT_SLOT(Lang_Settings_Not_Read),
    TEXT_SLOT(Lang_Already_Running),
    TEXT_SLOT(Lang_No_Printer),
    TEXT_SLOT(Lang_No_Report),
    TEXT_SLOT(Lang_Print_To_Pdf),
    TEXT_SLOT(Lang_Incomplete_Choice),
    TEXT_SLOT(Lang_Incomplete_Period),
    TEXT_SLOT(Lang_Setup_Menu),
    TEXT_SLOT(Lang_Setup_Button),
    TEXT_SLOT(Lang_No_Devices),
    TEXT_SLOT(Lang_Setup_Caption),
    TEXT_SLOT(Lang_Data_Folder),
    TEXT_SLOT(Lang_Browse),
    TEXT_SLOT(Lang_Scan),
    TEXT_SLOT(Lang_Choose_Folder),
    TEXT_SLOT(Lang_Tick_Devices),
    TEXT_SLOT(Lang_No_Day_Files),
    TEXT_SLOT(Lang_Folder_Missing),
    TEXT_SLOT(Lang_Not_A_Folder),
    TEXT_SLOT(Lang_Folder_Not_Readable),
    TEXT_SLOT(Lang_Names_Needed),
    TEXT_SLOT(Lang_Device),
    TEXT_SLOT(Lang_Name),
    TEXT_SLOT(Lang_First_Day),
    TEXT_SLOT(Lang_Last_Day),
    TEXT_SLOT(Lang_Files),
    TEXT_SLOT(Lang_Missing_Days),
    TEXT_SLOT(Lang_Counting_Channels),
    TEXT_SLOT(Lang_Export_Series_Menu),
    TEXT_SLOT(Lang_Series_Caption),
    TEXT_SLOT(Lang_Series_From),
    TEXT_SLOT(Lang_Series_To),
    TEXT_SLOT(Lang_Series_Devices),
    TEXT_SLOT(Lang_Series_Zone),
    TEXT_SLOT(Lang_Series_Step),
    TEXT_SLOT(Lang_Series_Format),
    TEXT_SLOT(Lang_Step_Half_Hours),
    TEXT_SLOT(Lang_Step_Hours),
    TEXT_SLOT(Lang_Step_Days),
    TEXT_SLOT(Lang_Step_Weeks),
    TEXT_SLOT(Lang_Step_Months),
    TEXT_SLOT(Lang_Export_Button),
    TEXT_SLOT(Lang_Series_No_Date),
    TEXT_SLOT(Lang_Series_From_After_To),
    TEXT_SLOT(Lang_Series_No_Device),
    TEXT_SLOT(Lang_Row_Label),
    TEXT_SLOT(Lang_Days_Without_Data),
    TEXT_SLOT(Lang_No_Day_File),
    TEXT_SLOT(Lang_Empty_Day_File),
    TEXT_SLOT(Lang_Unreadable_Day_File),
    TEXT_SLOT(Lang_Day_To_Come),
    TEXT_SLOT(Lang_Day_Present),
    TEXT_SLOT(Lang_Days_Without_Data_Short),
    TEXT_SLOT(Lang_No_Day_File_For),
    TEXT_SLOT(Lang_Empty_Day_File_For),
    TEXT_SLOT(Lang_Unreadable_Day_File_For),
    TEXT_SLOT(Lang_Day_To_Come_For),
    TEXT_SLOT(Lang_And_More),
    TEXT_SLOT(Lang_No_Data_Directory),
    TEXT_SLOT(Lang_Data_Directory_Missing),
    TEXT_SLOT(Lang_Data_Directory_Not_Folder),
    TEXT_SLOT(Lang_Data_Directory_Unreadable),
    TEXT_SLOT(Lang_Report_Note),
    TEXT_SLOT(Lang_Refresh_Today),
    TEXT_SLOT(Lang_Data_Health_Menu),
    TEXT_SLOT(Lang_Data_Health_Caption),
    TEXT_SLOT(Lang_Health_Device),
    TEXT_SLOT(Lang_Health_From),
    TEXT_SLOT(Lang_Health_To),
    TEXT_SLOT(Lang_Health_Show),
    TEXT_SLOT(Lang_Health_Save),
    TEXT_SLOT(Lang_Close),
    TEXT_SLOT(Lang_Health_Date),
    TEXT_SLOT(Lang_Health_Status),
    TEXT_SLOT(Lang_Health_In),
    TEXT_SLOT(Lang_Health_Out),
    TEXT_SLOT(Lang_Health_QF),
    TEXT_SLOT(Lang_Health_Outside),
    TEXT_SLOT(Lang_Health_Bad_Range),
};

#undef TEXT_SLOT

// Compares sizes, so it relies on every member being a QString, and it only counts entries: a
// duplicate entry alongside a missing one would still pass.
static_assert(sizeof(Language_Texts) == std::size(All_Slots) * sizeof(QString),
              "All_Slots must list every member of Language_Texts");

// Finds a slot by its member name with a linear search. An unknown name stops the whole test run
// through qFatal, rather than letting a data row check some other slot.
QString Language_Texts::*Member_Named(const QString &name) {
    for (const Text_Slot &slot : All_Slots)
        if (name == QLatin1String(slot.Name))
            return slot.Member;
    // qFatal does not return, so no value follows it.
    qFatal("no text slot %s", qPrintable(name));
}

using Loader = void (*)(Language_Texts &);

// Matches the code exactly and falls back to French for anything else, so it is only given the
// four known codes. Unknown codes are tested through Set_Language_Texts instead.
Loader Loader_For(const QString &code) {
    if (code == u"ENGLISH")
        return Load_English_Texts;
    if (code == u"GERMAN")
        return Load_German_Texts;
    if (code == u"DUTCH")
        return Load_Dutch_Texts;
    // Reached for "FRENCH" and for every unmatched code alike.
    return Load_French_Texts;
}

// Starts from default-constructed texts, so the result depends on the loader alone and can serve
// as the expected value for any other route.
Language_Texts Fresh(const QString &code) {
    Language_Texts texts;
    Loader_For(code)(texts);
    return texts;
}

// Names the first slot that differs, so a failure says which text is wrong.
void Compare_All(const Language_Texts &actual, const Language_Texts &expected) {
    // QVERIFY2 here returns only from Compare_All, so the calling test goes on after the first
    // mismatch, which is still recorded as a failure.
    for (const Text_Slot &slot : All_Slots)
        QVERIFY2(actual.*slot.Member == expected.*slot.Member,
                 qPrintable(QStringLiteral("%1: \"%2\" instead of \"%3\"")
                                .arg(QLatin1String(slot.Name), actual.*slot.Member, expected.*slot.Member)));
}

// Adds one data row per known language, tagged with its upper-case code; shared by every test that
// runs once per language.
void Add_Language_Rows() {
    QTest::addColumn<QString>("code");
    // Codes are given in upper case, the form the selector matches.
    for (const char *code : {"ENGLISH", "GERMAN", "DUTCH", "FRENCH"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

// Menu, button and label slots whose "&" marks the accelerator letter; the
// password and graph names items have none in any language.
const char *const Accelerator_Slots[] = {
    "Lang_File_Menu",
    "Lang_Printer_Setup",
    "Lang_Print_Menu",
    "Lang_Exit_Menu",
    "Lang_Settings_Menu",
    "Lang_Label_IDs_Menu",
    "Lang_Define_Zones_Menu",
    "Lang_Set_Language_Menu",
    "Lang_Set_Directories_Menu",
    "Lang_Change_View_Menu",
    "Lang_About_Menu",
    "Lang_Setup_Menu",
    "Lang_Data_Folder",
    "Lang_Browse",
    "Lang_Scan",
    "Lang_Export_Series_Menu",
    "Lang_Series_From",
    "Lang_Series_To",
    "Lang_Series_Devices",
    "Lang_Series_Zone",
    "Lang_Series_Step",
    "Lang_Series_Format",
    "Lang_Export_Button",
    "Lang_Data_Health_Menu",
    "Lang_Health_Device",
    "Lang_Health_From",
    "Lang_Health_To",
    "Lang_Health_Show",
    "Lang_Health_Save",
};

// Slots shown only in the set-up assistant, the series export, the data
// health window and the empty main window, never written to an export or a report, so not held to the
// ANSI code page.
const char *const Window_Only_Slots[] = {
    "Lang_Setup_Menu",       "Lang_Setup_Button",     "Lang_Setup_Caption",
    "Lang_Data_Folder",      "Lang_Browse",           "Lang_Export_Series_Menu",
    "Lang_Series_Caption",   "Lang_Series_From",      "Lang_Series_To",
    "Lang_Series_Devices",   "Lang_Series_Zone",      "Lang_Series_Step",
    "Lang_Series_Format",    "Lang_Step_Half_Hours",  "Lang_Step_Hours",
    "Lang_Step_Days",        "Lang_Step_Weeks",       "Lang_Step_Months",
    "Lang_Export_Button",    "Lang_Series_No_Date",   "Lang_Series_From_After_To",
    "Lang_Series_No_Device", "Lang_Data_Health_Menu", "Lang_Health_Save",
};

// Slots that become fields of the comma-separated export files.
const char *const Export_Field_Slots[] = {
    "Lang_Week",
    "Lang_Year",
    "Lang_Day_Total",
    "Lang_Week_Total",
    "Lang_Month_Total",
    "Lang_Total",
    "Lang_Monday",
    "Lang_Tuesday",
    "Lang_Wednesday",
    "Lang_Thursday",
    "Lang_Friday",
    "Lang_Saturday",
    "Lang_Sunday",
    "Lang_This_Year",
    "Lang_Last_Year",
    "Lang_Week_Total_Stat",
    "Lang_Cumulative_Total",
    "Lang_Percentage_Versus",
};

// Compares by content with qstrcmp, since the listed literals and the names TEXT_SLOT stringizes
// are separate arrays that need not share an address.
bool Listed(std::span<const char *const> names, const char *name) {
    for (const char *listed : names)
        if (qstrcmp(listed, name) == 0)
            return true;
    return false;
}

} // namespace

// Each test either loads texts through the model's selector or calls a loader directly through
// Fresh, and most compare the two.
class Test_Language : public QObject {
    Q_OBJECT

private slots:
    void selectorRunsMatchingRoutine_data() { Add_Language_Rows(); }
    // Setting the model's code and calling the selector must give the same texts as running that
    // language's loader directly.
    void selectorRunsMatchingRoutine() {
        QFETCH(QString, code);
        Model model;
        model.Language = code;
        // Reads model.Language and fills model.Texts.
        Set_Language_Texts(model);
        Compare_All(model.Texts, Fresh(code));
    }

    // Each row differs from a known code only by case, blanks or being empty, or names a language
    // with no loader, so together they prove that matching is exact.
    void unknownCodeKeepsSlots_data() {
        QTest::addColumn<QString>("code");
        QTest::newRow("lower case") << QStringLiteral("english");
        QTest::newRow("mixed case") << QStringLiteral("German");
        QTest::newRow("empty") << QString();
        QTest::newRow("other language") << QStringLiteral("SPANISH");
        QTest::newRow("leading blank") << QStringLiteral(" DUTCH");
        QTest::newRow("trailing blank") << QStringLiteral("FRENCH ");
    }
    void unknownCodeKeepsSlots() {
        QFETCH(QString, code);

        // A new model with an unknown code keeps every slot empty: the selector loads no default
        // language.
        Model at_start;
        at_start.Language = code;
        Set_Language_Texts(at_start);
        for (const Text_Slot &slot : All_Slots)
            QVERIFY2((at_start.Texts.*slot.Member).isEmpty(), slot.Name);

        // After German is loaded, an unknown code leaves the German texts untouched rather than
        // clearing them.
        Model loaded;
        loaded.Language = QStringLiteral("GERMAN");
        Set_Language_Texts(loaded);
        loaded.Language = code;
        Set_Language_Texts(loaded);
        Compare_All(loaded.Texts, Fresh(QStringLiteral("GERMAN")));
    }

    void everySlotFilled_data() { Add_Language_Rows(); }
    // Lang_Empty is the one slot that must stay empty in each language; every other slot must hold
    // a text.
    void everySlotFilled() {
        QFETCH(QString, code);
        const Language_Texts texts = Fresh(code);
        for (const Text_Slot &slot : All_Slots) {
            // The slot is picked out by comparing member pointers, not names.
            if (slot.Member == &Language_Texts::Lang_Empty)
                QVERIFY(texts.Lang_Empty.isEmpty());
            else
                QVERIFY2(!(texts.*slot.Member).isEmpty(), slot.Name);
        }
    }

    // Whatever a slot held before, a load leaves exactly the new language.
    void loadReplacesEverySlot_data() { Add_Language_Rows(); }
    void loadReplacesEverySlot() {
        QFETCH(QString, code);
        // Every slot is first set to a marker, so any slot the loader leaves unassigned keeps the
        // marker and the comparison names it.
        Language_Texts texts;
        for (const Text_Slot &slot : All_Slots)
            texts.*slot.Member = QStringLiteral("stale");
        Loader_For(code)(texts);
        Compare_All(texts, Fresh(code));

        // Repeats the check through the selector, loading each language first, including the one
        // being loaded.
        for (const char *before : {"ENGLISH", "GERMAN", "DUTCH", "FRENCH"}) {
            Model model;
            model.Language = QString::fromLatin1(before);
            Set_Language_Texts(model);
            model.Language = code;
            Set_Language_Texts(model);
            Compare_All(model.Texts, Fresh(code));
        }
    }

    // Switches one model from German to Dutch and checks sample texts, showing that the second
    // load overwrites the first in slots both languages fill.
    void germanToDutch() {
        Model model;
        model.Language = QStringLiteral("GERMAN");
        Set_Language_Texts(model);
        // German uses one word for both Cancel and Clear, as the fixed-text rows also require.
        QCOMPARE(model.Texts.Lang_Cancel, QStringLiteral("Löschen"));
        QCOMPARE(model.Texts.Lang_Percentage_Versus, QStringLiteral("Prozentsatz versus Abgelaufenen jahr"));

        model.Language = QStringLiteral("DUTCH");
        Set_Language_Texts(model);
        QCOMPARE(model.Texts.Lang_Cancel, QStringLiteral("Annuleer"));
        QCOMPARE(model.Texts.Lang_Percentage_Versus, QStringLiteral("Percentage t.o.v. Afgelopen jaar"));
        // Checked only after the switch; the fixed-text rows pin the German text for this slot
        // separately.
        QCOMPARE(model.Texts.Lang_Hour_Til, QStringLiteral("uur tot:"));
    }

    // Texts other parts of the program and the stored reports depend on word for word.
    void fixedTexts_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("text");
        // Adds a row of tag, language code, slot name and the exact text that slot must hold.
        const auto row = [](const char *tag, const char *code, const char *slot, const QString &text) {
            QTest::newRow(tag) << QString::fromLatin1(code) << QString::fromLatin1(slot) << text;
        };
        row("en percentage", "ENGLISH", "Lang_Percentage_Versus",
            QStringLiteral("Percentage versus Last Year"));
        row("en hour til", "ENGLISH", "Lang_Hour_Til", QStringLiteral("Hour til:"));
        row("en version", "ENGLISH", "Lang_Version", QStringLiteral("Version : "));
        row("en footer", "ENGLISH", "Lang_Report_Footer",
            QStringLiteral(
                "These figures are automatically collected by a Telvo, counting solutions system."));
        row("de cancel", "GERMAN", "Lang_Cancel", QStringLiteral("Löschen"));
        row("de clear", "GERMAN", "Lang_Clear_Button", QStringLiteral("Löschen"));
        row("de hour til", "GERMAN", "Lang_Hour_Til", QStringLiteral("Hour til:"));
        row("de about", "GERMAN", "Lang_About_Caption", QStringLiteral("Über Telvo View"));
        row("nl version", "DUTCH", "Lang_Version", QStringLiteral("Versie : "));
        row("nl period", "DUTCH", "Lang_Period", QStringLiteral("Kwartaal"));
        row("fr settings", "FRENCH", "Lang_Settings_Menu", QStringLiteral("&Parametraged"));
        row("fr thursday", "FRENCH", "Lang_Thursday", QStringLiteral("Juedi"));
        row("fr day intensity", "FRENCH", "Lang_Day_Intensity_Tab", QStringLiteral("Jour intensité"));
        row("fr this year", "FRENCH", "Lang_This_Year", QStringLiteral("This Year"));
        row("fr last year", "FRENCH", "Lang_Last_Year", QStringLiteral("Last Year"));
        row("fr percentage", "FRENCH", "Lang_Percentage_Versus",
            QStringLiteral("Percentage versus Last Year"));
        row("fr sunday first", "FRENCH", "Lang_Sunday_First", QStringLiteral("Sunday is first day of week"));
        row("fr monday first", "FRENCH", "Lang_Monday_First", QStringLiteral("Monday is first day of week"));
        row("fr view day from", "FRENCH", "Lang_View_Day_From", QStringLiteral("View day data from:"));
        row("fr hour til", "FRENCH", "Lang_Hour_Til", QStringLiteral("Hour til:"));
    }
    void fixedTexts() {
        QFETCH(QString, code);
        QFETCH(QString, slot);
        QFETCH(QString, text);
        // Applies the named member pointer to a freshly loaded table and compares the whole text.
        QCOMPARE(Fresh(code).*Member_Named(slot), text);
    }

    // An "&" outside menus would show literally in a label, a report or an
    // export; a comma in an export heading would shift every field after it;
    // and exports and reports are written in the ANSI code page.
    void textsFitTheirUse_data() { Add_Language_Rows(); }
    void textsFitTheirUse() {
        QFETCH(QString, code);
        const Language_Texts texts = Fresh(code);
        for (const Text_Slot &slot : All_Slots) {
            const QString &text = texts.*slot.Member;
            // Outside the accelerator list no '&' is allowed; inside it there must be exactly one,
            // so an escaped '&&' also fails.
            if (!Listed(Accelerator_Slots, slot.Name))
                QVERIFY2(!text.contains(u'&'), slot.Name);
            else
                QCOMPARE(text.count(u'&'), 1);
            // Only export field slots are barred from commas; other texts may use them.
            if (Listed(Export_Field_Slots, slot.Name))
                QVERIFY2(!text.contains(u','), slot.Name);
            // Window-only slots skip only the code-page check; the '&' and comma rules above have
            // already run for them.
            if (Listed(Window_Only_Slots, slot.Name))
                continue;
            // Iterates UTF-16 units, each of which must be printable Latin-1: 0x20 to 0xFF without
            // DEL 0x7F. So 'é' (0xE9) passes, while '€' (0x20AC), a tab (0x09) or any surrogate
            // half fails.
            for (const QChar c : text)
                QVERIFY2(c.unicode() >= 0x20 && c.unicode() <= 0xFF && c.unicode() != 0x7F, slot.Name);
        }
    }
};

// Runs the tests with a core application object only, with no GUI.
QTEST_GUILESS_MAIN(Test_Language)
#include "test_language.moc"
