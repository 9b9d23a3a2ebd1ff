#include "day_file_fixture.h"

#include "data/device_health.h"
#include "output/health_csv.h"

#include <QDir>
#include <QTest>

#include <sys/stat.h>

using namespace telvo;
using namespace telvo::test;

namespace {

constexpr std::uint16_t Number = 7;
const QDate Today(2026, 3, 14);

} // namespace

class Test_Device_Health : public QObject {
    Q_OBJECT

private:
    Day_File_Fixture Files;

    Model Shop() const {
        Model model;
        Set_Device(model, 2, Number, "Shop", Files.Dir());
        model.From_Hour = 8;
        model.To_Hour = 22;
        return model;
    }

private slots:
    void initTestCase() {
        QVERIFY(Files.Temp.isValid());
        // 09-03: in the open hours 10 + 5 in, 4 + 5 out; before 08:00 (slots
        // ending 07:30 and 08:00) 2 + 3 in, after 22:00 7 in. Channel 3 is no
        // Total-zone channel.
        Files.Write_Day(Number, QDate(2026, 3, 9), "Telvo",
                        {Record_Line(7, 30, {2, 1, 50}), Record_Line(8, 0, {3, 0}),
                         Record_Line(8, 30, {10, 4}), Record_Line(22, 0, {5, 5}),
                         Record_Line(22, 30, {7, 2})});
        // 10-03: a header with its own quality factor and no record line.
        Files.Write_Day(Number, QDate(2026, 3, 10), "Telvo,Qf=97,", {});
        // 11-03: no file. 12-03: a folder named as the day file; 13-03: a FIFO.
        QVERIFY(QDir(Files.Dir()).mkdir("DF260312.007"));
        QCOMPARE(::mkfifo(QFile::encodeName(Files.Dir() + "/DF260313.007").constData(), 0600), 0);
        // 14-03 (today), under the lower-case spelling: In 8, Out 7 give QF 88.
        Write_Day_File(Files.Dir() + "/df260314.007", "Telvo", {Record_Line(12, 0, {8, 7})});
        // 15-03 is still to come; 16-03 already has a file.
        Files.Write_In_Out(Number, QDate(2026, 3, 16), 4, 4);
    }

    void days() {
        Model model = Shop();
        const Device_Health health =
            Collect_Device_Health(model, "Shop", QDate(2026, 3, 9), QDate(2026, 3, 16), Today);
        QCOMPARE(health.Problem, Directory_Problem::None);
        QCOMPARE(Device_Health_Csv(health), QByteArray("date,status,in,out,qf,outside_hours_in\n"
                                                       "2026-03-09,present,27,12,44,12\n"
                                                       "2026-03-10,empty,0,0,97,0\n"
                                                       "2026-03-11,missing,0,0,0,0\n"
                                                       "2026-03-12,unreadable,0,0,0,0\n"
                                                       "2026-03-13,unreadable,0,0,0,0\n"
                                                       "2026-03-14,present,8,7,88,0\n"
                                                       "2026-03-15,future,0,0,0,0\n"
                                                       "2026-03-16,present,4,4,100,0\n"));
    }

    // The open hours run from From_Hour:00 to To_Hour:00; the day of 09-03
    // counts 2 in before 07:30, 3 before 08:00, 10 before 08:30, 5 before
    // 22:00 and 7 before 22:30.
    void outside_hours_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("outside");

        QTest::newRow("8 to 22") << 8 << 22 << 12;
        QTest::newRow("7 to 23") << 7 << 23 << 0;
        QTest::newRow("8 to 21") << 8 << 21 << 17;
        QTest::newRow("whole day") << 0 << 24 << 0;
        QTest::newRow("from after to: always closed") << 22 << 8 << 27;
        QTest::newRow("from equals to") << 8 << 8 << 27;
        QTest::newRow("hours past 24 count as 24") << 0 << 30 << 0;
    }

    void outside_hours() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, outside);
        Model model = Shop();
        model.From_Hour = static_cast<std::uint16_t>(from);
        model.To_Hour = static_cast<std::uint16_t>(to);
        const QDate day(2026, 3, 9);
        const Device_Health health = Collect_Device_Health(model, "Shop", day, day, Today);
        QCOMPARE(health.Days.size(), 1);
        QCOMPARE(health.Days[0].In, 27);
        QCOMPARE(health.Days[0].Outside_Hours_In, outside);
    }

    // A directory that cannot be used is one line, not a list of missing days.
    void unusable_directory_data() {
        QTest::addColumn<QString>("directory");
        QTest::addColumn<int>("problem");

        QTest::newRow("missing") << Files.Dir() + "/none" << int(Directory_Problem::Missing);
        QTest::newRow("a file") << Files.Dir() + "/DF260309.007" << int(Directory_Problem::Not_A_Directory);
        QTest::newRow("not set") << QString() << int(Directory_Problem::Not_Set);
    }

    void unusable_directory() {
        QFETCH(QString, directory);
        QFETCH(int, problem);
        Model model = Shop();
        model.ID_Records[2].Data_Dir = directory;
        const Device_Health health =
            Collect_Device_Health(model, "Shop", QDate(2026, 3, 9), QDate(2026, 3, 16), Today);
        QCOMPARE(int(health.Problem), problem);
        QVERIFY(health.Days.isEmpty());
        QCOMPARE(Device_Health_Csv(health), QByteArray("date,status,in,out,qf,outside_hours_in\n"
                                                       ",no_directory,,,,\n"));
    }

    void one_day_and_an_empty_range() {
        Model model = Shop();
        QCOMPARE(Collect_Device_Health(model, "Shop", Today, Today, Today).Days.size(), 1);
        QVERIFY(Collect_Device_Health(model, "Shop", Today, Today.addDays(-1), Today).Days.isEmpty());
    }
};

QTEST_GUILESS_MAIN(Test_Device_Health)
#include "test_device_health.moc"
