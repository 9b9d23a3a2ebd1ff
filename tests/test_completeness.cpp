/*
 * Tests the collectors that judge, for each selected row of a view, each day of the row's period
 * by its day file: present, empty, missing, unreadable or still to come. Each test writes day
 * files into a Day_File_Fixture folder and binds a device to that folder with Set_Device. A
 * Collect_* call then fills a View_Completeness from the model and the row selections. Later tests
 * build a View_Completeness by hand and check the lines, tooltips, report note and CSV made from
 * it, in English and Dutch.
 */
#include "day_file_fixture.h"

#include "data/completeness_texts.h"
#include "data/month_view.h"
#include "data/quarter_view.h"
#include "data/statistics_view.h"
#include "data/week_qf_view.h"
#include "data/week_view.h"
#include "output/completeness_csv.h"
#include "settings/language_tables.h"

#include <QDir>
#include <QTest>

#include <sys/stat.h>

using namespace telvo;
using telvo::test::Day_File_Fixture;
using telvo::test::Record_Line;
using telvo::test::Set_Device;

namespace {

using S = Day_Status;

const QString Shop = QStringLiteral("Shop");

// Only the period text and the device name vary between tests; the other two fields are the same
// in every row built here.
Row_Selection Row(const QString &period, const QString &device) {
    return Row_Selection{period, device, 0, QStringLiteral("Totals in")};
}

// The week 04-03-2024 .. 10-03-2024 of device 7 in one folder, each day of
// another kind, with today the Friday: the Saturday is still to come, the
// Sunday has a file although it is after today.
struct Week_Fixture {
    Day_File_Fixture Files;
    Model Data;
    // 4-3-2024 is a Monday and 8-3-2024 the Friday, so index 0 of the collected days is this
    // Monday and indexes 5 and 6 fall after today.
    const QDate Monday{2024, 3, 4};
    const QDate Today{2024, 3, 8};

    Week_Fixture() {
        // Weeks start on Monday, so the Monday written below is day 1 of the week.
        Data.Monday_Is_Day_One = true;
        Set_Device(Data, 1, 7, Shop, Files.Dir());
        // Monday holds records totalling 11; the week results checked in the test take this total
        // from here.
        Files.Write_In_Out(7, Monday, 11);
        Files.Write_Day(7, Monday.addDays(1), "Telvo", {}); // header only: empty
        // Wednesday has no file.
        QDir(Files.Dir()).mkdir(QStringLiteral("DF240307.007")); // a directory named like a day file
        // Friday's name is a FIFO, another entry that is not a readable day file, so this day is
        // also Unreadable.
        const QByteArray fifo = QFile::encodeName(Files.Dir() + QStringLiteral("/DF240308.007"));
        if (::mkfifo(fifo.constData(), 0600) != 0)
            qFatal("cannot make a FIFO");
        // Saturday has no file and comes after today.
        Files.Write_In_Out(7, Monday.addDays(6), 5);
        // The week's dates start at this Monday, which the test checks as the row's First date.
        Data.Week_Dates.Fill(Monday);
    }
};

} // namespace

class Test_Completeness : public QObject {
    Q_OBJECT

private slots:
    // Each status from a folder, through a collector, with the counts as before.
    void week_day_statuses() {
        Week_Fixture fixture;
        Row_Selections rows;
        rows[1] = Row(QStringLiteral("Week 10, 2024"), Shop);
        // Only row 1 is selected, so only row 1 is collected.
        const View_Completeness completeness = Collect_Week(fixture.Data, rows, 1, fixture.Today);

        const Row_Completeness &row = completeness[1];
        QVERIFY(row.Collected);
        QCOMPARE(row.Device, Shop);
        QCOMPARE(row.Problem, Directory_Problem::None);
        QCOMPARE(row.First, fixture.Monday);
        // Traced day by day: Monday has records, Tuesday a header only, Wednesday no file,
        // Thursday a directory, Friday a FIFO, Saturday is after today with no file, and Sunday
        // has a file.
        QCOMPARE(row.Days, (QList<Day_Status>{S::Present, S::Empty, S::Missing, S::Unreadable, S::Unreadable,
                                              S::Future, S::Present}));
        // Collecting also fills the week results: Monday gives 11 and Sunday gives 5, so the week
        // total is 11 + 5 = 16.
        QCOMPARE(fixture.Data.Week_Results[1].Day[1].Total, 11);
        QCOMPARE(fixture.Data.Week_Results[1].Day[7].Total, 5);
        QCOMPARE(fixture.Data.Week_Results[1].Total, 16);
        // Rows that were not selected must stay uncollected.
        for (int r = 2; r <= Rows_Per_View; ++r)
            QVERIFY(!completeness[r].Collected);

        // The week QF view reads the same days.
        View_Completeness qf;
        Collect_Week_QF(fixture.Data, rows, fixture.Today, qf);
        QCOMPARE(qf[1].Days, row.Days);
    }

    // A row whose directory gives no files at all is one fault.
    void directory_problems_data() {
        QTest::addColumn<QString>("directory");
        QTest::addColumn<QString>("device");
        QTest::addColumn<Directory_Problem>("problem");
        // "nowhere" does not exist inside the fixture folder, so the whole directory is Missing.
        QTest::newRow("directory with a typo") << "nowhere"
                                               << "Shop" << Directory_Problem::Missing;
        // "file" is the regular file that the test creates, so the path exists but is
        // Not_A_Directory.
        QTest::newRow("a file") << "file"
                                << "Shop" << Directory_Problem::Not_A_Directory;
        // No slot is set up under the name "Nobody", so no directory can be found for this row.
        QTest::newRow("no slot of that name") << ""
                                              << "Nobody" << Directory_Problem::Not_Set;
        QTest::newRow("usable") << ""
                                << "Shop" << Directory_Problem::None;
    }

    void directory_problems() {
        QFETCH(QString, directory);
        QFETCH(QString, device);
        QFETCH(Directory_Problem, problem);
        Day_File_Fixture files;
        Model model;
        QFile file(files.Dir() + QStringLiteral("/file"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        Set_Device(model, 1, 7, Shop, directory.isEmpty() ? files.Dir() : files.Dir() + u'/' + directory);
        // February 2024 has 29 days because 2024 is a leap year; the row still holds all 29 days
        // when its directory is unusable.
        model.Month_Results[1].Month = 2;
        model.Month_Results[1].Year = 2024;
        Row_Selections rows;
        rows[1] = Row(QStringLiteral("2-2024"), device);
        // A today far in the future means no day of the period counts as still to come.
        const View_Completeness completeness = Collect_Month(model, rows, QDate(2030, 1, 1));
        QCOMPARE(completeness[1].Problem, problem);
        QCOMPARE(completeness[1].Days.size(), 29);
        // The directory is recorded only when a slot matches the device name; for "Nobody" it
        // stays empty.
        QCOMPARE(completeness[1].Directory, device == Shop ? model.ID_Records[1].Data_Dir : QString());
    }

    // A quarter row covers every day of its period, a 14th week included.
    void quarter_covers_the_period() {
        Day_File_Fixture files;
        Model model;
        model.Monday_Is_Day_One = true;
        Set_Device(model, 1, 7, Shop, files.Dir());
        model.Quarter_Results[1].Year = 1992;
        // 28-09-1992 to 03-01-1993 is 14 weeks, so there are 14 × 7 = 98 days, one more week than
        // a 13-week quarter.
        model.Quarter_Results[1].Period = 4; // 28-09-1992 .. 03-01-1993, 14 weeks
        // The only file is on the last day, index 97, which proves the 14th week is read.
        files.Write_In_Out(7, QDate(1993, 1, 3), 4);
        Row_Selections rows;
        rows[1] = Row(QStringLiteral("Period 4, 1992"), Shop);
        const View_Completeness completeness = Collect_Quarter(model, rows, QDate(2030, 1, 1));
        QCOMPARE(completeness[1].First, QDate(1992, 9, 28));
        QCOMPARE(completeness[1].Days.size(), 98);
        QCOMPARE(completeness[1].Days.count(S::Present), 1);
        QCOMPARE(completeness[1].Days.last(), S::Present);
        // Lacks_Data(start, count) holds when any day in the range lacks data. The 14th week
        // starts at index 91 and has six days without data, so it lacks data even though day 97 is
        // present.
        QVERIFY(completeness[1].Lacks_Data(0, 7));
        QVERIFY(completeness[1].Lacks_Data(91, 7));
        QVERIFY(!completeness[1].Lacks_Data(97));
    }

    // Row 1 is this year, row 2 last year; days after today are to come.
    void statistics_rows() {
        Day_File_Fixture files;
        Model model;
        model.Monday_Is_Day_One = true;
        // The device is set in slot 2, which Collect_Statistics is asked for below.
        Set_Device(model, 2, 7, Shop, files.Dir());
        files.Write_In_Out(7, QDate(2021, 1, 4), 3);
        View_Completeness completeness;
        // Today is Sunday 10-1-2021, so index 6 is today and index 7, Monday 11-1-2021, is the
        // first day still to come.
        Collect_Statistics(model, 2, QDate(2021, 1, 10), completeness);
        const Row_Completeness &this_year = completeness[Statistics_This_Year_Row];
        const Row_Completeness &last_year = completeness[Statistics_Last_Year_Row];
        QCOMPARE(this_year.Device, Shop);
        QCOMPARE(this_year.First, QDate(2021, 1, 4));
        QCOMPARE(this_year.Status_At(0), S::Present);
        QCOMPARE(this_year.Status_At(1), S::Missing);
        QCOMPARE(this_year.Status_At(7), S::Future);
        // Last year's row starts on the Monday of 2020's first ISO week, 30-12-2019. It covers 53
        // weeks, 371 days, none with a file.
        QCOMPARE(last_year.First, QDate(2019, 12, 30));
        QCOMPARE(last_year.Days.size(), 53 * 7);
        QCOMPARE(last_year.Days.count(S::Missing), 53 * 7);
        QVERIFY(!completeness[3].Collected);
    }

    void completeness_line_data() {
        QTest::addColumn<QList<Day_Status>>("days");
        QTest::addColumn<QString>("line");
        const QList<Day_Status> week(7, S::Present);
        QList<Day_Status> two_missing = week;
        // With First at 10-03, indexes 4 and 5 are 14-03 and 15-03.
        two_missing[4] = two_missing[5] = S::Missing;
        QList<Day_Status> mixed = week;
        mixed[0] = S::Empty;
        mixed[2] = S::Missing;
        // Indexes 4 to 6 are a run of three days still to come, so they are written as one range,
        // 14-03 – 16-03; 1 empty + 1 missing + 3 to come makes 5.
        mixed[4] = mixed[5] = mixed[6] = S::Future;
        QList<Day_Status> month(31, S::Present);
        // Even indexes 0 to 30 give 16 missing days and index 1 adds one unreadable day, 17 in
        // all. The line lists five missing dates and the unreadable one, and counts the other 17 −
        // 6 = 11.
        for (int d = 0; d < 31; d += 2)
            month[d] = S::Missing;
        month[1] = S::Unreadable;

        // A row with no day lacking data gives an empty line.
        QTest::newRow("every day there") << week << QString();
        QTest::newRow("two days") << two_missing
                                  << "Row 2: 2 of 7 days without data (14-03, 15-03: no day file)";
        QTest::newRow("statuses grouped, a run of three as a range")
            << mixed
            << QStringLiteral("Row 2: 5 of 7 days without data (10-03: empty day file; 12-03: no day file; "
                              "14-03 \u2013 16-03: still to come)");
        QTest::newRow("a long list cut short")
            << month
            << "Row 2: 17 of 31 days without data (10-03, 12-03, 14-03, 16-03, 18-03: no day file; "
               "11-03: day file cannot be read; and 11 more)";
    }

    void completeness_line() {
        QFETCH(QList<Day_Status>, days);
        QFETCH(QString, line);
        Model model;
        model.Language = QStringLiteral("ENGLISH");
        // Set_Language_Texts fills model.Texts from the language name; Completeness_Line and
        // Row_Label take their wording from those texts.
        Set_Language_Texts(model);
        Row_Completeness row;
        row.Collected = true;
        row.First = QDate(2026, 3, 10);
        row.Days = days;
        QCOMPARE(Completeness_Line(row, Row_Label(2, model.Texts), model.Texts), line);
    }

    void directory_lines_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<Directory_Problem>("problem");
        QTest::addColumn<QString>("line");
        QTest::newRow("missing") << "ENGLISH" << Directory_Problem::Missing
                                 << "Row 3: the data directory /data/shp does not exist";
        QTest::newRow("not set") << "ENGLISH" << Directory_Problem::Not_Set
                                 << "Row 3: no data directory is set for Shop";
        QTest::newRow("Dutch") << "DUTCH" << Directory_Problem::Not_A_Directory
                               << "Rij 3: de gegevensmap /data/shp is geen map";
    }

    void directory_lines() {
        QFETCH(QString, language);
        QFETCH(Directory_Problem, problem);
        QFETCH(QString, line);
        Model model;
        model.Language = language;
        Set_Language_Texts(model);
        Row_Completeness row;
        row.Collected = true;
        row.Device = Shop;
        row.Directory = QStringLiteral("/data/shp");
        row.Problem = problem;
        row.First = QDate(2026, 3, 10);
        // All seven days are Missing, yet a row with a directory problem gives one line about the
        // directory instead of a list of days.
        row.Days = QList<Day_Status>(7, S::Missing);
        QCOMPARE(Completeness_Line(row, Row_Label(3, model.Texts), model.Texts), line);
        // The tooltip for a day of such a row is still not empty.
        QVERIFY(!Days_Tooltip(row, 0, 1, model.Texts).isEmpty());
    }

    void tooltips_and_note() {
        Model model;
        model.Language = QStringLiteral("ENGLISH");
        Set_Language_Texts(model);
        View_Completeness completeness;
        // An empty View_Completeness gives no note.
        QVERIFY(Report_Note(completeness, model.Texts).isEmpty());
        Row_Completeness &row = completeness[1];
        row.Collected = true;
        row.First = QDate(2026, 3, 9);
        // With First at 9-3-2026, index 1 is 10-03 with no file and index 2 is 11-03 with an empty
        // file.
        row.Days = {S::Present, S::Missing, S::Empty, S::Present, S::Present, S::Present, S::Present};
        completeness[2] = row;
        completeness[2].Days.fill(S::Present);
        // Days_Tooltip(row, start, count) covers count days from index start; a single present day
        // gives no text.
        QCOMPARE(Days_Tooltip(row, 0, 1, model.Texts), QString());
        QCOMPARE(Days_Tooltip(row, 1, 1, model.Texts), QStringLiteral("no day file for 10-03-2026"));
        QCOMPARE(Days_Tooltip(row, 0, 7, model.Texts),
                 QStringLiteral("no day file for 10-03-2026\nempty day file for 11-03-2026"));
        // Days of one kind in a row are one line; a long list stays a screenful.
        Row_Completeness month = row;
        month.Days = QList<Day_Status>(31, S::Future);
        // Even indexes 0 to 14 are missing and indexes 16 to 30 are all still to come. Index 16 is
        // 25-03 and index 30 is 08-04, so that run becomes one range line.
        for (int d = 0; d < 16; d += 2)
            month.Days[d] = S::Missing;
        QCOMPARE(Days_Tooltip(month, 16, 15, model.Texts),
                 QStringLiteral("no day file yet for 25-03-2026 \u2013 08-04-2026"));
        // Odd indexes give 15 missing days; the tooltip lists 8 of them and counts the other 15 −
        // 8 = 7.
        for (int d = 0; d < 31; ++d)
            month.Days[d] = d % 2 == 1 ? S::Missing : S::Present;
        QCOMPARE(Days_Tooltip(month, 0, 31, model.Texts),
                 QStringLiteral("no day file for 10-03-2026\nno day file for 12-03-2026\n"
                                "no day file for 14-03-2026\nno day file for 16-03-2026\n"
                                "no day file for 18-03-2026\nno day file for 20-03-2026\n"
                                "no day file for 22-03-2026\nno day file for 24-03-2026\nand 7 more"));
        // Row 1 lacks data on 2 days and row 2 on none, out of 7 + 7 = 14 days in the two
        // collected rows.
        QCOMPARE(Report_Note(completeness, model.Texts),
                 QStringLiteral("Note: 2 of the 14 days in this report have no data."));
    }

    // The headless form: rows and days in order, ISO dates, RFC 4180 fields,
    // one no_directory line for a row whose directory is unusable.
    void completeness_csv() {
        View_Completeness completeness;
        completeness[1].Collected = true;
        // A comma and quotes force the field into quotes, with each inner quote doubled.
        completeness[1].Device = QStringLiteral("Shop, \"North\"");
        completeness[1].First = QDate(2026, 3, 9);
        // With First at 9-3-2026, the present day at index 0 gives no line, and the others run
        // from 2026-03-10 to 2026-03-13.
        completeness[1].Days = {S::Present, S::Missing, S::Empty, S::Unreadable, S::Future};
        completeness[2].Collected = true; // every day there: no line
        completeness[2].Days = {S::Present};
        completeness[4].Collected = true;
        completeness[4].Device = QStringLiteral("Café");
        // A Missing directory replaces the row's day lines with one no_directory line with an
        // empty date; the device name is written in UTF-8.
        completeness[4].Problem = Directory_Problem::Missing;
        completeness[4].First = QDate(2026, 3, 9);
        completeness[4].Days = {S::Missing, S::Missing};
        QCOMPARE(Completeness_Csv(completeness),
                 QByteArray("row,device,date,status\n"
                            "1,\"Shop, \"\"North\"\"\",2026-03-10,missing\n"
                            "1,\"Shop, \"\"North\"\"\",2026-03-11,empty\n"
                            "1,\"Shop, \"\"North\"\"\",2026-03-12,unreadable\n"
                            "1,\"Shop, \"\"North\"\"\",2026-03-13,future\n"
                            "4,Caf\xc3\xa9,,no_directory\n"));
        // With no collected rows, only the header line is written.
        QCOMPARE(Completeness_Csv(View_Completeness()), QByteArray("row,device,date,status\n"));
    }
};

QTEST_GUILESS_MAIN(Test_Completeness)
#include "test_completeness.moc"
