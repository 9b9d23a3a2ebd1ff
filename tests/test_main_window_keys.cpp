/*
 * Tests the main window's keyboard behaviour: the Tab order through each page's row fields and
 * buttons, the keys that ask for a period picker on a period field, and the relabelling that
 * follows a language change. Show_Page_Active switches to a page and then waits until the form is
 * the active window again, because key clicks and focus checks need the form active. Focus_Name
 * reports the focused control by object name, folding an editable combo's unnamed line edit into
 * the combo. Picker requests are observed through QSignalSpy on the form's three request signals.
 */
#include "main_window_fixture.h"

#include "views/chart_widget.h"

#include <QApplication>
#include <QSignalSpy>

using namespace telvo;
using namespace telvo::test;

namespace {

// Shows the page with its view computed and the window active again: the
// test platform activates the wait window while the view is computed.
bool Show_Page_Active(const Main_Window_Fixture &f, int page) {
    // Nothing is waited for when the page switch itself fails.
    if (!f.Show_Page(page))
        return false;
    QWidget *form = f.Form.get();
    QTest::qWait(0); // the wait window's hiding is handled first
    form->activateWindow();
    // QTest::qWaitFor keeps processing events until the form is active, and returns false if its
    // timeout passes first.
    return QTest::qWaitFor([form] { return QApplication::activeWindow() == form; });
}

// The name of the control that has the keyboard focus; an editable combo's
// line edit stands for its combo.
QString Focus_Name() {
    const QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return QStringLiteral("<none>");
    // An editable QComboBox gives its unnamed line edit the focus, so the combo's name is reported
    // instead.
    if (focus->objectName().isEmpty() && qobject_cast<const QComboBox *>(focus->parentWidget()))
        return focus->parentWidget()->objectName();
    return focus->objectName();
}

} // namespace

class Test_Main_Window_Keys : public QObject {
    Q_OBJECT

private slots:
    void Tab_Reaches_Every_Row_Field_In_Reading_Order_data();
    void Tab_Reaches_Every_Row_Field_In_Reading_Order();
    void Keys_On_A_Period_Field_Open_Its_Picker_data();
    void Keys_On_A_Period_Field_Open_Its_Picker();
    void Language_Change_Relabels_Zone_Lists_And_Row_Captions();
};

void Test_Main_Window_Keys::Tab_Reaches_Every_Row_Field_In_Reading_Order_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("names"); // period, device and zone prefixes, then the buttons
    // The first three names are per-row prefixes, numbered with the row; the four names after them
    // are the page's buttons, which follow the last row in the Tab order.
    QTest::newRow("day") << int(TMain_Form::Day_Page)
                         << QStringList{"Day_Select",      "ID_Name_Box",      "Zone_Day_Box",
                                        "Day_View_Button", "Print_Day_Button", "Clear_Day_Button",
                                        "Exit_Buuton2"};
    QTest::newRow("week") << int(TMain_Form::Week_Page)
                          << QStringList{"Week_Select",      "Week_ID_Name_Box", "Zone_Week_Box",
                                         "Week_View_Button", "Print_Button",     "Clear_Button",
                                         "Exit_Button"};
    QTest::newRow("month") << int(TMain_Form::Month_Page)
                           << QStringList{"Month_Period_Select", "Month_ID_Name_Box",  "Zone_Month_Box",
                                          "Month_View_Button",   "Month_Print_Button", "Month_Clear_Button",
                                          "Month_Exit_Button"};
    QTest::newRow("quarter")
        << int(TMain_Form::Quarter_Page)
        << QStringList{"Quart_Period_Select", "Quart_ID_Name_Box",  "Zone_Quart_Box", "Quart_View_Button",
                       "Quart_Print_Button",  "Quart_Clear_Button", "BitBtn8"};
}

void Test_Main_Window_Keys::Tab_Reaches_Every_Row_Field_In_Reading_Order() {
    QFETCH(int, page);
    QFETCH(QStringList, names);
    Main_Window_Fixture f;
    f.Form->show();
    QVERIFY(Show_Page_Active(f, page));

    QStringList expected;
    // Row 1 gives e.g. Day_Select1, ID_Name_Box1, Zone_Day_Box1; row 2 carries on with
    // Day_Select2, and so on up to Rows_Per_View.
    for (int row = 1; row <= Rows_Per_View; ++row) {
        for (int column = 0; column < 3; ++column)
            expected.append(names[column] + QString::number(row));
    }
    expected += names.mid(3);

    QWidget *first = f.Find<QWidget>(expected.first());
    // TabFocusReason sets focus the way keyboard navigation would, and the walk records that first
    // widget before any key is pressed.
    first->setFocus(Qt::TabFocusReason);
    QStringList walked{Focus_Name()};
    // One Tab fewer than there are names, so the walk ends on the last button; each Tab goes to
    // whichever widget holds the focus at the time.
    for (int step = 1; step < expected.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked.append(Focus_Name());
    }
    QCOMPARE(walked, expected);

    // Shift+Tab walks back the same way.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    // One Backtab from the last button must land on the entry just before it.
    QCOMPARE(Focus_Name(), expected.at(expected.size() - 2));
}

void Test_Main_Window_Keys::Keys_On_A_Period_Field_Open_Its_Picker_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("target"); // Calendar_Target, Month_Target or Period_Target
    // The target number is compared with the first argument of the emitted signal; 0 means that no
    // signal may be emitted at all.
    QTest::newRow("Enter on a day row")
        << "Day_Select2" << int(TMain_Form::Day_Page) << int(Qt::Key_Return) << 2;
    QTest::newRow("keypad Enter on a week row")
        << "Week_Select3" << int(TMain_Form::Week_Page) << int(Qt::Key_Enter) << 8;
    QTest::newRow("Space on a month row")
        << "Month_Period_Select4" << int(TMain_Form::Month_Page) << int(Qt::Key_Space) << 4;
    QTest::newRow("F4 on a quarter row")
        << "Quart_Period_Select5" << int(TMain_Form::Quarter_Page) << int(Qt::Key_F4) << 5;
    QTest::newRow("a letter opens nothing")
        << "Week_Select1" << int(TMain_Form::Week_Page) << int(Qt::Key_A) << 0;
}

void Test_Main_Window_Keys::Keys_On_A_Period_Field_Open_Its_Picker() {
    QFETCH(QString, field);
    QFETCH(int, page);
    QFETCH(int, key);
    QFETCH(int, target);
    Main_Window_Fixture f;
    // The spies exist before the page is shown, so a request raised while showing the page would
    // also be counted and break the totals below.
    QSignalSpy calendar(f.Form.get(), &TMain_Form::calendarRequested);
    QSignalSpy month(f.Form.get(), &TMain_Form::monthPickerRequested);
    QSignalSpy period(f.Form.get(), &TMain_Form::periodPickerRequested);
    f.Form->show();
    QVERIFY(Show_Page_Active(f, page));

    QWidget *widget = f.Find<QWidget>(field);
    widget->setFocus(Qt::TabFocusReason);
    QVERIFY(widget->hasFocus());
    QTest::keyClick(widget, static_cast<Qt::Key>(key));

    // The month page answers with the month picker, the quarter page with the period picker, and
    // the day and week pages with the calendar.
    QSignalSpy &opened = page == TMain_Form::Month_Page     ? month
                         : page == TMain_Form::Quarter_Page ? period
                                                            : calendar;
    if (target == 0) {
        QCOMPARE(calendar.count() + month.count() + period.count(), 0);
        return;
    }
    // Exactly one request in all, and it comes from the signal that belongs to the page.
    QCOMPARE(calendar.count() + month.count() + period.count(), 1);
    QCOMPARE(opened.count(), 1);
    QCOMPARE(opened.first().first().toInt(), target);
}

void Test_Main_Window_Keys::Language_Change_Relabels_Zone_Lists_And_Row_Captions() {
    Main_Window_Fixture f;
    // Apply_Main_Texts relabels the existing widgets in place after the language is set; the form
    // is not rebuilt.
    f.Data.Language = QStringLiteral("FRENCH");
    f.Form->Apply_Main_Texts();

    // Chosen Total zones read the new name and stay chosen.
    const auto *week_zone = f.Find<QComboBox>(QStringLiteral("Zone_Week_Box1"));
    QCOMPARE(week_zone->currentIndex(), 0);
    QCOMPARE(week_zone->currentText(), QStringLiteral("Journée total"));
    // A list with another zone chosen keeps it; its Total entry is renamed.
    const auto *month_zone = f.Find<QComboBox>(QStringLiteral("Zone_Month_Box1"));
    QCOMPARE(month_zone->currentText(), QStringLiteral("Entrance"));
    QCOMPARE(month_zone->itemText(0), QStringLiteral("Journée total"));
    QCOMPARE(f.Find<QComboBox>(QStringLiteral("Zone_Day_Box3"))->itemText(0),
             QStringLiteral("Journée total"));
    // The next fill of a list names the Total zone in French as well.
    for (const ID_Record &record : f.Data.ID_Records)
        QCOMPARE(record.Zones[0].Name, QStringLiteral("Journée total"));

    // The period fields are reformatted in the new language from the same selected periods.
    QCOMPARE(f.Find<QLineEdit>(QStringLiteral("Week_Select1"))->text(), QStringLiteral("Semaine 11, 2024"));
    QCOMPARE(f.Find<QLineEdit>(QStringLiteral("Month_Period_Select1"))->text(),
             QStringLiteral("Mois 3, 2024"));
    QCOMPARE(f.Find<QLineEdit>(QStringLiteral("Quart_Period_Select1"))->text(),
             QStringLiteral("Periode 1, 2024"));
    const Chart &week_chart = f.Find<Chart_Widget>(QStringLiteral("Week_Chart"))->chart();
    // The series title joins period, device and zone name, so the renamed Total zone shows up in
    // the chart as well.
    QCOMPARE(week_chart.Series_At(1).Title, QStringLiteral("Semaine 11, 2024, Shop, Journée total"));
}

QTEST_MAIN(Test_Main_Window_Keys)
#include "test_main_window_keys.moc"
