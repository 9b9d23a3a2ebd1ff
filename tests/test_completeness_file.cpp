#include "day_file_fixture.h"
#include "file_bytes.h"

#include "app/export_command.h"

#include <QDir>
#include <QTest>

#include <sys/stat.h>

using namespace telvo;
using namespace telvo::test;

namespace {

constexpr std::uint16_t Number = 7;

// Friday of week 50; period 4 of 2026 has 14 weeks and runs into 2027, and
// 2026 has 53 weeks.
const QDate Today(2026, 12, 11);

// The CSV lines of row's days from first to last, all with one status.
QByteArray Lines(int row, QDate first, QDate last, const char *status) {
    QByteArray lines;
    for (QDate day = first; day <= last; day = day.addDays(1))
        lines +=
            QByteArray::number(row) + ",Shop," + day.toString(Qt::ISODate).toLatin1() + ',' + status + '\n';
    return lines;
}

QByteArray Line(int row, QDate day, const char *status) {
    return Lines(row, day, day, status);
}

// The days of 07-12-2026 .. 13-12-2026 without data, under row.
QByteArray Week_50(int row) {
    return Line(row, QDate(2026, 12, 8), "empty") + Line(row, QDate(2026, 12, 9), "missing") +
           Lines(row, QDate(2026, 12, 10), QDate(2026, 12, 11), "unreadable") +
           Line(row, QDate(2026, 12, 12), "future");
}

} // namespace

// telvo-export VIEW --completeness FILE for every view over one device folder
// holding each kind of day; the expected lines follow from the dates each view
// covers, the EXP stays what it is without the option.
class Test_Completeness_File : public QObject {
    Q_OBJECT

private:
    Day_File_Fixture Files;
    QTemporaryDir Out;

    QString Settings_Path(bool sunday_first) const {
        return Out.filePath(sunday_first ? "sunday.ini" : "monday.ini");
    }

    void Write_Settings(bool sunday_first) const {
        QFile file(Settings_Path(sunday_first));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("[Settings]\nLANGUAGE=ENGLISH\n"
                                  "[ID1]\nID1=7\nID1_Name=Shop\nID1_Data_Dir=%1\nID1_Zone1=Entrance\n"
                                  "ID1_Total=1,\nID1_Zone1_def=1,\n"
                                  "[Day_View_Settings]\nSunday_Is_Day_One=%2\nMonday_Is_Day_One=%3\n")
                       .arg(Files.Dir())
                       .arg(sunday_first ? 1 : 0)
                       .arg(sunday_first ? 0 : 1)
                       .toUtf8());
    }

private slots:
    void initTestCase() {
        QVERIFY(Files.Temp.isValid() && Out.isValid());
        // Week 50 of 2026, Monday to Sunday: a day with visitors, a file
        // without records, no file, a folder named as the day file, a FIFO
        // (today), no file after today, and a file after today under the
        // lower-case spelling.
        Files.Write_In_Out(Number, QDate(2026, 12, 7), 5);
        Files.Write_Day(Number, QDate(2026, 12, 8), "Telvo", {});
        QVERIFY(QDir(Files.Dir()).mkdir("DF261210.007"));
        QCOMPARE(::mkfifo(QFile::encodeName(Files.Dir() + "/DF261211.007").constData(), 0600), 0);
        Write_Day_File(Files.Dir() + "/df261213.007", "Telvo", {Record_Line(12, 0, {3})});
        // The first days of the statistics' years: Monday 30-12-2024 begins
        // week 1 of 2025, Monday 29-12-2025 week 1 of 2026; Sunday
        // 28-12-2025 ends the last Monday week of 2025 and begins the first
        // Sunday week of 2026.
        Files.Write_In_Out(Number, QDate(2024, 12, 30), 2);
        Files.Write_In_Out(Number, QDate(2025, 12, 29), 4);
        Files.Write_Day(Number, QDate(2025, 12, 28), "Telvo", {});
        Write_Settings(false);
        Write_Settings(true);
    }

    void every_view_data() {
        QTest::addColumn<bool>("sunday_first");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("csv");

        const auto rows = [](const QString &view, const QStringList &texts) {
            QStringList arguments{view};
            for (const QString &text : texts)
                arguments << "--row" << text;
            return arguments;
        };
        const QByteArray header = "row,device,date,status\n";

        // One day per row; the file dated after today counts.
        QTest::newRow("day") << false
                             << rows("day", {"13-12-2026|Shop|0", "08-12-2026|Shop|0", "09-12-2026|Shop|1",
                                             "11-12-2026|Shop|0", "12-12-2026|Shop|0"})
                             << header + Line(2, QDate(2026, 12, 8), "empty") +
                                    Line(3, QDate(2026, 12, 9), "missing") +
                                    Line(4, QDate(2026, 12, 11), "unreadable") +
                                    Line(5, QDate(2026, 12, 12), "future");
        QTest::newRow("week") << false << rows("week", {"09-12-2026|Shop|0"}) << header + Week_50(1);
        // Sunday 06-12-2026 .. Saturday 12-12-2026.
        QTest::newRow("week of Sunday weeks") << true << rows("week", {"12-12-2026|Shop|0"})
                                              << header + Line(1, QDate(2026, 12, 6), "missing") + Week_50(1);
        // Row 1 without a zone is not collected.
        QTest::newRow("week QF") << false << rows("weekqf", {"30-11-2026|Shop|", "07-12-2026|Shop|1"})
                                 << header + Week_50(2);
        QTest::newRow("month") << false << rows("month", {"12-2026|Shop|0"})
                               << header + Lines(1, QDate(2026, 12, 1), QDate(2026, 12, 6), "missing") +
                                      Week_50(1) +
                                      Lines(1, QDate(2026, 12, 14), QDate(2026, 12, 31), "future");
        // 28-09-2026 .. 03-01-2027: the 14th week is not in the table but in
        // the period's total.
        QTest::newRow("quarter of 14 weeks")
            << false << rows("quarter", {"4-2026|Shop|0"})
            << header + Lines(1, QDate(2026, 9, 28), QDate(2026, 12, 6), "missing") + Week_50(1) +
                   Lines(1, QDate(2026, 12, 14), QDate(2027, 1, 3), "future");
        QTest::newRow("quarter of Sunday weeks")
            << true << rows("quarter", {"4-2026|Shop|0"})
            << header + Lines(1, QDate(2026, 9, 27), QDate(2026, 12, 6), "missing") + Week_50(1) +
                   Lines(1, QDate(2026, 12, 14), QDate(2027, 1, 2), "future");
        // Row 1 is 2026, 53 weeks from 29-12-2025; row 2 is 2025, 52 weeks
        // from 30-12-2024. The weeks still to come are listed as they are in
        // the view, with 0.
        QTest::newRow("statistics") << false << QStringList{"statistics"}
                                    << header + Lines(1, QDate(2025, 12, 30), QDate(2026, 12, 6), "missing") +
                                           Week_50(1) +
                                           Lines(1, QDate(2026, 12, 14), QDate(2027, 1, 3), "future") +
                                           Lines(2, QDate(2024, 12, 31), QDate(2025, 12, 27), "missing") +
                                           Line(2, QDate(2025, 12, 28), "empty");
        // 28-12-2025 .. 02-01-2027 and 29-12-2024 .. 27-12-2025.
        QTest::newRow("statistics of Sunday weeks")
            << true << QStringList{"statistics"}
            << header + Line(1, QDate(2025, 12, 28), "empty") +
                   Lines(1, QDate(2025, 12, 30), QDate(2026, 12, 6), "missing") + Week_50(1) +
                   Lines(1, QDate(2026, 12, 14), QDate(2027, 1, 2), "future") +
                   Line(2, QDate(2024, 12, 29), "missing") +
                   Lines(2, QDate(2024, 12, 31), QDate(2025, 12, 27), "missing");
    }

    void every_view() {
        QFETCH(bool, sunday_first);
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, csv);
        arguments << "--settings" << Settings_Path(sunday_first) << "--today" << Today.toString("dd-MM-yyyy");
        const QString plain = Out.filePath("plain.exp");
        const QString exp = Out.filePath("with-completeness.exp");
        const QString file = Out.filePath("completeness.csv");
        QFile::remove(file);

        const Export_Outcome without = Run_Export_Command(arguments + QStringList{"-o", plain}, QDate());
        QCOMPARE(without.Exit_Status, Export_Succeeded);
        const Export_Outcome with =
            Run_Export_Command(arguments + QStringList{"-o", exp, "--completeness", file}, QDate());
        QCOMPARE(with.Exit_Status, Export_Succeeded);
        QCOMPARE(with.Message, QString());
        QVERIFY(!Read(plain).isEmpty());
        QCOMPARE(Read(exp), Read(plain));
        QCOMPARE(Read(file), csv);
    }
};

QTEST_GUILESS_MAIN(Test_Completeness_File)
#include "test_completeness_file.moc"
