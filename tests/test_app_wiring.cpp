/*
 * Drives the whole program's windows through their widgets, found by object name, to check how
 * menus, pickers and settings dialogs act on the main window and on one another. App_Fixture joins
 * Main_Window_Fixture, which supplies the main form, model, settings store, day files and
 * collected messages, to a Program_Windows built over those same three. Each test makes a fresh
 * App_Fixture, acts with clicks and key presses, and then reads widget texts, chart series or the
 * saved settings file. Most dialogs open only behind the password check, so tests reach them
 * through Open_Protected.
 */
#include "main_window_fixture.h"

#include "app/program_windows.h"
#include "settings/settings_io.h"
#include "views/chart_widget.h"

#include <QAction>
#include <QCalendarWidget>
#include <QDialog>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

using namespace telvo;
using namespace telvo::test;

namespace {

// The main window of the fixture with every other window of the program made
// and connected to it, as the program starts.
struct App_Fixture {
    // Declared before Windows so that it is built first: Windows takes references into F's form,
    // model and store, and it is destroyed before them.
    Main_Window_Fixture F;
    Program_Windows Windows{*F.Form, F.Data, *F.Store};

    // Looks up by object name through the main window fixture; a missing widget stops the whole
    // run with qFatal instead of letting a test dereference null.
    template <typename T> T *Find(const QString &name) const {
        T *found = F.Find<T>(name);
        if (!found)
            qFatal("no %s", qPrintable(name));
        return found;
    }

    QDialog *Window(const QString &name) const { return Find<QDialog>(name); }

    // Searches only the children of the named dialog, so equal object names in different windows
    // do not clash.
    template <typename T> T *In(const QString &window, const QString &name) const {
        T *found = Window(window)->findChild<T *>(name);
        if (!found)
            qFatal("no %s in %s", qPrintable(name), qPrintable(window));
        return found;
    }

    void Click(const QString &window, const QString &button) const {
        QTest::mouseClick(In<QAbstractButton>(window, button), Qt::LeftButton);
    }

    // Selecting all first makes the first typed key replace the old text, so the entry ends up
    // holding exactly text.
    void Type_Over(const QString &window, const QString &entry, const QString &text) const {
        auto *edit = In<QLineEdit>(window, entry);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    // A Settings menu item, then the password typed into the password check.
    void Open_Protected(const QString &menu_item, const QString &password) const {
        // If the check below fails, QTest records the failure and returns from this helper only,
        // so the caller still goes on to the password steps.
        Find<QAction>(menu_item)->trigger();
        QVERIFY(Window(QStringLiteral("PasswordDlg"))->isVisible());
        Type_Over(QStringLiteral("PasswordDlg"), QStringLiteral("Password"), password);
        Click(QStringLiteral("PasswordDlg"), QStringLiteral("OKBtn"));
    }

    QComboBox *Combo(const QString &name) const { return Find<QComboBox>(name); }
    QString Field(const QString &name) const { return Find<QLineEdit>(name)->text(); }
    const Chart &Chart_Of(const QString &name) const { return Find<Chart_Widget>(name)->chart(); }
};

// The Y values of the series at index series, in point order; used to compare a chart before and
// after a redraw.
QList<double> Values(const Chart &chart, int series) {
    QList<double> values;
    for (const Chart_Point &point : chart.Series_At(series).Points)
        values.append(point.Y);
    return values;
}

// Every dialog that sits behind the password check; the password test expects each of them hidden
// except the one its row names.
const QStringList Protected_Windows = {
    QStringLiteral("ID_Edit_Form"),         QStringLiteral("Zone_Edit_Form"),
    QStringLiteral("Language_Form"),        QStringLiteral("Directory_Select_Form"),
    QStringLiteral("Edit_Graph_Name_Form"), QStringLiteral("Change_DayView_Form"),
    QStringLiteral("Change_Pasword_Form")};

} // namespace

class Test_App_Wiring : public QObject {
    Q_OBJECT

private slots:
    void passwordOpensWindowOfAction_data();
    void passwordOpensWindowOfAction();
    void pickerOkShowsTextAndCopiesRowAbove();
    void languageChangeAppliesTextsAtOnce();
    void deviceLabelsOkEmptiesEveryRow();
    void zoneEditorCloseRefillsZoneLists_data();
    void zoneEditorCloseRefillsZoneLists();
    void chartTitlesRedrawWithoutReadingFiles();
    void viewSettingsCloseRelabelsAndRecomputes();
    void closingMainWindowClosesOpenDialogsFirst();
};

// KIPO opens the label, zone, language, title and view windows; directories and the password
// window open only with TOLVARIXEN. The row names call KIPO the access password, and the
// lower-case "kipo" row shows the check is case-sensitive.
void Test_App_Wiring::passwordOpensWindowOfAction_data() {
    QTest::addColumn<QString>("menu_item");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("window"); // empty: nothing opens

    QTest::newRow("labels") << "ID_Nummer1"
                            << "KIPO"
                            << "ID_Edit_Form";
    QTest::newRow("zones") << "Zone_Definition1"
                           << "KIPO"
                           << "Zone_Edit_Form";
    QTest::newRow("language") << "Language1"
                              << "KIPO"
                              << "Language_Form";
    QTest::newRow("directories") << "Directory1"
                                 << "TOLVARIXEN"
                                 << "Directory_Select_Form";
    QTest::newRow("directories, access password") << "Directory1"
                                                  << "KIPO"
                                                  << "";
    QTest::newRow("titles") << "Editgraphicnames1"
                            << "KIPO"
                            << "Edit_Graph_Name_Form";
    QTest::newRow("view settings") << "Change_Day_View"
                                   << "KIPO"
                                   << "Change_DayView_Form";
    QTest::newRow("password") << "ChangePasword1"
                              << "TOLVARIXEN"
                              << "Change_Pasword_Form";
    QTest::newRow("wrong password") << "ID_Nummer1"
                                    << "kipo"
                                    << "";
}

// Whatever the outcome, the password dialog closes; a refused password leaves every protected
// window hidden and at least one message in F.Messages.
void Test_App_Wiring::passwordOpensWindowOfAction() {
    QFETCH(QString, menu_item);
    QFETCH(QString, password);
    QFETCH(QString, window);
    App_Fixture app;

    app.Open_Protected(menu_item, password);

    QVERIFY(!app.Window(QStringLiteral("PasswordDlg"))->isVisible());
    for (const QString &each : Protected_Windows)
        QCOMPARE(app.Window(each)->isVisible(), each == window);
    // A message appears exactly when no window opened, so a successful entry must stay silent.
    QCOMPARE(app.F.Messages.isEmpty(), !window.isEmpty());
}

void Test_App_Wiring::pickerOkShowsTextAndCopiesRowAbove() {
    App_Fixture app;
    // Row 1 of each page names the Shop with a zone; row 2 of the day, month
    // and quarter pages names nothing.
    QVERIFY(app.Combo(QStringLiteral("ID_Name_Box2"))->currentText().isEmpty());

    // Clicking the period field of row 2 opens the calendar picker instead of editing the text.
    QTest::mouseClick(app.Find<QLineEdit>(QStringLiteral("Day_Select2")), Qt::LeftButton);
    QVERIFY(app.Window(QStringLiteral("Calender_Form"))->isVisible());
    app.In<QCalendarWidget>(QStringLiteral("Calender_Form"), QStringLiteral("MonthCalendar1"))
        ->setSelectedDate(QDate(2024, 3, 14));
    app.Click(QStringLiteral("Calender_Form"), QStringLiteral("OK_Calender_Button"));
    // After OK the date shows as day-month-year, and the empty row 2 takes the device of row 1
    // with the first zone.
    QCOMPARE(app.Field(QStringLiteral("Day_Select2")), QStringLiteral("14-03-2024"));
    QCOMPARE(app.Combo(QStringLiteral("ID_Name_Box2"))->currentText(), QStringLiteral("Shop"));
    QCOMPARE(app.Combo(QStringLiteral("Zone_Day_Box2"))->currentIndex(), 0);

    QTest::mouseClick(app.Find<QLineEdit>(QStringLiteral("Month_Period_Select2")), Qt::LeftButton);
    // Month rows count from 0, so row 4 comes back as "Month 5".
    app.In<QListWidget>(QStringLiteral("Month_Select_Form"), QStringLiteral("Month_List_Box"))
        ->setCurrentRow(4);
    auto *years = app.In<QListWidget>(QStringLiteral("Month_Select_Form"), QStringLiteral("Year_List_Box"));
    years->setCurrentItem(years->findItems(QStringLiteral("2023"), Qt::MatchExactly).value(0));
    app.Click(QStringLiteral("Month_Select_Form"), QStringLiteral("OK_Button"));
    QCOMPARE(app.Field(QStringLiteral("Month_Period_Select2")), QStringLiteral("Month 5, 2023"));
    QCOMPARE(app.Combo(QStringLiteral("Month_ID_Name_Box2"))->currentText(), QStringLiteral("Shop"));
    // The month row copies the zone by its name from row 1, while the day and quarter rows are
    // checked only for index 0.
    QCOMPARE(app.Combo(QStringLiteral("Zone_Month_Box2"))->currentText(), QStringLiteral("Entrance"));

    QTest::mouseClick(app.Find<QLineEdit>(QStringLiteral("Quart_Period_Select2")), Qt::LeftButton);
    app.Click(QStringLiteral("Period_Select_Form"), QStringLiteral("Period3_Button"));
    years = app.In<QListWidget>(QStringLiteral("Period_Select_Form"), QStringLiteral("Year_List_Box"));
    years->setCurrentItem(years->findItems(QStringLiteral("2022"), Qt::MatchExactly).value(0));
    app.Click(QStringLiteral("Period_Select_Form"), QStringLiteral("OK_Button"));
    QCOMPARE(app.Field(QStringLiteral("Quart_Period_Select2")), QStringLiteral("Period 3, 2022"));
    QCOMPARE(app.Combo(QStringLiteral("Quart_ID_Name_Box2"))->currentText(), QStringLiteral("Shop"));
    QCOMPARE(app.Combo(QStringLiteral("Zone_Quart_Box2"))->currentIndex(), 0);
    // None of the three pickers may raise a message.
    QVERIFY(app.F.Messages.isEmpty());
}

// Texts must change on the flag click itself, while the language window is still open, not when it
// closes.
void Test_App_Wiring::languageChangeAppliesTextsAtOnce() {
    App_Fixture app;
    app.Open_Protected(QStringLiteral("Language1"), QStringLiteral("KIPO"));

    app.Click(QStringLiteral("Language_Form"), QStringLiteral("German_Flag"));

    // The language window stays open while the main window already speaks German.
    QVERIFY(app.Window(QStringLiteral("Language_Form"))->isVisible());
    QCOMPARE(app.Find<QMenu>(QStringLiteral("Settings1"))->title(), QStringLiteral("&Einstellungen"));
    // Compared with the text table the model now holds, so the check follows whatever the German
    // texts hold.
    QCOMPARE(app.Find<QAction>(QStringLiteral("ID_Nummer1"))->text(), app.F.Data.Texts.Lang_Label_IDs_Menu);
    QTabWidget *tabs = app.F.Tabs();
    QCOMPARE(tabs->tabText(TMain_Form::Day_Page), QStringLiteral("Tag total"));
    QCOMPARE(tabs->tabText(TMain_Form::Week_Page), QStringLiteral("Woche"));
    QCOMPARE(tabs->tabText(TMain_Form::Month_Page), QStringLiteral("Monat"));
    QCOMPARE(app.F.Text(QStringLiteral("Ma_Lab")), QStringLiteral("Montag"));
}

void Test_App_Wiring::deviceLabelsOkEmptiesEveryRow() {
    App_Fixture app;
    // The week total before any edit; the test later checks that it survives the label change.
    const QString week_total = app.F.Text(QStringLiteral("Week_ID1_WT"));
    QCOMPARE(week_total, QStringLiteral("280"));
    app.Open_Protected(QStringLiteral("ID_Nummer1"), QStringLiteral("KIPO"));

    // Edit2 belongs to item 1 of every device list, which is what the loop checks for "Gate A".
    app.Type_Over(QStringLiteral("ID_Edit_Form"), QStringLiteral("Edit2"), QStringLiteral("Gate A"));
    app.Click(QStringLiteral("ID_Edit_Form"), QStringLiteral("OK_Button"));

    QVERIFY(!app.Window(QStringLiteral("ID_Edit_Form"))->isVisible());
    const QStringList periods = {"Day_Select", "Week_Select", "Quart_Period_Select", "Month_Period_Select"};
    const QStringList devices = {"ID_Name_Box", "Week_ID_Name_Box", "Quart_ID_Name_Box", "Month_ID_Name_Box"};
    const QStringList zones = {"Zone_Day_Box", "Zone_Week_Box", "Zone_Quart_Box", "Zone_Month_Box"};
    // All four pages and each of their Rows_Per_View rows lose their period and device choice, and
    // their zone lists are emptied.
    for (int page = 0; page < 4; ++page) {
        for (int row = 1; row <= Rows_Per_View; ++row) {
            const QString number = QString::number(row);
            QVERIFY2(app.Field(periods[page] + number).isEmpty(), qPrintable(periods[page] + number));
            const QComboBox *device = app.Combo(devices[page] + number);
            QVERIFY2(device->currentText().isEmpty(), qPrintable(devices[page] + number));
            QCOMPARE(device->itemText(1), QStringLiteral("Gate A"));
            QCOMPARE(app.Combo(zones[page] + number)->count(), 0);
        }
    }
    // No view is computed: the week table still shows what it showed.
    QCOMPARE(app.F.Text(QStringLiteral("Week_ID1_WT")), week_total);
}

void Test_App_Wiring::zoneEditorCloseRefillsZoneLists_data() {
    QTest::addColumn<QString>("zone_box");
    QTest::addColumn<bool>("refilled");

    QTest::newRow("day") << "Zone_Day_Box1" << true;
    QTest::newRow("week") << "Zone_Week_Box1" << true;
    QTest::newRow("quarter") << "Zone_Quart_Box1" << true;
    QTest::newRow("month") << "Zone_Month_Box1" << false;
}

// The chosen zone index is taken before editing, so the month row can be shown to keep it.
void Test_App_Wiring::zoneEditorCloseRefillsZoneLists() {
    QFETCH(QString, zone_box);
    QFETCH(bool, refilled);
    App_Fixture app;
    const QComboBox *zones = app.Combo(zone_box);
    const int chosen = zones->currentIndex();
    QVERIFY(chosen >= 0);
    app.Open_Protected(QStringLiteral("Zone_Definition1"), QStringLiteral("KIPO"));

    app.Type_Over(QStringLiteral("Zone_Edit_Form"), QStringLiteral("Zone_Edit_Box1"), QStringLiteral("Door"));
    app.Click(QStringLiteral("Zone_Edit_Form"), QStringLiteral("OK_Button_Zone"));

    // Refilled or not, each zone list still holds Zones_Per_Device entries; only the name at index
    // 1 and the selection differ.
    QCOMPARE(zones->count(), Zones_Per_Device);
    QCOMPARE(zones->itemText(1), refilled ? QStringLiteral("Door") : QStringLiteral("Entrance"));
    // Refilled lists lose their selection (-1), while the month list keeps the index it had.
    QCOMPARE(zones->currentIndex(), refilled ? -1 : chosen);
}

// Week and month values are taken first so that the redraw can be compared against them after the
// day files are gone.
void Test_App_Wiring::chartTitlesRedrawWithoutReadingFiles() {
    App_Fixture app;
    const QList<double> week_values = Values(app.Chart_Of(QStringLiteral("Week_Chart")), 1);
    const QList<double> month_values = Values(app.Chart_Of(QStringLiteral("Month_Chart")), 1);
    QVERIFY(week_values.contains(70)); // Sunday 17-03
    QVERIFY(month_values.contains(1000));
    // Redrawn from the results in memory, the charts keep their values without the day files.
    QDir days(app.F.Days.Dir());
    // With every DF file deleted, any redraw that read the files again would lose these values.
    for (const QString &file : days.entryList({QStringLiteral("DF*")}, QDir::Files))
        QVERIFY(days.remove(file));
    app.Open_Protected(QStringLiteral("Editgraphicnames1"), QStringLiteral("KIPO"));

    const QString window = QStringLiteral("Edit_Graph_Name_Form");
    app.Type_Over(window, QStringLiteral("Edit_Day_Title_Tab1"), QStringLiteral("Inside"));
    app.Type_Over(window, QStringLiteral("Edit_Day_Title_Tab2"), QStringLiteral("Per half hour"));
    app.Type_Over(window, QStringLiteral("Edit_Week_Title"), QStringLiteral("Weekly"));
    app.Type_Over(window, QStringLiteral("Edit_WeekQF_Title"), QStringLiteral("Quality"));
    app.Type_Over(window, QStringLiteral("Edit_Month_Title"), QStringLiteral("Monthly"));
    app.Type_Over(window, QStringLiteral("Edit_Quart_Title"), QStringLiteral("Quarterly"));
    // Titles typed before Cancel still reach the charts once the window closes.
    app.Click(window, QStringLiteral("Cancel_Button"));

    QVERIFY(!app.Window(window)->isVisible());
    // The day view shows half-hour totals, so its chart takes that title.
    QCOMPARE(app.Chart_Of(QStringLiteral("Day_Chart")).Title, QStringList{"Per half hour"});
    QCOMPARE(app.Chart_Of(QStringLiteral("Week_Chart")).Title, QStringList{"Weekly"});
    QCOMPARE(app.Chart_Of(QStringLiteral("WeekQF_Chart")).Title, QStringList{"Quality"});
    QCOMPARE(app.Chart_Of(QStringLiteral("Month_Chart")).Title, QStringList{"Monthly"});
    QCOMPARE(app.Chart_Of(QStringLiteral("Quart_Chart")).Title, QStringList{"Quarterly"});
    QCOMPARE(Values(app.Chart_Of(QStringLiteral("Week_Chart")), 1), week_values);
    QCOMPARE(Values(app.Chart_Of(QStringLiteral("Month_Chart")), 1), month_values);
}

// The Day_Tab1 title is set straight in the model so that enabling the first day tab shows where
// the day chart's title comes from.
void Test_App_Wiring::viewSettingsCloseRelabelsAndRecomputes() {
    App_Fixture app;
    app.F.Data.Graph_Titles.Day_Tab1 = QStringLiteral("Inside");
    // Week row 1 picks Wednesday 13-03-2024; Monday weeks add up 11-03 .. 17-03.
    QCOMPARE(app.F.Text(QStringLiteral("Ma_Lab")), QStringLiteral("Monday"));
    // Monday weeks cover 11-03 to 17-03; the 280 includes Sunday 17-03, whose week chart value is
    // 70.
    QCOMPARE(app.F.Text(QStringLiteral("Week_ID1_WT")), QStringLiteral("280"));
    app.Open_Protected(QStringLiteral("Change_Day_View"), QStringLiteral("KIPO"));

    const QString window = QStringLiteral("Change_DayView_Form");
    app.Click(window, QStringLiteral("Enable_Day_Tab1"));
    app.Click(window, QStringLiteral("First_Day_Sunday"));
    app.Click(window, QStringLiteral("Exit_But"));
    // The week view is recomputed after the window closes, so the text checks wait for it to
    // finish.
    QVERIFY(app.F.Wait_For_View());

    QVERIFY(!app.Window(window)->isVisible());
    QCOMPARE(app.F.Tabs()->tabText(TMain_Form::Day_Page), QStringLiteral("Day intensity"));
    QCOMPARE(app.F.Data.Day_Chart_Title, QStringLiteral("Inside"));
    QCOMPARE(app.F.Text(QStringLiteral("Ma_Lab")), QStringLiteral("Sunday"));
    QCOMPARE(app.F.Text(QStringLiteral("WeekQF_Lab_Ma")), QStringLiteral("Sunday"));
    // The week shown is computed again: Sunday 10-03 (no file) .. Saturday 16-03.
    QCOMPARE(app.F.Text(QStringLiteral("Week_ID1_Ma")), QStringLiteral("0"));
    // Sunday weeks cover 10-03 to 16-03: 10-03 has no file and adds 0, and 17-03 drops out, so 280
    // - 70 gives 210.
    QCOMPARE(app.F.Text(QStringLiteral("Week_ID1_WT")), QStringLiteral("210"));
}

void Test_App_Wiring::closingMainWindowClosesOpenDialogsFirst() {
    App_Fixture app;
    app.Open_Protected(QStringLiteral("Editgraphicnames1"), QStringLiteral("KIPO"));
    app.Type_Over(QStringLiteral("Edit_Graph_Name_Form"), QStringLiteral("Edit_Week_Title"),
                  QStringLiteral("Weekly"));

    // Closing the main window must succeed even while the titles dialog is still open with an edit
    // in it.
    QVERIFY(app.F.Form->close());

    QVERIFY(!app.Window(QStringLiteral("Edit_Graph_Name_Form"))->isVisible());
    QVERIFY(app.F.Messages.isEmpty());
    // The next start finds the dialog's edit and the last selections.
    const Settings_Store saved(app.F.Settings_Path);
    Model restarted;
    // Load_Settings names sections and keys after each record's Key, so the device keys must be
    // set before loading.
    Set_Device_Keys(restarted);
    Load_Settings(restarted, saved);
    // The dialog was never confirmed, yet its typed title is saved along with the week row's
    // chosen date.
    QCOMPARE(restarted.Graph_Titles.Week, QStringLiteral("Weekly"));
    QCOMPARE(saved.Values().Read_String(QStringLiteral("Week_Tab"), QStringLiteral("Date_1"), QString()),
             QStringLiteral("13-03-2024"));
}

QTEST_MAIN(Test_App_Wiring)
#include "test_app_wiring.moc"
