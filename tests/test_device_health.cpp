/*
 * Tests how a day-by-day health report is built for one counting device and written as CSV, and
 * how the "health" subcommand of telvo-export runs. initTestCase fills one temporary folder with
 * day files of device 7 in different states: readable, header only, absent, a folder, a FIFO,
 * lower-case, and dated after today. It also writes a settings file. Slots that call
 * Collect_Device_Health build their Model in code with Shop(). Slots that run the command go
 * through Health(), which reads that settings file. A fixed Today decides which days are still to
 * come.
 */
#include "day_file_fixture.h"
#include "file_bytes.h"

#include "full_folder.h"

#include "app/export_command.h"
#include "data/device_health.h"
#include "output/health_csv.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>

#include <sys/stat.h>

using namespace telvo;
using namespace telvo::test;

namespace {

// The device number of every fixture day file, so their names end in ".007". Shop() and the
// settings file both use it.
constexpr std::uint16_t Number = 7;
// Fixed "today" passed to every collection and command run. It makes 15-03 come out as future,
// while 16-03, though later, has a file and reads as present.
const QDate Today(2026, 3, 14);

} // namespace

class Test_Device_Health : public QObject {
    Q_OBJECT

private:
    // Day-file folder shared by all slots. initTestCase fills it once, and no later slot changes
    // it.
    Day_File_Fixture Files;
    // Holds the settings file and the CSV files the command slots write.
    QTemporaryDir Out;
    QString Settings;

    // Runs the subcommand as from a command line, always against the fixture settings. The given
    // arguments follow "--settings FILE", so each slot passes only device, dates, output and extra
    // options.
    Export_Outcome Health(const QStringList &arguments) const {
        return Run_Export_Command(QStringList{"health", "--settings", Settings} + arguments, Today);
    }

    // Model built in code, not read from settings. Its open hours of 8 to 22 differ from the
    // settings' 7 to 22, which is why days() expects 12 outside-hours entries for 09-03 and
    // command() expects 7.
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
        // A FIFO under the day-file name. Like the folder of 12-03, it must be reported as
        // unreadable, not as missing.
        QCOMPARE(::mkfifo(QFile::encodeName(Files.Dir() + "/DF260313.007").constData(), 0600), 0);
        // 14-03 (today), under the lower-case spelling: In 8, Out 7 give QF 88.
        Write_Day_File(Files.Dir() + "/df260314.007", "Telvo", {Record_Line(12, 0, {8, 7})});
        // 15-03 is still to come; 16-03 already has a file.
        Files.Write_In_Out(Number, QDate(2026, 3, 16), 4, 4);

        // Slot 2 is the shop; slot 3 a device whose folder is gone. Open hours 7 to 22.
        Settings = Out.filePath("settings.ini");
        // Slot 2 maps device 7 to the name Shop and lists channel 1 under ID2_Total. Slot 3 points
        // at a "gone" subfolder that is never created, which directory_gone_is_told relies on.
        QFile file(Settings);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("[ID2]\nID2=7\nID2_Name=Shop\nID2_Data_Dir=%1\nID2_Total=1,\n"
                                  "[ID3]\nID3=8\nID3_Name=Gone\nID3_Data_Dir=%1/gone\n"
                                  "[Print_Setting]\nFrom_Hour=7\nTo_Hour=22\n")
                       .arg(Files.Dir())
                       .toUtf8());
    }

    void days() {
        Model model = Shop();
        const Device_Health health =
            Collect_Device_Health(model, "Shop", QDate(2026, 3, 9), QDate(2026, 3, 16), Today);
        QCOMPARE(health.Problem, Directory_Problem::None);
        // Trace of 09-03: In is 2+3+10+5+7 = 27, Out is 1+0+4+5+2 = 12, and channel 3's 50 is left
        // out. The expected qf of 44 fits 12 of 27 as a rounded percentage, as 88 fits 7 of 8 and
        // 100 fits 4 of 4. With hours 8 to 22, the slots ending 07:30, 08:00 and 22:30 are
        // outside, giving 2+3+7 = 12. The empty day keeps its header's 97. Missing, unreadable and
        // future days give all zeros.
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

        // A slot ending exactly at From_Hour:00 counts as before opening, and one ending exactly
        // at To_Hour:00 counts as open. So 08:00 is outside here, while 22:00 is inside.
        QTest::newRow("8 to 22") << 8 << 22 << 12;
        QTest::newRow("7 to 23") << 7 << 23 << 0;
        // Closing at 21 also puts the slot ending 22:00 outside: 12 + 5 = 17.
        QTest::newRow("8 to 21") << 8 << 21 << 17;
        QTest::newRow("whole day") << 0 << 24 << 0;
        // When From is not before To, no slot is open, so all 27 entries count as outside.
        QTest::newRow("from after to: always closed") << 22 << 8 << 27;
        QTest::newRow("from equals to") << 8 << 8 << 27;
        // A To hour of 30 behaves like 24, so the whole day is open.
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
        // A range of a single day yields exactly one entry, which is the only one checked.
        QCOMPARE(health.Days.size(), 1);
        QCOMPARE(health.Days[0].In, 27);
        QCOMPARE(health.Days[0].Outside_Hours_In, outside);
    }

    // A directory that cannot be used is one line, not a list of missing days.
    void unusable_directory_data() {
        QTest::addColumn<QString>("directory");
        QTest::addColumn<int>("problem");

        // "a file" uses the path of an existing day file as the directory.
        QTest::newRow("missing") << Files.Dir() + "/none" << int(Directory_Problem::Missing);
        QTest::newRow("a file") << Files.Dir() + "/DF260309.007" << int(Directory_Problem::Not_A_Directory);
        QTest::newRow("not set") << QString() << int(Directory_Problem::Not_Set);
    }

    void unusable_directory() {
        QFETCH(QString, directory);
        QFETCH(int, problem);
        Model model = Shop();
        // Slot 2 is where Shop() places the device, so this replaces its directory.
        model.ID_Records[2].Data_Dir = directory;
        const Device_Health health =
            Collect_Device_Health(model, "Shop", QDate(2026, 3, 9), QDate(2026, 3, 16), Today);
        QCOMPARE(int(health.Problem), problem);
        // An unusable directory gives no per-day entries. The CSV then holds a single no_directory
        // line with every other field empty.
        QVERIFY(health.Days.isEmpty());
        QCOMPARE(Device_Health_Csv(health), QByteArray("date,status,in,out,qf,outside_hours_in\n"
                                                       ",no_directory,,,,\n"));
    }

    void one_day_and_an_empty_range() {
        Model model = Shop();
        // From equal to To gives one day. To one day before From gives an empty list here, not an
        // error, whereas the command rejects that case in bad_arguments.
        QCOMPARE(Collect_Device_Health(model, "Shop", Today, Today, Today).Days.size(), 1);
        QVERIFY(Collect_Device_Health(model, "Shop", Today, Today.addDays(-1), Today).Days.isEmpty());
    }

    // telvo-export health reads the device, the hours and the dates from its
    // arguments and settings; --today decides which days are still to come.
    void command() {
        const QString csv = Out.filePath("health.csv");
        // --today 15-03 replaces the fixed Today, so 15-03 is reported as missing instead of
        // future.
        const Export_Outcome outcome = Health({"--device", "Shop", "--from", "13-03-2026", "--to",
                                               "16-03-2026", "-o", csv, "--today", "15-03-2026"});
        QCOMPARE(outcome.Exit_Status, Export_Succeeded);
        QCOMPARE(outcome.Message, QString());
        QCOMPARE(Read(csv), QByteArray("date,status,in,out,qf,outside_hours_in\n"
                                       "2026-03-13,unreadable,0,0,0,0\n"
                                       "2026-03-14,present,8,7,88,0\n"
                                       "2026-03-15,missing,0,0,0,0\n"
                                       "2026-03-16,present,4,4,100,0\n"));
        // Open 7 to 22, the 09-03 counts 7 in after 22:00.
        QVERIFY(Health({"--device=Shop", "--from=9-3-2026", "--to=9-3-2026", "-o", csv}).Message.isEmpty());
        // value(1) is the first line after the CSV header.
        QCOMPARE(Read(csv).split('\n').value(1), QByteArray("2026-03-09,present,27,12,44,7"));
    }

    void directory_gone_is_told() {
        const QString csv = Out.filePath("gone.csv");
        const Export_Outcome outcome =
            Health({"--device", "Gone", "--from", "13-03-2026", "--to", "16-03-2026", "-o", csv});
        // A missing directory still counts as success. The message is reported alongside, and the
        // CSV is still written with its no_directory line.
        QCOMPARE(outcome.Exit_Status, Export_Succeeded);
        QCOMPARE(outcome.Message,
                 "telvo-export: Gone: data directory '" + Files.Dir() + "/gone': no such directory");
        QCOMPARE(Read(csv), QByteArray("date,status,in,out,qf,outside_hours_in\n,no_directory,,,,\n"));
    }

    void bad_arguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");

        // Every row writes to this one path, so bad_arguments can check that no row left a file
        // behind.
        const QString csv = Out.filePath("bad.csv");
        const QStringList dates = {"--from", "01-03-2026", "--to", "31-03-2026"};
        const QStringList shop = QStringList{"--device", "Shop", "-o", csv} + dates;

        QTest::newRow("unknown device") << QStringList{"--device", "Cafe", "-o", csv} + dates
                                        << "--device 'Cafe' is no device of the settings";
        QTest::newRow("no device") << QStringList{"-o", csv} + dates << "missing --device NAME";
        QTest::newRow("empty device")
            << QStringList{"--device", "", "-o", csv} + dates << "missing --device NAME";
        QTest::newRow("from after to")
            << QStringList{"--device", "Shop", "-o", csv, "--from", "02-03-2026", "--to", "01-03-2026"}
            << "--from 02-03-2026 is after --to 01-03-2026";
        QTest::newRow("no from") << QStringList{"--device", "Shop", "-o", csv, "--to", "01-03-2026"}
                                 << "missing --from DD-MM-YYYY";
        QTest::newRow("no to") << QStringList{"--device", "Shop", "-o", csv, "--from", "01-03-2026"}
                               << "missing --to DD-MM-YYYY";
        QTest::newRow("not a date") << QStringList{"--device", "Shop",       "-o",   csv,
                                                   "--from",   "2026-03-01", "--to", "01-03-2026"}
                                    << "--from '2026-03-01' is not a date DD-MM-YYYY";
        QTest::newRow("no -o") << QStringList{"--device", "Shop"} + dates << "missing -o FILE";
        QTest::newRow("a view's option")
            << shop + QStringList{"--row", "||"} << "--row does not apply to health";
        QTest::newRow("two devices") << shop + QStringList{"--device", "Shop"}
                                     << "--device is given more than once";
        QTest::newRow("an argument") << shop + QStringList{"week"} << "unexpected argument 'week'";
        QTest::newRow("bad today") << shop + QStringList{"--today", "x"} << "--today 'x' is not a date";
    }

    void bad_arguments() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        // Checked before and after: a rejected run must not create the output. The check before
        // also catches a file left by an earlier row.
        QVERIFY(!QFile::exists(Out.filePath("bad.csv")));
        const Export_Outcome outcome = Health(arguments);
        QCOMPARE(outcome.Exit_Status, Export_Bad_Arguments);
        // Only the prefix and a substring are checked, so the message may carry more text.
        QVERIFY2(outcome.Message.startsWith("telvo-export: ") && outcome.Message.contains(message),
                 qPrintable(outcome.Message));
        QVERIFY(!QFile::exists(Out.filePath("bad.csv")));
    }

    // The options of health belong to it alone.
    void options_of_health_only() {
        const Export_Outcome outcome =
            Run_Export_Command({"week", "--from", "01-03-2026", "-o", Out.filePath("w.exp")}, Today);
        QCOMPARE(outcome.Exit_Status, Export_Bad_Arguments);
        QCOMPARE(outcome.Message, "telvo-export: --from does not apply to the week view");
    }

    void full_disk_keeps_the_earlier_file() {
        const QByteArray earlier = "an earlier, good file";
        Full_Folder full;
        QVERIFY(full.Put("health.csv", earlier));
        // The earlier file is written first and the folder is then filled. The failed export must
        // leave that file's bytes as they were.
        full.Fill();
        const Export_Outcome outcome = Health({"--device", "Shop", "--from", "01-03-2026", "--to",
                                               "31-03-2026", "-o", full.File("health.csv")});
        QCOMPARE(outcome.Exit_Status, Export_Not_Written);
        // The expected reason depends on the file system: ENOSPC when the folder is on tmpfs,
        // EFBIG otherwise.
        const QString reason = QString::fromLocal8Bit(strerror(full.Is_Tmpfs() ? ENOSPC : EFBIG));
        QCOMPARE(outcome.Message, "telvo-export: cannot write " + full.File("health.csv") + ": " + reason);
        QCOMPARE(Read(full.File("health.csv")), earlier);
    }

    void help_describes_health() {
        const QString help = QString::fromUtf8(Run_Export_Command({"--help"}, Today).Output);
        for (const char *item :
             {"--device NAME", "--from DD-MM-YYYY", "--to DD-MM-YYYY", "outside_hours_in", "qf"}) {
            // Each item must start a line after two spaces and be followed by at least two spaces
            // and a non-space, so it is listed with a description beside it.
            const QRegularExpression listed("^  " + QRegularExpression::escape(item) + "  +\\S",
                                            QRegularExpression::MultilineOption);
            QVERIFY2(help.contains(listed), item);
        }
        QVERIFY(help.contains("\nHealth:\n"));
        QVERIFY(help.contains("telvo-export health --device NAME"));
    }
};

QTEST_GUILESS_MAIN(Test_Device_Health)
#include "test_device_health.moc"
