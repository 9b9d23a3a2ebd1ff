#include "day_file_fixture.h"

#include "data/device_scan.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace telvo;
using telvo::test::Record_Line;
using telvo::test::Write_Day_File;

namespace {

// "channel:total" of each counting channel, joined by ";".
QString Channels_Text(const QList<Channel_Total> &channels) {
    QStringList parts;
    for (const Channel_Total &channel : channels)
        parts += QStringLiteral("%1:%2").arg(channel.Channel).arg(channel.Total);
    return parts.join(u';');
}

} // namespace

class Test_Device_Scan : public QObject {
    Q_OBJECT

private:
    QTemporaryDir Dir;
    Folder_Scan Scan;

    // A day file with one record at 12:00 holding the channel values (1, 2, ...).
    void Write(const QString &name, const QList<int> &values) {
        Write_Day_File(Dir.filePath(name), "Telvo", {Record_Line(12, 0, values)});
    }

private slots:
    void initTestCase() {
        QVERIFY(Dir.isValid());
        // Device 7: two gaps, one day only as "df", one day in both spellings
        // (the "DF" file is read); channel 2 is outgoing, channel 3 counts nothing.
        Write("DF260301.007", {3, 9, 0, 0, 2});
        Write("DF260302.007", {4});
        Write("df260305.007", {1});
        Write("DF260306.007", {10});
        Write("df260306.007", {500});
        // Device 12: no channel counted anything; a link to a day file is one.
        Write("DF260301.012", {0, 0, 0});
        QVERIFY(QFile::link(Dir.filePath("DF260301.012"), Dir.filePath("DF260304.012")));
        // Device 3: across the century, 99 being 1999 and 00 being 2000.
        Write("DF991231.003", {1});
        Write("DF000101.003", {0, 0, 7});
        // Device 1234: numbers above 999 are written whole.
        Write("DF260301.1234", {0, 0, 0, 0, 0, 0, 5});
        // Device 40: 30 days; channel 3 counts only in the two oldest, which
        // lie before the newest 28 that the totals cover.
        for (int day = 1; day <= 30; ++day)
            Write(QString::asprintf("DF2601%02d.040", day), day <= 2 ? QList<int>{1, 0, 1} : QList<int>{2});

        // Names that only look like day files; each would add a device or a day.
        for (const char *name :
             {"DF260231.001", "DF2603011.002", "DF26031.002", "DF260301.02", "DF260301.0002", "Df260301.002",
              "dF260301.002", "DF260301.002.bak", "DF26030a.002", "DF260301.65536", "DF260301-002",
              "XDF260301.002", "DF260301.0x2"})
            Write(name, {1});
        QVERIFY(QDir(Dir.path()).mkdir("DF260310.007"));
        QCOMPARE(::mkfifo(QFile::encodeName(Dir.filePath("DF260311.007")).constData(), 0600), 0);
        QVERIFY(QFile::link(Dir.filePath("none"), Dir.filePath("DF260312.007")));

        Scan = Scan_Data_Folder(Dir.path());
        QCOMPARE(Scan.Error, QString());
        QCOMPARE(Scan.Failure, Scan_Failure::None);
    }

    void only_day_files_count() {
        QList<int> numbers;
        for (const Found_Device &device : Scan.Devices)
            numbers += device.Number;
        QCOMPARE(numbers, (QList<int>{3, 7, 12, 40, 1234}));
    }

    void devices_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<int>("files");
        QTest::addColumn<int>("missing");
        QTest::addColumn<QString>("channels");

        QTest::newRow("gaps and both spellings")
            << 7 << QDate(2026, 3, 1) << QDate(2026, 3, 6) << 4 << 2 << "1:18;5:2";
        QTest::newRow("no counts, a link") << 12 << QDate(2026, 3, 1) << QDate(2026, 3, 4) << 2 << 2 << "";
        QTest::newRow("across the century")
            << 3 << QDate(1999, 12, 31) << QDate(2000, 1, 1) << 2 << 0 << "1:1;3:7";
        QTest::newRow("four-digit number")
            << 1234 << QDate(2026, 3, 1) << QDate(2026, 3, 1) << 1 << 0 << "7:5";
        QTest::newRow("totals of the newest 28 files")
            << 40 << QDate(2026, 1, 1) << QDate(2026, 1, 30) << 30 << 0 << "1:56";
    }

    void devices() {
        QFETCH(int, number);
        const auto found = std::find_if(Scan.Devices.cbegin(), Scan.Devices.cend(),
                                        [&](const Found_Device &device) { return device.Number == number; });
        QVERIFY(found != Scan.Devices.cend());
        QTEST(found->First_Day, "first");
        QTEST(found->Last_Day, "last");
        QTEST(found->Files, "files");
        QTEST(found->Missing_Days, "missing");
        QTEST(Channels_Text(found->Channels_In), "channels");
    }

    void folders_that_cannot_be_scanned_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<Scan_Failure>("failure");

        QTest::newRow("missing") << Dir.filePath("none") << Scan_Failure::Missing;
        QTest::newRow("empty name") << QString() << Scan_Failure::Missing;
        QTest::newRow("a file") << Dir.filePath("DF260301.007") << Scan_Failure::Not_A_Folder;
        QTest::newRow("below a file") << Dir.filePath("DF260301.007/x") << Scan_Failure::Not_A_Folder;
    }

    void folders_that_cannot_be_scanned() {
        QFETCH(QString, folder);
        const Folder_Scan scan = Scan_Data_Folder(folder);
        QTEST(scan.Failure, "failure");
        QVERIFY(!scan.Error.isEmpty());
        QVERIFY(scan.Devices.isEmpty());
    }

    void empty_folder() {
        QTemporaryDir empty;
        const Folder_Scan scan = Scan_Data_Folder(empty.path());
        QCOMPARE(scan.Failure, Scan_Failure::None);
        QVERIFY(scan.Devices.isEmpty());
    }
};

QTEST_GUILESS_MAIN(Test_Device_Scan)
#include "test_device_scan.moc"
