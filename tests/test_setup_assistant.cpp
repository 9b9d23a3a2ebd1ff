/*
 * Runs the setup assistant end to end through the main form. Each test builds a Setup_Fixture,
 * which writes a data folder of day files and a settings file, then constructs the settings store,
 * the main form and the program windows over them. Tests open the assistant from the week page's
 * set-up button or the Setup_Assistant1 action, type a folder, edit the device table and press OK.
 * They then check the messages the recorder collected, the settings file as a fresh store reads
 * it, and the week page shown afterwards. Widgets are found by object name, and a missing one ends
 * the run.
 */
#include "day_file_fixture.h"
#include "full_folder.h"
#include "information_recorder.h"

#include "app/program_windows.h"
#include "charts/chart_legend.h"
#include "charts/chart_style.h"
#include "settings/settings_io.h"
#include "settings/settings_store.h"
#include "views/chart_widget.h"
#include "views/empty_state.h"
#include "views/main_form.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace telvo;
using namespace telvo::test;

namespace {

// Object names of the five chart widgets; each has an Empty_State whose name is the chart name
// plus _Empty_State, which is how State_Of finds it.
const QStringList Chart_Names = {QStringLiteral("Day_Chart"), QStringLiteral("Week_Chart"),
                                 QStringLiteral("WeekQF_Chart"), QStringLiteral("Month_Chart"),
                                 QStringLiteral("Quart_Chart")};

// Device 7 counted from Monday 04-03-2024 to Wednesday 13-03-2024: 10 in on
// channel 1 and 1000 on channel 3 each day. Device 12 counted 20 on channel 5
// from 11-03-2024 to 17-03-2024, its files spelt in lower case.
void Write_Data_Folder(Day_File_Fixture &days) {
    // The last three of these days, 11 to 13 March, fall in week 11 of 2024, the week the
    // assistant test checks on the week page.
    for (QDate day(2024, 3, 4); day <= QDate(2024, 3, 13); day = day.addDays(1))
        days.Write_In_Out(7, day, 10, 5);
    for (QDate day(2024, 3, 11); day <= QDate(2024, 3, 17); day = day.addDays(1)) {
        // The name is df, then yyMMdd, then the device number, e.g. df240311.012 for 11-03-2024;
        // 20 is the fifth count, which is why the assistant lists channel 5 for this device.
        Write_Day_File(days.Dir() + QStringLiteral("/df%1.012").arg(day.toString(QStringLiteral("yyMMdd"))),
                       "Telvo", {Record_Line(12, 0, {0, 0, 0, 0, 20, 15})});
    }
}

// The program as it starts on a settings file, with every window made.
struct Setup_Fixture {
    // Holds the data folder; its Dir() is both the folder the tests scan and, under settings/, the
    // default settings location.
    Day_File_Fixture Days;
    QString Settings_Path;
    Model Data;
    QStringList Messages;
    // Declared after Messages, so it is handed a list that is already constructed; the tests
    // compare Messages with the texts shown to the user.
    Information_Recorder Recording{Messages};
    // Store, Form and Windows are declared in this order so they are destroyed in reverse: the
    // windows before the form they use, and the form before the store it uses.
    std::unique_ptr<Settings_Store> Store;
    std::unique_ptr<TMain_Form> Form;
    std::unique_ptr<Program_Windows> Windows;

    // A settings file of no devices: empty (a first start) unless given.
    explicit Setup_Fixture(const QString &settings_path = {}, const QByteArray &settings = {}) {
        // Written before the settings file, so the settings/ subfolder made below ends up with no
        // day files in it.
        Write_Data_Folder(Days);
        Settings_Path =
            settings_path.isEmpty() ? Days.Dir() + QStringLiteral("/settings/Telvo_View.ini") : settings_path;
        // mkpath creates the settings folder, which the file open below needs when the folder does
        // not exist yet.
        QDir().mkpath(QFileInfo(Settings_Path).path());
        QFile file(Settings_Path);
        // If the file cannot be opened, nothing is written and the store below still opens the
        // same path.
        if (file.open(QIODevice::WriteOnly))
            file.write(settings);
        file.close();
        Store = std::make_unique<Settings_Store>(Settings_Path);
        Form = std::make_unique<TMain_Form>(Data, *Store);
        // The form takes the store and the windows take the form, so this order of construction is
        // required.
        Windows = std::make_unique<Program_Windows>(*Form, Data, *Store);
    }

    // Ends the whole run with qFatal instead of returning null, so a renamed widget fails loudly
    // and is never dereferenced.
    template <typename T> T *Find(const QString &name) const {
        T *found = Form->findChild<T *>(name);
        if (!found)
            qFatal("no %s", qPrintable(name));
        return found;
    }

    // The assistant dialog is looked up among the form's children, so it is found whether or not
    // it is shown.
    QDialog *Assistant() const { return Find<QDialog>(QStringLiteral("Setup_Assistant_Form")); }
    template <typename T> T *In_Assistant(const QString &name) const {
        T *found = Assistant()->findChild<T *>(name);
        if (!found)
            qFatal("no %s in the assistant", qPrintable(name));
        return found;
    }
    QTableWidget *Table() const { return In_Assistant<QTableWidget>(QStringLiteral("Device_Table")); }
    QString Status() const { return In_Assistant<QLabel>(QStringLiteral("Status_Label"))->text(); }

    Empty_State *State_Of(const QString &chart) const {
        return Find<Empty_State>(chart + QStringLiteral("_Empty_State"));
    }

    // Types the folder into the assistant and scans it with Enter.
    void Scan(const QString &folder) const {
        auto *edit = In_Assistant<QLineEdit>(QStringLiteral("Folder_Edit"));
        // Selecting all first makes the typed folder replace any text already there, e.g. the
        // folder filled in when the assistant reopens.
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, folder);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    void Confirm() const {
        QTest::mouseClick(In_Assistant<QPushButton>(QStringLiteral("OK_Button")), Qt::LeftButton);
    }

    // Treats the view as ready once the timer named Timer1 is no longer active; returns false
    // after 5000 ms, which the callers' QVERIFY turns into a failure.
    bool Wait_For_View() const {
        const QTimer *timer = Find<QTimer>(QStringLiteral("Timer1"));
        return QTest::qWaitFor([timer] { return !timer->isActive(); }, 5000);
    }

    QString Text(const QString &name) const { return Find<QLabel>(name)->text(); }

    QByteArray Settings_Bytes() const {
        QFile file(Settings_Path);
        // The placeholder text cannot equal an empty file or the old settings, so a failed read
        // never passes either comparison.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    // The settings as the next start reads them.
    Model Saved() const {
        // Reads the file through a new store into a new Model, so the check ignores what the
        // running program holds in Data.
        const Settings_Store fresh(Settings_Path);
        Model model;
        Set_Device_Keys(model);
        Load_Settings(model, fresh);
        return model;
    }

    // A set-up of both devices of the data folder, device 7 named Shop.
    void Set_Up_Shop() const {
        // Starts from the week page's button, which needs no password only while no device is set
        // up.
        QTest::mouseClick(
            State_Of(QStringLiteral("Week_Chart"))->findChild<QPushButton *>(QStringLiteral("Setup_Button")),
            Qt::LeftButton);
        Scan(Days.Dir());
        QTableWidget *table = Table();
        // Row 0 is device 7 and column 1 its name cell, as the table's first row shows.
        table->setCurrentCell(0, 1);
        QTest::keyClick(table, Qt::Key_F2);
        // F2 opens the cell's editor as a QLineEdit child of the table; it is typed into directly.
        auto *editor = table->findChild<QLineEdit *>();
        // On failure, only this helper returns and the test goes on with the failure recorded.
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("Shop"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the table takes the edit after the key
        Confirm();
    }
};

} // namespace

// Each private slot runs as one test with its own fixture; the slot ending in _data supplies the
// rows for the slot of the same name.
class Test_Setup_Assistant : public QObject {
    Q_OBJECT

private slots:
    void First_Start_Shows_Only_The_Set_Up_Button();
    void Assistant_Writes_The_Settings_And_Shows_The_Newest_Weeks();
    void Settings_Menu_Asks_For_The_Administrator_Password_Once_Set_Up();
    void Folders_That_Cannot_Be_Set_Up_Say_Why_data();
    void Folders_That_Cannot_Be_Set_Up_Say_Why();
    void Names_Must_Be_Given_And_Slots_Suffice();
    void Full_Disk_Keeps_The_Old_Settings_File();
};

void Test_Setup_Assistant::First_Start_Shows_Only_The_Set_Up_Button() {
    Setup_Fixture f;
    f.Form->show();
    for (const QString &chart : Chart_Names) {
        Empty_State *state = f.State_Of(chart);
        QVERIFY2(state->Is_Empty(), qPrintable(chart));
        // The chart widget is hidden while its empty state is shown.
        QVERIFY(!f.Find<Chart_Widget>(chart)->isVisible());
        QCOMPARE(state->findChild<QPushButton *>(QStringLiteral("Setup_Button"))->text(),
                 QStringLiteral("Set up from a data folder…"));
        // The chart behind it holds no bars and no legend squares either.
        const Chart &content = f.Find<Chart_Widget>(chart)->chart();
        // Every point in a series that is not a line must carry a label.
        for (const Chart_Series &series : content.Series) {
            for (const Chart_Point &point : series.Points)
                QVERIFY2(point.Label || series.Kind == Series_Kind::Line, qPrintable(chart));
        }
        // A legend laid out 800 wide must have no entries.
        QVERIFY(Layout_Legend(content, chart_style::Font(chart_style::Text_Pixels), 800, 3).Entries.empty());
    }
    QCOMPARE(f.Text(QStringLiteral("No_Devices_Label")),
             QStringLiteral("No counting devices are set up yet."));
    // The week page opens with its button in focus, so Enter starts the set-up.
    QVERIFY(QTest::qWaitForWindowActive(f.Form.get()));
    QCOMPARE(
        QApplication::focusWidget(),
        f.State_Of(QStringLiteral("Week_Chart"))->findChild<QPushButton *>(QStringLiteral("Setup_Button")));
    // The & marks the menu shortcut letter, u.
    QCOMPARE(f.Find<QAction>(QStringLiteral("Setup_Assistant1"))->text(),
             QStringLiteral("Set &up from a data folder…"));
}

void Test_Setup_Assistant::Assistant_Writes_The_Settings_And_Shows_The_Newest_Weeks() {
    Setup_Fixture f;
    f.Form->show();
    // Pressing Return on the focused button opens the assistant, as a click would.
    QTest::keyClick(
        f.State_Of(QStringLiteral("Week_Chart"))->findChild<QPushButton *>(QStringLiteral("Setup_Button")),
        Qt::Key_Return);
    // No device is set up yet, so no password is asked.
    QVERIFY(f.Assistant()->isVisible());
    // The password dialog is a child of the form but stays hidden.
    QVERIFY(!f.Find<QDialog>(QStringLiteral("PasswordDlg"))->isVisible());
    QCOMPARE(f.Status(), QStringLiteral("Choose the folder that holds the day files of your devices."));

    f.Scan(f.Days.Dir());
    QCOMPARE(f.Status(), QStringLiteral("Tick up to 5 devices and give each a name."));
    QTableWidget *table = f.Table();
    // One row per device found, device 7 before device 12.
    QCOMPARE(table->rowCount(), 2);
    const QStringList first_row = {"007", "Device 007", "04-03-2024", "13-03-2024", "10", "0", "1, 3"};
    for (int column = 0; column < first_row.size(); ++column)
        QCOMPARE(table->item(0, column)->text(), first_row[column]);
    // Devices found are ticked by default.
    QCOMPARE(table->item(0, 0)->checkState(), Qt::Checked);
    QCOMPARE(table->item(1, 1)->text(), QStringLiteral("Device 012"));
    QCOMPARE(table->item(1, 6)->text(), QStringLiteral("5"));

    f.Set_Up_Shop();
    QVERIFY(!f.Assistant()->isVisible());
    QVERIFY(f.Messages.isEmpty());

    // What the next start reads.
    const Model saved = f.Saved();
    // Device slots count from 1: device 7 goes to slot 1 and device 12 to slot 2.
    QCOMPARE(saved.ID_Numbers[1], std::uint16_t(7));
    QCOMPARE(saved.ID_Names[1], QStringLiteral("Shop"));
    QCOMPARE(saved.ID_Records[1].Data_Dir, QDir::cleanPath(f.Days.Dir()));
    QCOMPARE(Zone_Channels(saved.ID_Records[1].Zones[0]), (QList<int>{1, 3}));
    QCOMPARE(saved.ID_Numbers[2], std::uint16_t(12));
    QCOMPARE(saved.ID_Names[2], QStringLiteral("Device 012"));
    QCOMPARE(Zone_Channels(saved.ID_Records[2].Zones[0]), QList<int>{5});
    // Slot 3 stays without a name because only two devices were ticked.
    QCOMPARE(saved.ID_Names[3], QString());
    // Checks the raw key in the file as well as what the store reads back.
    QVERIFY(f.Settings_Bytes().contains("ID1_Name=Shop\n"));

    // The week page shows the newest week of each device, computed.
    QCOMPARE(f.Find<QTabWidget>(QStringLiteral("TabbedNotebook1"))->currentIndex(),
             int(TMain_Form::Week_Page));
    QVERIFY(f.Wait_For_View());
    // Week 11 of 2024 runs 11 to 17 March, the newest week with data for both devices.
    QCOMPARE(f.Find<QLineEdit>(QStringLiteral("Week_Select1"))->text(), QStringLiteral("Week 11, 2024"));
    QCOMPARE(f.Find<QComboBox>(QStringLiteral("Week_ID_Name_Box1"))->currentText(), QStringLiteral("Shop"));
    QCOMPARE(f.Find<QComboBox>(QStringLiteral("Zone_Week_Box1"))->currentText(), QStringLiteral("Totals in"));
    QCOMPARE(f.Find<QLineEdit>(QStringLiteral("Week_Select2"))->text(), QStringLiteral("Week 11, 2024"));
    QCOMPARE(f.Find<QComboBox>(QStringLiteral("Week_ID_Name_Box2"))->currentText(),
             QStringLiteral("Device 012"));
    // No third device was set up, so its week field is empty.
    QCOMPARE(f.Find<QLineEdit>(QStringLiteral("Week_Select3"))->text(), QString());
    // Shop's Monday to Wednesday is 10 on channel 1 plus 1000 on channel 3, i.e. 1010; its data
    // ends on Wednesday 13-03, so the later days are 0.
    const QStringList shop = {"1010", "1010", "1010", "0", "0", "0", "0"};
    const QStringList cafe = {"20", "20", "20", "20", "20", "20", "20"};
    const char *const suffixes[7] = {"Ma", "Di", "Wo", "Do", "Vr", "Za", "Zo"};
    for (int k = 0; k < 7; ++k) {
        QCOMPARE(f.Text(QStringLiteral("Week_ID1_") + QLatin1String(suffixes[k])), shop[k]);
        // For the second device, the label of the third day is spelt in lower case, so the name is
        // built that way here.
        QCOMPARE(f.Text(QStringLiteral("Week_ID2_") + QLatin1String(k == 2 ? "wo" : suffixes[k])), cafe[k]);
    }
    for (const QString &chart : Chart_Names)
        QVERIFY2(!f.State_Of(chart)->Is_Empty(), qPrintable(chart));
    QVERIFY(f.Find<Chart_Widget>(QStringLiteral("Week_Chart"))->isVisible());
}

void Test_Setup_Assistant::Settings_Menu_Asks_For_The_Administrator_Password_Once_Set_Up() {
    Setup_Fixture f;
    QAction *menu_item = f.Find<QAction>(QStringLiteral("Setup_Assistant1"));
    // With no device set up, the action opens the assistant without asking for a password.
    menu_item->trigger();
    QVERIFY(f.Assistant()->isVisible());
    f.Assistant()->close();

    f.Set_Up_Shop();
    QVERIFY(f.Wait_For_View());
    auto *password_dlg = f.Find<QDialog>(QStringLiteral("PasswordDlg"));
    const auto enter = [&](const QString &password) {
        menu_item->trigger();
        QVERIFY(password_dlg->isVisible());
        auto *entry = password_dlg->findChild<QLineEdit *>(QStringLiteral("Password"));
        entry->clear();
        QTest::keyClicks(entry, password);
        QTest::mouseClick(password_dlg->findChild<QPushButton *>(QStringLiteral("OKBtn")), Qt::LeftButton);
    };

    // A wrong password keeps the assistant closed and shows one message; Set_Up_Shop produced
    // none, so the list holds only that message.
    enter(QStringLiteral("KIPO"));
    QVERIFY(!f.Assistant()->isVisible());
    QCOMPARE(f.Messages, QStringList{QStringLiteral("Administrator password needed!")});

    // The accepted password opens the assistant.
    enter(QStringLiteral("TOLVARIXEN"));
    QVERIFY(f.Assistant()->isVisible());
    // It opens on the folder set up, with the devices under their names.
    QCOMPARE(f.In_Assistant<QLineEdit>(QStringLiteral("Folder_Edit"))->text(), QDir::cleanPath(f.Days.Dir()));
    QCOMPARE(f.Table()->item(0, 1)->text(), QStringLiteral("Shop"));
    QCOMPARE(f.Table()->item(0, 0)->checkState(), Qt::Checked);
}

void Test_Setup_Assistant::Folders_That_Cannot_Be_Set_Up_Say_Why_data() {
    // Each folder is a name relative to the fixture's data folder.
    QTest::addColumn<QString>("folder"); // inside the data folder
    QTest::addColumn<QString>("status");
    QTest::newRow("missing") << "missing"
                             << "The folder does not exist.";
    // One of device 7's day files, for 04-03-2024.
    QTest::newRow("a file") << "DF240304.007"
                            << "This is not a folder.";
    // The settings subfolder made by the fixture holds only the settings file.
    QTest::newRow("no day files") << "settings"
                                  << "No day files were found in this folder.";
}

void Test_Setup_Assistant::Folders_That_Cannot_Be_Set_Up_Say_Why() {
    QFETCH(QString, folder);
    QFETCH(QString, status);
    Setup_Fixture f;
    f.Find<QAction>(QStringLiteral("Setup_Assistant1"))->trigger();
    f.Scan(f.Days.Dir() + QLatin1Char('/') + folder);
    QCOMPARE(f.Status(), status);
    QCOMPARE(f.Table()->rowCount(), 0);
    // With no devices listed, OK stays disabled.
    QVERIFY(!f.In_Assistant<QPushButton>(QStringLiteral("OK_Button"))->isEnabled());
}

void Test_Setup_Assistant::Names_Must_Be_Given_And_Slots_Suffice() {
    Setup_Fixture f;
    for (std::uint16_t number = 30; number < 34; ++number)
        f.Days.Write_In_Out(number, QDate(2024, 3, 1), 1);
    f.Find<QAction>(QStringLiteral("Setup_Assistant1"))->trigger();
    f.Scan(f.Days.Dir());
    QTableWidget *table = f.Table();
    // Rows are devices 7, 12, 30, 31, 32 and 33.
    QCOMPARE(table->rowCount(), 6);
    // Five slots: the sixth device cannot be ticked as well.
    QCOMPARE(table->item(5, 0)->checkState(), Qt::Unchecked);
    // Ticking it is undone at once while five rows are ticked.
    table->item(5, 0)->setCheckState(Qt::Checked);
    QCOMPARE(table->item(5, 0)->checkState(), Qt::Unchecked);
    // Unticking device 32 frees a slot, so device 33 can then be ticked.
    table->item(4, 0)->setCheckState(Qt::Unchecked);
    table->item(5, 0)->setCheckState(Qt::Checked);
    QCOMPARE(table->item(5, 0)->checkState(), Qt::Checked);

    // Row 1 is device 12; its name is cleared.
    table->item(1, 1)->setText(QString());
    f.Confirm();
    QCOMPARE(f.Messages, QStringList{QStringLiteral("Every ticked device needs a name of its own.")});
    QVERIFY(f.Assistant()->isVisible());
    // The first start's settings file is empty and stays empty after the refused OK.
    QVERIFY(f.Settings_Bytes().isEmpty());

    // This name is already used by row 0, so OK is refused again and a second message is added.
    table->item(1, 1)->setText(QStringLiteral("Device 007"));
    f.Confirm();
    QCOMPARE(f.Messages.size(), 2);
    table->item(1, 1)->setText(QStringLiteral("Cafe"));
    f.Confirm();
    QVERIFY(!f.Assistant()->isVisible());
    const Model saved = f.Saved();
    // Device 32 was unticked, so slots 1 to 5 hold the ticked devices in table order.
    const QList<std::uint16_t> numbers = {7, 12, 30, 31, 33};
    for (int slot = 1; slot <= Device_Slots; ++slot)
        QCOMPARE(saved.ID_Numbers[slot], numbers[slot - 1]);
    QCOMPARE(saved.ID_Names[2], QStringLiteral("Cafe"));
}

// On a full file system the set-up holds for this run, the user is told, and
// the settings file stays as it was.
void Test_Setup_Assistant::Full_Disk_Keeps_The_Old_Settings_File() {
    // The settings file lies in this folder, whose file system Fill later fills.
    Full_Folder full;
    const QByteArray old_settings = "[Settings]\nLANGUAGE=ENGLISH\n[Graph_Titles]\nWeek=Visitors per day\n";
    Setup_Fixture f(full.File(QStringLiteral("Telvo_View.ini")), old_settings);
    // The old settings were written by the fixture before the file system is filled, so the file
    // holds them when saving fails.
    full.Fill();

    f.Set_Up_Shop();
    // Exactly one message, and it names the settings path.
    QCOMPARE(f.Messages.size(), 1);
    QVERIFY2(f.Messages.first().startsWith(QStringLiteral("The settings could not be saved:")),
             qPrintable(f.Messages.first()));
    QVERIFY2(f.Messages.first().contains(f.Settings_Path), qPrintable(f.Messages.first()));
    // A failed save leaves the old file exactly as it was, byte for byte.
    QCOMPARE(f.Settings_Bytes(), old_settings);
    // The devices are set up for this run all the same.
    QVERIFY(f.Wait_For_View());
    QCOMPARE(f.Find<QComboBox>(QStringLiteral("Week_ID_Name_Box1"))->currentText(), QStringLiteral("Shop"));
    // The running program still has the set-up: Shop's Monday shows 1010.
    QCOMPARE(f.Text(QStringLiteral("Week_ID1_Ma")), QStringLiteral("1010"));
}

// QTEST_MAIN creates the QApplication the widgets need.
QTEST_MAIN(Test_Setup_Assistant)
#include "test_setup_assistant.moc"
