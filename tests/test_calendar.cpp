/*
 * Checks the calendar, text and lookup helpers against fixed dates and values. It covers weekdays
 * numbered 1 for Sunday to 7 for Saturday, the start of week 1 and week numbers for Monday-first
 * or Sunday-first weeks, and the first and last days of weeks and of the four periods of a year.
 * It also tests day-month-year text in both directions, integer text with signs, hex prefixes and
 * overflow, device lookups by name and number, and the resets of Model tables and result rows.
 * Several week calls also leave values in the Model, such as Jan1_Weekday, Weeks_In_Last_Year and
 * Week_In_Next_Year, so the tests check those fields after each call.
 */
#include "data/calendar.h"
#include "data/device_lookup.h"
#include "data/text_functions.h"

#include <QTest>

#include <limits>

using namespace telvo;

namespace {

// Day_Of_Week's numbering, with Sunday as 1. Used to check which weekday each period starts on.
constexpr int Sunday = 1;
constexpr int Monday = 2;

// Weeks run Monday..Sunday or Sunday..Saturday, as the week setting says.
Model Week_Model(bool monday_first) {
    // The two flags are set as opposites, so the week tests never see a Model with both or neither
    // set.
    Model model;
    model.Monday_Is_Day_One = monday_first;
    model.Sunday_Is_Day_One = !monday_first;
    return model;
}

class Test_Calendar : public QObject {
    Q_OBJECT

private slots:
    // Rows cover Sunday, Monday and Saturday around 1 January 2000, and 30 December 1899, a
    // Saturday. An invalid date gives 0 rather than a weekday.
    void Day_Of_Week_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("weekday");

        QTest::newRow("Sunday") << QDate(2000, 1, 2) << 1;
        QTest::newRow("Monday") << QDate(2000, 1, 3) << 2;
        QTest::newRow("Saturday") << QDate(2000, 1, 1) << 7;
        QTest::newRow("zero date is a Saturday") << QDate(1899, 12, 30) << 7;
        QTest::newRow("invalid") << QDate() << 0;
    }

    void Day_Of_Week() {
        QFETCH(QDate, date);
        QFETCH(int, weekday);
        QCOMPARE(telvo::Day_Of_Week(date), weekday);
    }

    // Rows pin the rule for week 1. With Monday-first weeks, a 1 January from Monday to Thursday
    // lies in week 1, so 2004 (Thursday) starts on 29 December 2003. Friday, Saturday or Sunday
    // push week 1 to the next Monday, so 2010 starts on 4 January. Sunday-first weeks do the same
    // from Sunday to Thursday, so 2004 starts on 28 December 2003 and 2010 on 3 January. Only the
    // 2010 rows expect 53 weeks in the year before.
    void First_Day_Of_Week1_data() {
        QTest::addColumn<bool>("monday_first");
        QTest::addColumn<int>("year");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<int>("jan1_weekday");
        QTest::addColumn<int>("weeks_last_year");

        // One year for each weekday of 1 January, in both week kinds.
        QTest::newRow("Mon: Sunday 2006") << true << 2006 << QDate(2006, 1, 2) << 1 << 52;
        QTest::newRow("Mon: Monday 2001") << true << 2001 << QDate(2001, 1, 1) << 2 << 52;
        QTest::newRow("Mon: Tuesday 2002") << true << 2002 << QDate(2001, 12, 31) << 3 << 52;
        QTest::newRow("Mon: Wednesday 2003") << true << 2003 << QDate(2002, 12, 30) << 4 << 52;
        QTest::newRow("Mon: Thursday 2004") << true << 2004 << QDate(2003, 12, 29) << 5 << 52;
        QTest::newRow("Mon: Friday 2010") << true << 2010 << QDate(2010, 1, 4) << 6 << 53;
        QTest::newRow("Mon: Saturday 2000") << true << 2000 << QDate(2000, 1, 3) << 7 << 52;
        QTest::newRow("Sun: Sunday 2006") << false << 2006 << QDate(2006, 1, 1) << 1 << 52;
        QTest::newRow("Sun: Monday 2001") << false << 2001 << QDate(2000, 12, 31) << 2 << 52;
        QTest::newRow("Sun: Tuesday 2002") << false << 2002 << QDate(2001, 12, 30) << 3 << 52;
        QTest::newRow("Sun: Wednesday 2003") << false << 2003 << QDate(2002, 12, 29) << 4 << 52;
        QTest::newRow("Sun: Thursday 2004") << false << 2004 << QDate(2003, 12, 28) << 5 << 52;
        QTest::newRow("Sun: Friday 2010") << false << 2010 << QDate(2010, 1, 3) << 6 << 53;
        QTest::newRow("Sun: Saturday 2000") << false << 2000 << QDate(2000, 1, 2) << 7 << 52;
    }

    // Besides the date, the call must leave 1 January's weekday and the week count of the year
    // before in the Model.
    void First_Day_Of_Week1() {
        QFETCH(bool, monday_first);
        QFETCH(int, year);
        QFETCH(QDate, start);
        QFETCH(int, jan1_weekday);
        QFETCH(int, weeks_last_year);
        Model model = Week_Model(monday_first);
        QCOMPARE(telvo::First_Day_Of_Week1(model, year), start);
        QCOMPARE(model.Jan1_Weekday, jan1_weekday);
        QCOMPARE(model.Weeks_In_Last_Year, weeks_last_year);
    }

    // For dates in late December, the expected Jan1_Weekday is that of the next 1 January. For
    // example, 30 December 2019 expects 4 for Wednesday 1 January 2020, which puts that Monday
    // into week 1 of 2020 with Week_In_Next_Year set.
    void Week_Number_data() {
        QTest::addColumn<bool>("monday_first");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("week");
        QTest::addColumn<bool>("next_year");
        QTest::addColumn<int>("jan1_weekday");

        QTest::newRow("Mon: 1 Jan 2000 in last year's week") << true << QDate(2000, 1, 1) << 52 << false << 7;
        QTest::newRow("Mon: first day of week 1") << true << QDate(2000, 1, 3) << 1 << false << 7;
        QTest::newRow("Mon: last day of week 1") << true << QDate(2000, 1, 9) << 1 << false << 7;
        QTest::newRow("Mon: first day of week 2") << true << QDate(2000, 1, 10) << 2 << false << 7;
        QTest::newRow("Mon: 31 Dec 2004 week 53") << true << QDate(2004, 12, 31) << 53 << false << 7;
        QTest::newRow("Mon: 1 Jan 2010 week 53") << true << QDate(2010, 1, 1) << 53 << false << 6;
        QTest::newRow("Mon: 30 Dec 2019 next year's week 1") << true << QDate(2019, 12, 30) << 1 << true << 4;
        // 1 January 2009 is a Thursday, so Monday 29 December 2008 already opens week 1 of 2009.
        QTest::newRow("Mon: 29 Dec 2008 next year's week 1") << true << QDate(2008, 12, 29) << 1 << true << 5;
        // 1 January 2021 is a Friday, so week 1 of 2021 starts on 4 January, and 31 December keeps
        // week 53 of 2020 with Jan1_Weekday 6.
        QTest::newRow("Mon: 31 Dec 2020 keeps week 53") << true << QDate(2020, 12, 31) << 53 << false << 6;
        // Differs from ISO 8601 (week 53) by the Friday rule for the year before.
        QTest::newRow("Mon: 1 Jan 2005 week 52") << true << QDate(2005, 1, 1) << 52 << false << 7;
        QTest::newRow("Sun: 2 Jan 2000 week 1") << false << QDate(2000, 1, 2) << 1 << false << 7;
        QTest::newRow("Sun: 1 Jan 2000 last year's week") << false << QDate(2000, 1, 1) << 52 << false << 7;
        // 1 January 2018 is a Monday, so with Sunday-first weeks, Sunday 31 December 2017 opens
        // week 1 of 2018.
        QTest::newRow("Sun: 31 Dec 2017 next year's week 1")
            << false << QDate(2017, 12, 31) << 1 << true << 2;
        QTest::newRow("Sun: 3 Jan 2010 week 1") << false << QDate(2010, 1, 3) << 1 << false << 6;
        // 1 January 2010 is a Friday, so Sunday-first week 1 starts on 3 January, and Saturday 2
        // January falls in week 53 of 2009.
        QTest::newRow("Sun: 2 Jan 2010 week 53") << false << QDate(2010, 1, 2) << 53 << false << 6;
    }

    void Week_Number() {
        QFETCH(bool, monday_first);
        QFETCH(QDate, date);
        QFETCH(int, week);
        QFETCH(bool, next_year);
        QFETCH(int, jan1_weekday);
        Model model = Week_Model(monday_first);
        // Preset to the opposite of the expected flag, so the test fails if the call leaves the
        // flag untouched.
        model.Week_In_Next_Year = !next_year;
        QCOMPARE(telvo::Week_Number(model, date), week);
        QCOMPARE(model.Week_In_Next_Year, next_year);
        QCOMPARE(model.Jan1_Weekday, jan1_weekday);
    }

    // An invalid date gives week 0 and clears Week_In_Next_Year even when it was set.
    void Week_Number_Of_Invalid_Date() {
        Model model = Week_Model(true);
        model.Week_In_Next_Year = true;
        QCOMPARE(telvo::Week_Number(model, QDate()), 0);
        QVERIFY(!model.Week_In_Next_Year);
    }

    // Rows show the split day: a day from the week's start through Thursday gives that week's
    // first day, and Friday onward gives the next week's. For the last day, Thursday onward gives
    // the end of its own week, and earlier days give the end of the week before. So with
    // Monday-first weeks, Sunday 2 January gives first 3 January and last 2 January.
    void Week_Limits_data() {
        QTest::addColumn<bool>("monday_first");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");

        // The week of 2..8 January 2000 (Sunday..Saturday) in both week kinds.
        QTest::newRow("Mon: Sunday") << true << QDate(2000, 1, 2) << QDate(2000, 1, 3) << QDate(2000, 1, 2);
        QTest::newRow("Mon: Monday") << true << QDate(2000, 1, 3) << QDate(2000, 1, 3) << QDate(2000, 1, 2);
        QTest::newRow("Mon: Tuesday") << true << QDate(2000, 1, 4) << QDate(2000, 1, 3) << QDate(2000, 1, 2);
        QTest::newRow("Mon: Wednesday")
            << true << QDate(2000, 1, 5) << QDate(2000, 1, 3) << QDate(2000, 1, 2);
        QTest::newRow("Mon: Thursday") << true << QDate(2000, 1, 6) << QDate(2000, 1, 3) << QDate(2000, 1, 9);
        QTest::newRow("Mon: Friday") << true << QDate(2000, 1, 7) << QDate(2000, 1, 10) << QDate(2000, 1, 9);
        QTest::newRow("Mon: Saturday")
            << true << QDate(2000, 1, 8) << QDate(2000, 1, 10) << QDate(2000, 1, 9);
        QTest::newRow("Sun: Sunday") << false << QDate(2000, 1, 2) << QDate(2000, 1, 2) << QDate(2000, 1, 1);
        QTest::newRow("Sun: Monday") << false << QDate(2000, 1, 3) << QDate(2000, 1, 2) << QDate(2000, 1, 1);
        QTest::newRow("Sun: Tuesday") << false << QDate(2000, 1, 4) << QDate(2000, 1, 2) << QDate(2000, 1, 1);
        QTest::newRow("Sun: Wednesday")
            << false << QDate(2000, 1, 5) << QDate(2000, 1, 2) << QDate(2000, 1, 1);
        QTest::newRow("Sun: Thursday")
            << false << QDate(2000, 1, 6) << QDate(2000, 1, 2) << QDate(2000, 1, 8);
        QTest::newRow("Sun: Friday") << false << QDate(2000, 1, 7) << QDate(2000, 1, 9) << QDate(2000, 1, 8);
        QTest::newRow("Sun: Saturday")
            << false << QDate(2000, 1, 8) << QDate(2000, 1, 9) << QDate(2000, 1, 8);
    }

    void Week_Limits() {
        QFETCH(bool, monday_first);
        QFETCH(QDate, date);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        const Model model = Week_Model(monday_first);
        // Both calls take year, month and day as separate numbers rather than a QDate.
        QCOMPARE(First_Week_Day_At(model, date.year(), date.month(), date.day()), first);
        QCOMPARE(Last_Week_Day_At(model, date.year(), date.month(), date.day()), last);
    }

    void Week_Limits_Of_Invalid_Date() {
        const Model model = Week_Model(true);
        // 29 February 2001 and month 13 are not dates, so both give an invalid QDate rather than a
        // nearby day.
        QVERIFY(!First_Week_Day_At(model, 2001, 2, 29).isValid());
        QVERIFY(!Last_Week_Day_At(model, 2000, 13, 1).isValid());
    }

    // Period 1 starts at the first day of week 1, so in 2004 it begins on 29 December 2003. In
    // 2000 each period spans 91 days, 13 weeks, for example 3 January to 2 April. Periods outside
    // 1..4 give invalid dates for both ends.
    void Period_Limits_data() {
        QTest::addColumn<bool>("monday_first");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("period");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");

        QTest::newRow("Mon: 2000 P1") << true << 2000 << 1 << QDate(2000, 1, 3) << QDate(2000, 4, 2);
        QTest::newRow("Mon: 2000 P2") << true << 2000 << 2 << QDate(2000, 4, 3) << QDate(2000, 7, 2);
        QTest::newRow("Mon: 2000 P3") << true << 2000 << 3 << QDate(2000, 7, 3) << QDate(2000, 10, 1);
        QTest::newRow("Mon: 2000 P4") << true << 2000 << 4 << QDate(2000, 10, 2) << QDate(2000, 12, 31);
        QTest::newRow("Mon: 2004 P1 starts in 2003")
            << true << 2004 << 1 << QDate(2003, 12, 29) << QDate(2004, 3, 28);
        QTest::newRow("Sun: 2000 P1") << false << 2000 << 1 << QDate(2000, 1, 2) << QDate(2000, 4, 1);
        QTest::newRow("Sun: 2000 P4") << false << 2000 << 4 << QDate(2000, 10, 1) << QDate(2000, 12, 30);
        QTest::newRow("period 0") << true << 2000 << 0 << QDate() << QDate();
        QTest::newRow("period 5") << true << 2000 << 5 << QDate() << QDate();
        QTest::newRow("negative period") << false << 2000 << -1 << QDate() << QDate();
    }

    void Period_Limits() {
        QFETCH(bool, monday_first);
        QFETCH(int, year);
        QFETCH(int, period);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        const Model model = Week_Model(monday_first);
        QCOMPARE(Period_First_Day(model, year, period), first);
        QCOMPARE(Period_Last_Day(model, year, period), last);
    }

    // The four periods of consecutive years are whole weeks that join without
    // gap or overlap and begin on the week's first day.
    void Periods_Tile_The_Years() {
        // Starts from period 4 of 1989 and walks every period of the 51 years 1990 to 2040 in both
        // week kinds. Any gap, overlap or part-week anywhere in that span fails.
        for (const bool monday_first : {true, false}) {
            const Model model = Week_Model(monday_first);
            const int week_start = monday_first ? Monday : Sunday;
            QDate previous_last = Period_Last_Day(model, 1989, 4);
            for (int year = 1990; year <= 2040; ++year) {
                for (int period = 1; period <= 4; ++period) {
                    const QDate first = Period_First_Day(model, year, period);
                    const QDate last = Period_Last_Day(model, year, period);
                    QCOMPARE(first, previous_last.addDays(1));
                    QCOMPARE(telvo::Day_Of_Week(first), week_start);
                    // daysTo plus one counts both ends: 3 January to 2 April 2000 gives 90 + 1 =
                    // 91 days, 13 whole weeks.
                    QCOMPARE((first.daysTo(last) + 1) % 7, 0);
                    previous_last = last;
                }
            }
        }
    }

    // The accepted form is day, month and year joined by '-', with a one- or two-digit day and
    // month, a four-digit year above 0 and ASCII digits only. Blanks, signs, other separators,
    // extra or empty parts, overlong numbers and days not in the calendar all give an invalid
    // date.
    void Date_Of_Text_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");

        QTest::newRow("stored form") << "23-02-2000" << QDate(2000, 2, 23);
        QTest::newRow("single-digit day and month") << "1-2-2000" << QDate(2000, 2, 1);
        QTest::newRow("leap day") << "29-02-2000" << QDate(2000, 2, 29);
        QTest::newRow("no leap day in 1900") << "29-02-1900" << QDate();
        QTest::newRow("31 April") << "31-04-2000" << QDate();
        QTest::newRow("day 0") << "00-01-2000" << QDate();
        QTest::newRow("month 13") << "01-13-2000" << QDate();
        QTest::newRow("year 0") << "01-01-0000" << QDate();
        QTest::newRow("empty") << "" << QDate();
        QTest::newRow("two-digit year") << "23-02-00" << QDate();
        QTest::newRow("other separator") << "23/02/2000" << QDate();
        QTest::newRow("four parts") << "23-02-2000-1" << QDate();
        QTest::newRow("empty part") << "23--2000" << QDate();
        QTest::newRow("leading blank") << " 23-02-2000" << QDate();
        QTest::newRow("sign") << "+1-02-2000" << QDate();
        QTest::newRow("letters") << "ab-cd-efgh" << QDate();
        QTest::newRow("long day") << "99999999999-01-2000" << QDate();
        QTest::newRow("non-ASCII digits") << QString::fromUtf8("\u0662\u0663-02-2000") << QDate();
    }

    void Date_Of_Text() {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        QCOMPARE(telvo::Date_Of_Text(text), date);
    }

    // Accepts a one- or two-digit number and a four-digit year joined by '-'. The number's range
    // is not checked, so "0-2024" passes. Three digits, a short year, a full date, a missing part
    // or a sign give no value.
    void Number_Year_Of_Text_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number"); // -1: no number and year
        QTest::addColumn<int>("year");

        QTest::newRow("month") << "3-2024" << 3 << 2024;
        QTest::newRow("two digits") << "12-1990" << 12 << 1990;
        QTest::newRow("leading zero") << "04-2024" << 4 << 2024;
        QTest::newRow("range left to the caller") << "0-2024" << 0 << 2024;
        QTest::newRow("three digits") << "100-2024" << -1 << 0;
        QTest::newRow("two-digit year") << "3-24" << -1 << 0;
        QTest::newRow("a date") << "01-03-2024" << -1 << 0;
        QTest::newRow("no year") << "3" << -1 << 0;
        QTest::newRow("empty number") << "-2024" << -1 << 0;
        QTest::newRow("sign") << "+3-2024" << -1 << 0;
        QTest::newRow("empty") << "" << -1 << 0;
    }

    void Number_Year_Of_Text() {
        QFETCH(QString, text);
        QFETCH(int, number);
        QFETCH(int, year);
        const std::optional<Number_And_Year> parts = telvo::Number_Year_Of_Text(text);
        // A value must be present exactly when the row gives a number of 0 or more.
        QCOMPARE(parts.has_value(), number >= 0);
        if (parts) {
            QCOMPARE(parts->Number, number);
            QCOMPARE(parts->Year, year);
        }
    }

    // Day and month are padded to two digits and the year to four, so year 999 becomes 0999. An
    // invalid date gives an empty string. Valid rows must also parse back to the same date.
    void Date_Text_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("text");

        QTest::newRow("leading zeros") << QDate(2000, 2, 3) << "03-02-2000";
        QTest::newRow("end of year") << QDate(1999, 12, 31) << "31-12-1999";
        QTest::newRow("year below 1000") << QDate(999, 1, 1) << "01-01-0999";
        QTest::newRow("invalid") << QDate() << "";
    }

    void Date_Text() {
        QFETCH(QDate, date);
        QFETCH(QString, text);
        QCOMPARE(telvo::Date_Text(date), text);
        if (date.isValid())
            QCOMPARE(telvo::Date_Of_Text(text), date);
    }

    // Both ends of int are covered, including the smallest, whose magnitude does not fit in int.
    void Int_To_Text_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("text");

        QTest::newRow("zero") << 0 << "0";
        QTest::newRow("negative") << -15 << "-15";
        QTest::newRow("largest") << std::numeric_limits<int>::max() << "2147483647";
        QTest::newRow("smallest") << std::numeric_limits<int>::min() << "-2147483648";
    }

    void Int_To_Text() {
        QFETCH(int, n);
        QFETCH(QString, text);
        QCOMPARE(telvo::Int_To_Text(n), text);
    }

    // Any failure gives 0, the same as the text "0": a trailing letter or blank, empty text, a
    // lone sign or prefix, a digit outside ASCII, or a value outside int. Leading blanks are
    // skipped. Hex is marked by '$', 'x', 'X' or "0x" but not "0X", and a sign comes before the
    // prefix, so "-$10" gives -16.
    void Text_To_Int_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("n");

        QTest::newRow("decimal") << "95" << 95;
        QTest::newRow("leading blank") << " 95" << 95;
        QTest::newRow("trailing letter") << "95a" << 0;
        QTest::newRow("trailing blank") << "95 " << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("only blanks") << "  " << 0;
        QTest::newRow("minus") << "-15" << -15;
        QTest::newRow("plus") << "+7" << 7;
        QTest::newRow("lone sign") << "-" << 0;
        QTest::newRow("dollar hex") << "$1F" << 31;
        QTest::newRow("x hex") << "x1f" << 31;
        QTest::newRow("X hex") << "X10" << 16;
        QTest::newRow("0x hex") << "0x10" << 16;
        QTest::newRow("0X is no prefix") << "0X10" << 0;
        QTest::newRow("negative hex") << "-$10" << -16;
        QTest::newRow("hex prefix alone") << "$" << 0;
        QTest::newRow("largest") << "2147483647" << std::numeric_limits<int>::max();
        QTest::newRow("smallest") << "-2147483648" << std::numeric_limits<int>::min();
        QTest::newRow("too large") << "2147483648" << 0;
        QTest::newRow("far too large") << "99999999999999999999" << 0;
        // "$FFFFFFFF" is 4294967295, above the int maximum of 2147483647, so it gives 0 rather
        // than wrapping to a negative value.
        QTest::newRow("hex too large") << "$FFFFFFFF" << 0;
        QTest::newRow("non-ASCII digit") << QString::fromUtf8("9\u0665") << 0;
    }

    void Text_To_Int() {
        QFETCH(QString, text);
        QFETCH(int, n);
        QCOMPARE(telvo::Text_To_Int(text), n);
    }

    // Slots count from 1, and names and numbers are read at slot - 1, so the five-entry lists must
    // cover every slot up to Device_Slots. Entrance is in slots 1 and 3, number 12 is in slots 2
    // and 5, and slot 4 has an empty name with number 0.
    void Device_Lookups() {
        Model model;
        Set_Device_Keys(model);
        const QStringList names{"Entrance", "Shop", "Entrance", "", "Hall"};
        const QList<std::uint16_t> numbers{7, 12, 45, 0, 12};
        for (int slot = 1; slot <= Device_Slots; ++slot) {
            model.ID_Names[slot] = names[slot - 1];
            model.ID_Numbers[slot] = numbers[slot - 1];
            model.ID_Records[slot].Data_Dir = QStringLiteral("/dir%1").arg(slot);
        }

        QCOMPARE(ID_Number_Of_Name(model, "Shop"), 12);
        QCOMPARE(ID_Number_Of_Name(model, "Entrance"), 45); // the higher slot wins
        QCOMPARE(ID_Number_Of_Name(model, "entrance"), 0);  // case matters
        QCOMPARE(ID_Number_Of_Name(model, "Nowhere"), 0);
        // Number 12 is in slots 2 and 5, and the higher slot's name, Hall, is returned, as with
        // names.
        QCOMPARE(ID_Name_Of_Number(model, 12), QStringLiteral("Hall"));
        QCOMPARE(ID_Name_Of_Number(model, 7), QStringLiteral("Entrance"));
        QCOMPARE(ID_Name_Of_Number(model, 0), QString()); // the slot never set
        // No slot holds 99, so the name is empty.
        QCOMPARE(ID_Name_Of_Number(model, 99), QString());

        ID_Record record;
        // Entrance in slot 3 wins, so the record is slot 3's, with the key that Set_Device_Keys
        // gave it.
        ID_Record_Of_Name(model, "Entrance", record);
        QCOMPARE(record.Data_Dir, QStringLiteral("/dir3"));
        QCOMPARE(record.Key, QStringLiteral("ID3"));
        // An unknown name leaves the passed record as it was rather than clearing it.
        ID_Record_Of_Name(model, "Nowhere", record);
        QCOMPARE(record.Data_Dir, QStringLiteral("/dir3")); // unchanged
    }

    // Each slot's key is ID followed by its slot number, from ID1 up.
    void Device_Keys() {
        Model model;
        Set_Device_Keys(model);
        for (int slot = 1; slot <= Device_Slots; ++slot)
            QCOMPARE(model.ID_Records[slot].Key, QStringLiteral("ID%1").arg(slot));
    }

    // Every slot is dirtied first, with End_Minute -1 and counts 9, so the reset must write each
    // field. Slot s then ends at minute 30 * s, slot 1 at 30 and slot 2 at 60, all counts are 0,
    // and the day file header is left alone.
    void Clear_Half_Hour_Table_Keeps_Header() {
        Model model;
        model.Day_File_Header = QStringLiteral("header");
        for (Half_Hour_Slot &slot : model.Half_Hour_Table) {
            slot.End_Minute = -1;
            slot.Counts.Fill(9);
        }
        telvo::Clear_Half_Hour_Table(model);
        for (int s = 1; s <= Half_Hour_Slots; ++s) {
            QCOMPARE(model.Half_Hour_Table[s].End_Minute, 30 * s);
            for (const std::uint16_t count : model.Half_Hour_Table[s].Counts)
                QCOMPARE(count, 0);
        }
        QCOMPARE(model.Day_File_Header, QStringLiteral("header"));
    }

    // Each row gets nonzero counts and totals, plus a selection. The month is row of 2017 with 30
    // days, and the quarter is period row % 4 + 1 of 2016, which keeps the period in 1..4.
    void Result_Resets() {
        Model model;
        for (int row = 1; row <= Rows_Per_View; ++row) {
            model.Day_Results[row].In.Fill(1);
            model.Day_Results[row].Out.Fill(2);
            model.Day_Results[row].Total = 3;
            model.Week_Results[row].Day.Fill({4, 5});
            model.Week_Results[row].Total = 6;
            model.Month_Results[row] = {static_cast<std::uint16_t>(row), 2017, 30, {}, 7};
            model.Month_Results[row].Day.Fill(8);
            model.Quarter_Results[row] = {2016, static_cast<std::uint8_t>(row % 4 + 1), {}, 9};
            model.Quarter_Results[row].Week.Fill(10);
        }
        Reset_Day_Results(model);
        Reset_Week_Results(model);
        Reset_Month_Results(model);
        Reset_Quarter_Results(model);

        // After the four resets, counts and totals must be zero, matching default-built results,
        // while the selection fields keep their values.
        for (int row = 1; row <= Rows_Per_View; ++row) {
            const Day_Result &day = model.Day_Results[row];
            QCOMPARE(day.In, Day_Result{}.In);
            QCOMPARE(day.Out, Day_Result{}.Out);
            QCOMPARE(day.Total, 0);
            // Each week day's Total and QF, filled with 4 and 5, must both return to 0.
            for (const Week_Day_Result &week_day : model.Week_Results[row].Day) {
                QCOMPARE(week_day.Total, 0);
                QCOMPARE(week_day.QF, 0);
            }
            QCOMPARE(model.Week_Results[row].Total, 0);

            const Month_Result &month = model.Month_Results[row];
            QCOMPARE(month.Month, row); // the row's selection stays
            QCOMPARE(month.Year, 2017);
            QCOMPARE(month.Days_In_Month, 30);
            QCOMPARE(month.Day, Month_Result{}.Day);
            QCOMPARE(month.Total, 0);

            const Quarter_Result &quarter = model.Quarter_Results[row];
            QCOMPARE(quarter.Year, 2016);
            QCOMPARE(quarter.Period, row % 4 + 1);
            QCOMPARE(quarter.Week, Quarter_Result{}.Week);
            QCOMPARE(quarter.Total, 0);
        }
    }
};

} // namespace

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(Test_Calendar)
#include "test_calendar.moc"
