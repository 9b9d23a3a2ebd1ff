/*
 * Tests the series export, which writes one line per device and time step over a date range, as
 * CSV or JSON, either through Write_Series on a Model or through Run_Export_Command's series
 * action. A Day_File_Fixture holds the day files of device 7, named Shop, written once in
 * initTestCase. Shop_Model points a model's slot 1 at that folder, and Series_Bytes with
 * Data_Lines turns one Write_Series call into the CSV data lines the table cases compare. Other
 * cases check the JSON form against the CSV, chunked writing, month totals against the month view,
 * and one-line argument errors.
 */
#include "day_file_fixture.h"
#include "export_fixture.h"

#include "app/export_command.h"
#include "data/calendar.h"
#include "data/month_view.h"
#include "output/series_export.h"
#include "settings/settings_io.h"
#include "settings/settings_store.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace telvo;
using namespace telvo::test;

// Registered so that QTest table columns can hold these types.
Q_DECLARE_METATYPE(telvo::Series_Request)
Q_DECLARE_METATYPE(telvo::Series_Step)

namespace {

// Takes what is written and remembers the largest single write.
class Recording_Device : public QIODevice {
public:
    QByteArray Bytes;
    qint64 Largest_Write = 0;
    int Writes = 0;

protected:
    // Reading is not supported; the device is only written to.
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override {
        Bytes.append(data, static_cast<qsizetype>(size));
        // The largest size handed to a single writeData call.
        Largest_Write = std::max(Largest_Write, size);
        ++Writes;
        return size;
    }
};

Series_Request Request(const char *from, const char *to, Series_Step step, int zone = 0) {
    Series_Request request;
    // Dates are given as DD-MM-YYYY text and parsed with Date_Of_Text.
    request.From = Date_Of_Text(QString::fromLatin1(from));
    request.To = Date_Of_Text(QString::fromLatin1(to));
    // Each request covers only Shop unless a case adds devices.
    request.Devices = QStringList{QStringLiteral("Shop")};
    request.Zone = zone;
    request.Step = step;
    return request;
}

QByteArray Series_Bytes(Model &model, const Series_Request &request, Series_Format format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QString error;
    // On failure the warning is printed and the bytes written so far are still returned, so the
    // comparison that follows fails with the error in the log.
    if (!Write_Series(buffer, model, request, format, &error))
        qWarning("Write_Series: %s", qPrintable(error));
    return bytes;
}

// The data lines of a CSV series, without the header.
QStringList Data_Lines(const QByteArray &csv) {
    QStringList lines = QString::fromUtf8(csv).split(u'\n');
    // The output must start with the header and end in a newline; otherwise one marker line with
    // the first 200 bytes comes back, so the QCOMPARE failure shows what was written.
    if (lines.value(0) != QString::fromLatin1(Series_Csv_Header()) || lines.last() != QString())
        return {QStringLiteral("not a series: ") + QString::fromUtf8(csv.left(200))};
    // Drops the header and the empty string after the final newline.
    return lines.mid(1, lines.size() - 2);
}

} // namespace

class Test_Series : public QObject {
    Q_OBJECT

private:
    // Days holds the day files that Shop_Model reads; Dir holds an empty settings file.
    Day_File_Fixture Days;
    QTemporaryDir Dir;

    // Shop (number 7): its Total zone is channel 1, Zone 1 channel 3.
    Model Shop_Model(bool sunday_first) const {
        Model model;
        // Slot 1 becomes device number 7, named Shop, reading Days.Dir().
        Set_Device(model, 1, 7, QStringLiteral("Shop"), Days.Dir());
        model.Sunday_Is_Day_One = sunday_first;
        model.Monday_Is_Day_One = !sunday_first;
        return model;
    }

private slots:
    void initTestCase() {
        QVERIFY(Days.Temp.isValid() && Dir.isValid());
        // An empty settings file, used to check the error for settings that name no device.
        QFile empty_settings(Dir.filePath(QStringLiteral("empty.ini")));
        QVERIFY(empty_settings.open(QIODevice::WriteOnly));
        // Channel 1 counts in, channel 2 out, channel 3 (Zone 1) 1000 a day.
        Days.Write_In_Out(7, QDate(2023, 12, 29), 1, 1);
        Days.Write_In_Out(7, QDate(2023, 12, 31), 2, 0);
        Days.Write_In_Out(7, QDate(2024, 1, 1), 4, 3);
        // Two records, at 08:30 and 09:00, give the day in 5 + 3 = 8 and out 2 + 1 = 3; the third
        // value belongs to channel 3.
        Days.Write_Day(7, QDate(2024, 2, 28), "Telvo",
                       {Record_Line(8, 30, {5, 2, 1000}), Record_Line(9, 0, {3, 1, 1000})});
        Days.Write_In_Out(7, QDate(2024, 2, 29), 10, 4);
        // A file without records counts like a missing day: zero counts and one day without data.
        Days.Write_Day(7, QDate(2024, 3, 1), "Telvo", {}); // a file without records
        Days.Write_In_Out(7, QDate(2024, 3, 2), 20, 20);
        Days.Write_In_Out(7, QDate(2024, 3, 3), 40, 0);
        Days.Write_In_Out(7, QDate(2024, 3, 4), 80, 1);
        // A folder where the day file should be: a day that cannot be read.
        QVERIFY(QDir(Days.Dir()).mkdir(QStringLiteral("DF240306.007")));
    }

    // Lines of a day or more, cut to the range: a day without a file, without
    // records or that cannot be read is a day without data.
    void steps_data() {
        QTest::addColumn<Series_Request>("request");
        QTest::addColumn<bool>("sunday_first");
        QTest::addColumn<QStringList>("lines");

        // After the zone each line holds start, an exclusive end, the week number of the start
        // day, in, out, the days covered and the days without data; 28-02 has in 8 and out 3.
        QTest::newRow("days over a leap day")
            << Request("28-02-2024", "01-03-2024", Series_Step::Day) << false
            << QStringList{"Shop,7,0,2024-02-28T00:00,2024-02-29T00:00,9,8,3,1,0",
                           "Shop,7,0,2024-02-29T00:00,2024-03-01T00:00,9,10,4,1,0",
                           "Shop,7,0,2024-03-01T00:00,2024-03-02T00:00,9,0,0,1,1"};
        // 05-03 has no file and 06-03 is a folder, so both lines show zero counts and one day
        // without data.
        QTest::newRow("days with a missing and an unreadable file")
            << Request("04-03-2024", "06-03-2024", Series_Step::Day) << false
            << QStringList{"Shop,7,0,2024-03-04T00:00,2024-03-05T00:00,10,80,1,1,0",
                           "Shop,7,0,2024-03-05T00:00,2024-03-06T00:00,10,0,0,1,1",
                           "Shop,7,0,2024-03-06T00:00,2024-03-07T00:00,10,0,0,1,1"};
        // Lines are cut to the range: the first Monday week starts at From, 29-12-2023, and the
        // last ends the day after To. 29-12 and 31-12 give in 1 + 2 = 3, and 30-12 has no file.
        QTest::newRow("Monday weeks over a year end")
            << Request("29-12-2023", "03-01-2024", Series_Step::Week) << false
            << QStringList{"Shop,7,0,2023-12-29T00:00,2024-01-01T00:00,52,3,1,3,1",
                           "Shop,7,0,2024-01-01T00:00,2024-01-04T00:00,1,4,3,3,2"};
        // Sunday weeks split at Sunday 31-12-2023, which already falls in week 1, so 31-12 and
        // 01-01 give in 2 + 4 = 6 over four days.
        QTest::newRow("Sunday weeks over a year end")
            << Request("29-12-2023", "03-01-2024", Series_Step::Week) << true
            << QStringList{"Shop,7,0,2023-12-29T00:00,2023-12-31T00:00,52,1,1,2,1",
                           "Shop,7,0,2023-12-31T00:00,2024-01-04T00:00,1,6,3,4,2"};
        // First week: in 8 + 10 + 20 + 40 = 78 and out 3 + 4 + 20 + 0 = 27, with 26-02, 27-02 and
        // the empty 01-03 as 3 days without data. The second week has data only on 04-03, so 6 of
        // its 7 days lack it, the unreadable 06-03 among them.
        QTest::newRow("whole Monday weeks")
            << Request("26-02-2024", "10-03-2024", Series_Step::Week) << false
            << QStringList{"Shop,7,0,2024-02-26T00:00,2024-03-04T00:00,9,78,27,7,3",
                           "Shop,7,0,2024-03-04T00:00,2024-03-11T00:00,10,80,1,7,6"};
        // Sunday 25-02 to Saturday 02-03 gives in 8 + 10 + 20 = 38; 03-03 opens the next week,
        // giving 40 + 80 = 120.
        QTest::newRow("whole Sunday weeks")
            << Request("25-02-2024", "09-03-2024", Series_Step::Week) << true
            << QStringList{"Shop,7,0,2024-02-25T00:00,2024-03-03T00:00,9,38,27,7,4",
                           "Shop,7,0,2024-03-03T00:00,2024-03-10T00:00,10,120,1,7,5"};
        // Month lines start at From and at each first of the month, and the last ends the day
        // after To. 15-12 to 31-12 is 17 days with data on two; February 2024 has 29 days and in 8
        // + 10 = 18.
        QTest::newRow("months over a year end and a leap February")
            << Request("15-12-2023", "02-03-2024", Series_Step::Month) << false
            << QStringList{"Shop,7,0,2023-12-15T00:00,2024-01-01T00:00,50,3,1,17,15",
                           "Shop,7,0,2024-01-01T00:00,2024-02-01T00:00,1,4,3,31,30",
                           "Shop,7,0,2024-02-01T00:00,2024-03-01T00:00,5,18,7,29,27",
                           "Shop,7,0,2024-03-01T00:00,2024-03-03T00:00,9,20,20,2,1"};
        // A range inside one month gives a single line of one day.
        QTest::newRow("one day, one line")
            << Request("04-03-2024", "04-03-2024", Series_Step::Month) << false
            << QStringList{"Shop,7,0,2024-03-04T00:00,2024-03-05T00:00,10,80,1,1,0"};
        // Zone 1 counts in from channel 3, so 04-03 shows in 1000 and out 0.
        QTest::newRow("zone 1: its channel in, the partner out")
            << Request("04-03-2024", "05-03-2024", Series_Step::Day, 1) << false
            << QStringList{"Shop,7,1,2024-03-04T00:00,2024-03-05T00:00,10,1000,0,1,0",
                           "Shop,7,1,2024-03-05T00:00,2024-03-06T00:00,10,0,0,1,1"};
    }

    void steps() {
        QFETCH(Series_Request, request);
        QFETCH(bool, sunday_first);
        QFETCH(QStringList, lines);
        Model model = Shop_Model(sunday_first);
        QCOMPARE(Data_Lines(Series_Bytes(model, request, Series_Format::Csv)), lines);
    }

    // Half hours and hours: the day's 48 or 24 lines, the last ending at the next midnight.
    void within_a_day_data() {
        QTest::addColumn<Series_Step>("step");
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("index"); // 1..count
        QTest::addColumn<QString>("line");

        QTest::newRow("half hour before a record at 08:30")
            << Series_Step::Half_Hour << "28-02-2024" << 48 << 17
            << "Shop,7,0,2024-02-28T08:00,2024-02-28T08:30,9,5,2,1,0";
        QTest::newRow("half hour before a record at 09:00")
            << Series_Step::Half_Hour << "28-02-2024" << 48 << 18
            << "Shop,7,0,2024-02-28T08:30,2024-02-28T09:00,9,3,1,1,0";
        // The last line ends at midnight of the next day.
        QTest::newRow("last half hour") << Series_Step::Half_Hour << "28-02-2024" << 48 << 48
                                        << "Shop,7,0,2024-02-28T23:30,2024-02-29T00:00,9,0,0,1,0";
        // Lines shorter than a day still report one day covered, and the last field is 1 on a day
        // without records.
        QTest::newRow("half hour of a day without records")
            << Series_Step::Half_Hour << "01-03-2024" << 48 << 1
            << "Shop,7,0,2024-03-01T00:00,2024-03-01T00:30,9,0,0,1,1";
        // Hour 9, 08:00 to 09:00, holds both records: in 5 + 3 and out 2 + 1.
        QTest::newRow("hour of both records") << Series_Step::Hour << "28-02-2024" << 24 << 9
                                              << "Shop,7,0,2024-02-28T08:00,2024-02-28T09:00,9,8,3,1,0";
        QTest::newRow("last hour") << Series_Step::Hour << "28-02-2024" << 24 << 24
                                   << "Shop,7,0,2024-02-28T23:00,2024-02-29T00:00,9,0,0,1,0";
    }

    void within_a_day() {
        QFETCH(Series_Step, step);
        QFETCH(QString, from);
        QFETCH(int, count);
        QFETCH(int, index);
        QFETCH(QString, line);
        Model model = Shop_Model(false);
        // Request takes C strings, so the date text is kept as Latin-1 bytes for the call.
        const QByteArray date = from.toLatin1();
        const QStringList lines = Data_Lines(
            Series_Bytes(model, Request(date.constData(), date.constData(), step), Series_Format::Csv));
        QCOMPARE(lines.size(), count);
        QCOMPARE(lines[index - 1], line);
    }

    // The JSON form holds the CSV's fields with their types; names with
    // quotes, commas, backslashes and control characters survive both forms.
    void json_form() {
        Model model = Shop_Model(false);
        // The name holds a non-ASCII letter, quotes, a comma, a backslash and a tab.
        const QString odd_name = QStringLiteral("Caf\u00e9 \"East\", \\ door\t2");
        // Slot 2 becomes number 12 on the same folder; its expected lines hold zero counts and
        // every day without data.
        Set_Device(model, 2, 12, odd_name, Days.Dir());
        Series_Request request = Request("28-02-2024", "05-03-2024", Series_Step::Week);
        request.Devices += odd_name;

        const QStringList lines = Data_Lines(Series_Bytes(model, request, Series_Format::Csv));
        // Two Monday-week lines per device: 28-02 to 03-03 and 04-03 to 05-03.
        QCOMPARE(lines.size(), 4);
        // CSV quotes the name and doubles its inner quotes; the backslash and tab pass through
        // unchanged.
        QCOMPARE(lines[2], QStringLiteral("\"Caf\u00e9 \"\"East\"\", \\ door\t2\",12,0,"
                                          "2024-02-28T00:00,2024-03-04T00:00,9,0,0,5,5"));

        const QByteArray json = Series_Bytes(model, request, Series_Format::Json);
        QVERIFY(json.endsWith("\n]\n"));
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(json, &error);
        QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
        const QJsonArray objects = document.array();
        QCOMPARE(objects.size(), lines.size());
        const QStringList fields = QString::fromLatin1(Series_Csv_Header()).split(u',');
        for (qsizetype i = 0; i < objects.size(); ++i) {
            const QJsonObject object = objects[i].toObject();
            QCOMPARE(object.keys().size(), fields.size());
            // The device names hold commas only on the odd device's lines.
            const QStringList values = i < 2 ? lines[i].split(u',') : QStringList{};
            for (qsizetype f = 0; f < fields.size(); ++f) {
                const QJsonValue value = object.value(fields[f]);
                // Only device, start and end are strings; every other field must be a JSON number.
                const bool text = f == 0 || fields[f] == u"start" || fields[f] == u"end";
                QVERIFY2(text ? value.isString() : value.isDouble(), qPrintable(fields[f]));
                if (!values.isEmpty())
                    QCOMPARE(text ? value.toString() : QString::number(value.toInteger()), values[f]);
            }
        }
        // The odd name comes back unchanged from JSON.
        QCOMPARE(objects[2].toObject().value("device").toString(), odd_name);
        // end is exclusive, so To 05-03 ends at 06-03.
        QCOMPARE(objects[3].toObject().value("end").toString(), QStringLiteral("2024-03-06T00:00"));

        Series_Request nothing = request;
        nothing.Devices.clear();
        // No devices gives an empty array rather than an empty output.
        QCOMPARE(Series_Bytes(model, nothing, Series_Format::Json), QByteArray("[]\n"));
    }

    // A year of half hours of five devices goes out in pieces: no single
    // write holds more than a piece of the 87,600 lines.
    void long_series_streams() {
        // An empty folder means every line has zero counts and no day has data.
        QTemporaryDir empty;
        Model model;
        Series_Request request;
        // Every slot is filled; the expected line count below holds only with five slots.
        for (int slot = 1; slot <= Device_Slots; ++slot) {
            Set_Device(model, slot, static_cast<std::uint16_t>(slot), QStringLiteral("Device %1").arg(slot),
                       empty.path());
            request.Devices += model.ID_Names[slot];
        }
        request.From = QDate(2025, 1, 1);
        request.To = QDate(2025, 12, 31);
        request.Step = Series_Step::Half_Hour;
        Recording_Device device;
        // Unbuffered, so each write from Write_Series reaches writeData as it is and Largest_Write
        // measures it.
        QVERIFY(device.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        QString error;
        QVERIFY(Write_Series(device, model, request, Series_Format::Csv, &error));
        // The header plus 5 devices × 365 days × 48 half hours gives 87,601 lines.
        QCOMPARE(device.Bytes.count('\n'), 1 + 5 * 365 * 48);
        // The last line is device 5's last half hour of 2025, ending at midnight of 01-01-2026,
        // with 1 in its week field.
        QVERIFY(device.Bytes.endsWith("Device 5,5,0,2025-12-31T23:30,2026-01-01T00:00,1,0,0,1,1\n"));
        // About 87,600 lines of over 50 bytes make several megabytes, so a cap of 80 KiB per write
        // shows the output goes out in pieces.
        QVERIFY2(device.Largest_Write < 80 * 1024, qPrintable(QString::number(device.Largest_Write)));
        QVERIFY(device.Writes > 50);
    }

    // The CSV read back by a real CSV parser: each month's in is the month
    // view's total of that device and month, also for a device name with a comma.
    void month_sums_match_the_month_view() {
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty())
            QSKIP("python3 is not installed");
        QTemporaryDir dir;
        const QString settings = dir.filePath(QStringLiteral("settings.ini"));
        // The settings name three devices, Shop, 'Mall, North' and 'Gate|East', as the
        // unknown-device message below lists.
        QVERIFY(Write_Export_Settings(settings, QStringLiteral("ENGLISH"), false));
        const QString csv = dir.filePath(QStringLiteral("months.csv"));
        // With no --device, every device of the settings is written, for the months December 2023
        // to March 2024.
        const Export_Outcome outcome =
            Run_Export_Command({"series", "--settings", settings, "--from", "01-12-2023", "--to",
                                "31-03-2024", "--step", "month", "-o", csv},
                               QDate(2024, 6, 1));
        QCOMPARE(outcome.Message, QString());
        QCOMPARE(outcome.Exit_Status, Export_Succeeded);

        QProcess reader;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Python's output encoding is forced to UTF-8 so the names come back byte for byte.
        environment.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
        reader.setProcessEnvironment(environment);
        reader.start(python,
                     {"-c",
                      "import csv, sys\n"
                      "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                      "    for row in csv.DictReader(f):\n"
                      "        print(row['device'], row['start'], row['in'], row['days'], sep='\\t')\n",
                      csv});
        QVERIFY(reader.waitForFinished());
        // Any Python error, a missing column among them, fails here.
        QCOMPARE(reader.readAllStandardError(), QByteArray());
        const QStringList rows =
            QString::fromUtf8(reader.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);

        Model model;
        // The model is loaded from the same settings file the command used.
        Set_Device_Keys(model);
        Load_Settings(model, Settings_Store(settings));
        const QStringList devices = {QStringLiteral("Shop"), QStringLiteral("Mall, North"),
                                     QStringLiteral("Gate|East")};
        const QList<QDate> months = {QDate(2023, 12, 1), QDate(2024, 1, 1), QDate(2024, 2, 1),
                                     QDate(2024, 3, 1)};
        QCOMPARE(rows.size(), devices.size() * months.size());
        int counted = 0;
        for (qsizetype d = 0; d < devices.size(); ++d) {
            Row_Selections selections;
            for (int r = 1; r <= months.size(); ++r) {
                // Row r of the month view asks for this device's Totals in for month r.
                selections[r] =
                    Row_Selection{QStringLiteral("month"), devices[d], 0, QStringLiteral("Totals in")};
                model.Month_Results[r].Month = static_cast<std::uint16_t>(months[r - 1].month());
                model.Month_Results[r].Year = static_cast<std::uint16_t>(months[r - 1].year());
            }
            // Collect_Month fills Month_Results[r].Total for each of the four rows.
            Collect_Month(model, selections, QDate::currentDate());
            for (int r = 1; r <= months.size(); ++r) {
                const QString expected =
                    QStringList{devices[d], months[r - 1].toString(Qt::ISODate) + "T00:00",
                                QString::number(model.Month_Results[r].Total),
                                QString::number(months[r - 1].daysInMonth())}
                        .join(u'\t');
                // Series lines come device by device, with months in order within each device.
                QCOMPARE(rows[d * months.size() + r - 1], expected);
                counted += model.Month_Results[r].Total != 0 ? 1 : 0;
            }
        }
        QVERIFY(counted >= 3); // the fixture counts something in several months
    }

    // Bad arguments are one line and exit 2, and write nothing.
    void bad_arguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");

        // A valid range for the cases that test a later option.
        const QStringList range = {"--from", "01-03-2024", "--to", "05-03-2024"};
        QTest::newRow("from after to") << QStringList{"--from", "15-03-2024", "--to", "14-03-2024"}
                                       << "--from 15-03-2024 is after --to 14-03-2024";
        QTest::newRow("zone 6") << range + QStringList{"--zone", "6"} << "--zone '6' is not 0..5";
        QTest::newRow("zone -1") << range + QStringList{"--zone=-1"} << "--zone '-1' is not 0..5";
        QTest::newRow("unknown device")
            << range + QStringList{"--device", "Shop", "--device", "Nobody"}
            << "--device 'Nobody' is no device of the settings ('Shop', 'Mall, North' or 'Gate|East')";
        QTest::newRow("unknown step") << range + QStringList{"--step", "quarter"}
                                      << "--step 'quarter' is not halfhour, hour, day, week or month";
        QTest::newRow("unknown format")
            << range + QStringList{"--format", "xml"} << "--format 'xml' is not csv or json";
        QTest::newRow("no --to") << QStringList{"--from", "01-03-2024"}
                                 << "missing --to DD-MM-YYYY (series needs --from and --to)";
        // 31-02 fits the pattern but is no real date.
        QTest::newRow("no date") << QStringList{"--from", "31-02-2024", "--to", "05-03-2024"}
                                 << "--from '31-02-2024' is not a date DD-MM-YYYY (years 1900..9998)";
        QTest::newRow("a view's option")
            << range + QStringList{"--row", "01-03-2024|Shop|0"} << "--row does not apply to series";
        QTest::newRow("a second command")
            << range + QStringList{"week"} << "unexpected argument 'week' (series takes options only)";
        // --device= gives an empty device name.
        QTest::newRow("empty device") << range + QStringList{"--device="} << "--device needs a device name";
    }

    void bad_arguments() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString settings = dir.filePath(QStringLiteral("settings.ini"));
        QVERIFY(Write_Export_Settings(settings, QStringLiteral("ENGLISH"), false));
        const QString out = dir.filePath(QStringLiteral("series.csv"));
        const Export_Outcome outcome = Run_Export_Command(
            QStringList{"series", "--settings", settings, "-o", out} + arguments, QDate(2024, 6, 1));
        QCOMPARE(outcome.Message, "telvo-export: " + message);
        QCOMPARE(outcome.Exit_Status, Export_Bad_Arguments);
        // No output file is created when the arguments fail.
        QVERIFY(!QFileInfo::exists(out));
    }

    void arguments_of_the_other_commands_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        // Without -o the series action refuses to run; - selects standard output.
        QTest::newRow("no -o") << QStringList{"series", "--from", "01-03-2024", "--to", "05-03-2024"}
                               << "missing -o FILE (- for standard output)";
        QTest::newRow("a series option on a view")
            << QStringList{"week", "--row", "01-03-2024|Shop|0", "--zone", "1", "-o", "-"}
            << "--zone does not apply to the week view";
        QTest::newRow("a chart of another type")
            << QStringList{"week", "--row", "01-03-2024|Shop|0", "--chart", "week.gif"}
            << "--chart 'week.gif' does not end in .png, .svg or .bmp";
        // empty.ini names no device.
        QTest::newRow("no device in the settings")
            << QStringList{"series",     "--settings", Dir.filePath("empty.ini"),
                           "--from",     "01-03-2024", "--to",
                           "05-03-2024", "-o",         "-"}
            << "the settings name no device";
        const QString settings = Dir.filePath("empty.ini");
        // -o may not name the same file as --settings, so the settings file cannot be overwritten
        // by the output.
        QTest::newRow("health over the settings")
            << QStringList{"health", "--device", "Shop", "--from", "01-03-2024", "--to", "05-03-2024"} +
                   QStringList{"--settings", settings, "-o", settings}
            << "-o '" + settings + "' names the same file as --settings";
    }

    void arguments_of_the_other_commands() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Export_Outcome outcome = Run_Export_Command(arguments, QDate(2024, 6, 1));
        QCOMPARE(outcome.Message, "telvo-export: " + message);
        QCOMPARE(outcome.Exit_Status, Export_Bad_Arguments);
    }
};

QTEST_GUILESS_MAIN(Test_Series)
#include "test_series.moc"
