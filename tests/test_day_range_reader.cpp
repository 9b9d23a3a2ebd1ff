// Reading a row's days on two threads gives what reading them one after the
// other gives: each day's status and zone total, the views' results, and the
// half-hour table and header of the last day left in the model.
#include "data/calendar.h"
#include "data/day_file.h"
#include "data/day_range_reader.h"
#include "data/month_view.h"
#include "data/quarter_view.h"
#include "data/statistics_view.h"
#include "data/zone_totals.h"
#include "tools/demo_data.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

using namespace telvo;

namespace {

// The generated files run from First_File to Last_File; the "ending past the files" row,
// 2026-12-20 plus 40 days, reaches 2027-01-28, so its last days have no file at all.
const QDate First_File(2024, 12, 1);
const QDate Last_File(2027, 1, 10);

// Every day's status and zone total read one day after the other with the
// plain reader: the reference.
Day_Range_Totals Read_One_By_One(Model &model, const Row_Device &device, int zone, QDate first, int days) {
    // Each total is taken right after its read, from whatever that read left in the model, so the
    // comparison also covers missing, empty and unreadable days.
    Day_Range_Totals totals;
    for (int i = 0; i < days; ++i) {
        totals.Status.push_back(
            Read_Day_File(model, Day_File_Name(device.Number, device.Record, first.addDays(i))));
        totals.Total.push_back(Zone_Day_Total(model, zone, device.Record));
    }
    return totals;
}

// Besides the per-day results, both models must end with the same header and the same half-hour
// table bytes, the state of the last day read.
bool Same_Day_Left(const Model &a, const Model &b) {
    return a.Day_File_Header == b.Day_File_Header &&
           std::memcmp(a.Half_Hour_Table.Items.data(), b.Half_Hour_Table.Items.data(),
                       sizeof a.Half_Hour_Table.Items) == 0;
}

} // namespace

// m_dir keeps the generated data for the whole run; m_device is the row Ranges reads, and m_model
// is the starting model that each Views run copies.
class Test_Day_Range_Reader : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    Row_Device m_device;
    Model m_model;

private slots:
    // One device with a day file of 24 records for every day, then days of
    // each kind: missing, empty, unreadable (a directory), mixed in.
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        QString error;
        QVERIFY2(Write_Benchmark_Data_Set(m_dir.path(), 3, First_File, Last_File, 5, &error, 60) > 0,
                 qPrintable(error));
        m_device.Number = 3;
        m_device.Record.Data_Dir = m_dir.path();
        // Zone 0 takes every third channel from 1 (1, 4, 7, ...) and zone 2 only channel 5, so the
        // two zones the ranges use give different totals.
        for (int channel = 1; channel <= Channel_Count; channel += 3)
            m_device.Record.Zones[0].Channels[channel] = true;
        m_device.Record.Zones[2].Channels[5] = true;
        const auto path = [&](QDate date) { return Day_File_Name(3, m_device.Record, date); };
        // Two days lose their file: 2025-03-03 inside the March rows, and 2026-12-31, the last day
        // of the "ending on a missing day" row (2026-12-01 plus 31 days).
        QVERIFY(QFile::remove(path(QDate(2025, 3, 3))));
        QVERIFY(QFile::remove(path(QDate(2026, 12, 31))));
        QFile empty(path(QDate(2025, 3, 10)));
        QVERIFY(empty.open(QIODevice::WriteOnly | QIODevice::Truncate));
        empty.close();
        // A directory under the day file's name for 2025-03-17 cannot be read as a file; the "17
        // days" row from 2025-03-01 ends exactly on it.
        QVERIFY(QFile::remove(path(QDate(2025, 3, 17))));
        QVERIFY(QDir().mkdir(path(QDate(2025, 3, 17))));

        // Slot 1 of the model holds device 3 under the name "Three", which is how the view rows in
        // Views find it.
        Set_Device_Keys(m_model);
        m_model.Monday_Is_Day_One = true;
        m_model.ID_Numbers[1] = 3;
        m_model.ID_Names[1] = QStringLiteral("Three");
        m_model.ID_Records[1] = m_device.Record;
    }

    // The tests switch the global reader count between one and two; it is left at two afterwards.
    void cleanupTestCase() { Set_Day_Readers(2); }

    void Ranges_data() {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("zone");

        QTest::newRow("no day") << QDate(2025, 3, 1) << 0 << 0;
        QTest::newRow("one day") << QDate(2025, 3, 1) << 1 << 0;
        // The lengths 15, 16 and 17 sit on either side of the split the row names give for two
        // threads; the zero-day row checks an empty range.
        QTest::newRow("15 days, one thread") << QDate(2025, 3, 1) << 15 << 0;
        QTest::newRow("16 days, two threads") << QDate(2025, 3, 1) << 16 << 2;
        QTest::newRow("17 days") << QDate(2025, 3, 1) << 17 << 0;
        QTest::newRow("a quarter") << QDate(2025, 2, 24) << 91 << 0;
        QTest::newRow("ending on a missing day") << QDate(2026, 12, 1) << 31 << 0;
        QTest::newRow("ending past the files") << QDate(2026, 12, 20) << 40 << 0;
        QTest::newRow("a year") << QDate(2025, 1, 1) << 371 << 2;
    }

    void Ranges() {
        QFETCH(QDate, first);
        QFETCH(int, days);
        QFETCH(int, zone);
        Model serial;
        // The reference is computed once, in its own model, and each reader count then starts from
        // a fresh model, so nothing carries over between runs.
        const Day_Range_Totals expected = Read_One_By_One(serial, m_device, zone, first, days);
        for (const int readers : {1, 2}) {
            Set_Day_Readers(readers);
            Model model;
            const Day_Range_Totals totals = Read_Day_Range(model, m_device, zone, first, days);
            QVERIFY2(totals.Status == expected.Status, qPrintable(QString::number(readers)));
            QVERIFY2(totals.Total == expected.Total, qPrintable(QString::number(readers)));
            QVERIFY2(Same_Day_Left(model, serial), qPrintable(QString::number(readers)));
        }
    }

    // The three views that read many days, with one reader and with two.
    void Views() {
        Row_Selections rows;
        for (int r = 1; r <= Rows_Per_View; ++r) {
            rows[r].Device_Text = QStringLiteral("Three");
            // Odd rows use zone 2 and even rows zone 0; the first four quarter rows are periods 1
            // to 4 of 2025, the rest period 4 of 2026, and month rows take month r+1 of 2025.
            rows[r].Zone_Index = (r % 2) * 2;
            m_model.Quarter_Results[r].Year = static_cast<std::uint16_t>(r <= 4 ? 2025 : 2026);
            m_model.Quarter_Results[r].Period = static_cast<std::uint8_t>(r <= 4 ? r : 4);
            m_model.Month_Results[r].Year = 2025;
            m_model.Month_Results[r].Month = static_cast<std::uint16_t>(r + 1);
        }
        Model results[2];
        // The days without data, as the statistics, quarter and month views found them.
        View_Completeness found[2][3];
        const QDate today(2026, 12, 31);
        for (const int readers : {1, 2}) {
            Set_Day_Readers(readers);
            Model &model = results[readers - 1];
            // Each run starts from a copy of m_model, so both reader counts see the same
            // selections and none of the other run's results.
            model = m_model;
            Collect_Statistics(model, 1, today, found[readers - 1][0]);
            found[readers - 1][1] = Collect_Quarter(model, rows, today);
            found[readers - 1][2] = Collect_Month(model, rows, today);
        }
        for (int view = 0; view < 3; ++view)
            QVERIFY(found[0][view] == found[1][view]);
        QCOMPARE(found[1][1][1].Days.size(), 91);
        // A non-zero week keeps the equality below from passing on two empty tables.
        QVERIFY(results[0].Statistics_Weeks.This_Year[10] != 0);
        QVERIFY(results[0].Statistics_Weeks.This_Year == results[1].Statistics_Weeks.This_Year);
        QVERIFY(results[0].Statistics_Weeks.Last_Year == results[1].Statistics_Weeks.Last_Year);
        for (int r = 1; r <= Rows_Per_View; ++r) {
            QVERIFY(results[0].Quarter_Results[r].Total != 0);
            QVERIFY(results[1].Quarter_Results[r].Week == results[0].Quarter_Results[r].Week);
            QCOMPARE(results[1].Quarter_Results[r].Total, results[0].Quarter_Results[r].Total);
            QVERIFY(results[1].Month_Results[r].Day == results[0].Month_Results[r].Day);
            QCOMPARE(results[1].Month_Results[r].Total, results[0].Month_Results[r].Total);
        }
        QVERIFY(Same_Day_Left(results[1], results[0]));
    }
};

QTEST_GUILESS_MAIN(Test_Day_Range_Reader)
#include "test_day_range_reader.moc"
