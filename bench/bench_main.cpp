// telvo-bench: times the views that read many day files against the bare cost
// of reading the same files' bytes, on a generated data set of one device with
// 64 channels and 96 records a day over 27 months; and the scan of a folder of
// 100,000 day files against listing its names and reading the files it reads;
// and a year of half hours of five devices written as a series.

#include "bench_timing.h"
#include "cold_cache.h"
#include "scan_folder.h"
#include "series_set.h"

#include "data/calendar.h"
#include "data/day_file.h"
#include "data/day_file_parser.h"
#include "data/day_range_reader.h"
#include "data/device_scan.h"
#include "data/month_view.h"
#include "data/quarter_view.h"
#include "data/statistics_view.h"
#include "output/series_export.h"
#include "tools/demo_data.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace telvo;

namespace {

// The one benchmark device sits at index 1 of the model's ID tables under this number and name.
// Set_Device, Files_Between and the zone rows all rely on index 1 and this number.
constexpr std::uint16_t Bench_ID = 1;
const QString Bench_Name = QStringLiteral("Bench");

// Fixed dates, so every run reads the same files: the statistics of 2025 and
// 2026 read every day from 30-12-2024 to 03-01-2027.
const QDate Today(2026, 12, 31);
// First_Day and Last_Day bound the written data set. Last_Day reaches 03-01-2027, so the
// statistics' last week, which runs past the end of 2026, still has its files.
const QDate First_Day(2024, 10, 1);
const QDate Last_Day(2027, 1, 3);

// The scanned folder: 100 devices of 1000 days each.
constexpr int Scan_Devices = 100;
// Scan_Devices times Scan_Days gives the 100,000 day files of the scanned folder.
constexpr int Scan_Days = 1000;

struct Bench_Set {
    Model Model_;
    Row_Selections Rows;
};

// Sets up device slot 1 as the bench device that reads data_dir. Every other channel, 1, 3, 5 and
// so on up to Channel_Count, is counted into zone 0.
void Set_Device(Model &model, const QString &data_dir) {
    Set_Device_Keys(model);
    // Monday as day one fixes the week boundaries that the statistics dates depend on: 30-12-2024
    // is a Monday and 03-01-2027 a Sunday.
    model.Monday_Is_Day_One = true;
    model.ID_Numbers[1] = Bench_ID;
    model.ID_Names[1] = Bench_Name;
    model.ID_Records[1].Data_Dir = data_dir;
    for (int channel = 1; channel <= Channel_Count; channel += 2)
        model.ID_Records[1].Zones[0].Channels[channel] = true;
}

// The loop walks every entry of Row_Selections, so each row, whatever index the views use, shows
// zone 0 of the bench device.
Row_Selections Total_Zone_Rows() {
    Row_Selections rows;
    for (Row_Selection &row : rows) {
        row.Device_Text = Bench_Name;
        row.Zone_Index = 0;
        row.Zone_Text = QStringLiteral("Totals in");
    }
    return rows;
}

// Gives one path per day from first to last inclusive, built by Day_File_Name for device slot 1. A
// first after last gives an empty list. The files need not exist: Read_Bytes skips the ones it
// cannot open.
QStringList Files_Between(const Model &model, QDate first, QDate last) {
    QStringList paths;
    for (QDate date = first; date <= last; date = date.addDays(1))
        paths += Day_File_Name(Bench_ID, model.ID_Records[1], date);
    return paths;
}

// For last year and this year (2025 and 2026 with Today in 2026), lists the days from the first
// day of the week holding 1 January to the last day of the week holding 31 December. The two lists
// are appended in that order.
QStringList Statistics_Files(const Model &model) {
    QStringList paths;
    for (const int year : {Today.year() - 1, Today.year()})
        paths +=
            Files_Between(model, First_Week_Day_At(model, year, 1, 1), Last_Week_Day_At(model, year, 12, 31));
    return paths;
}

// Five quarter rows: the periods 1..4 of 2025 and period 1 of 2026.
QStringList Set_Quarter_Rows(Model &model) {
    QStringList paths;
    for (int row = 1; row <= Rows_Per_View; ++row) {
        // Row 1 is period 1 of 2025 and row 4 period 4; row 5 is period 1 of 2026.
        const int year = row <= 4 ? 2025 : 2026;
        const int period = row <= 4 ? row : 1;
        model.Quarter_Results[row].Year = static_cast<std::uint16_t>(year);
        model.Quarter_Results[row].Period = static_cast<std::uint8_t>(period);
        // The paths of all rows are appended in row order, and they serve as the floor and
        // cold-run file list of the quarter view.
        paths +=
            Files_Between(model, Period_First_Day(model, year, period), Period_Last_Day(model, year, period));
    }
    return paths;
}

// Five month rows: August to December 2026.
QStringList Set_Month_Rows(Model &model, Row_Selections &rows) {
    QStringList paths;
    for (int row = 1; row <= Rows_Per_View; ++row) {
        // Row r is month 7 + r of 2026, so row 1 is August and row 5 December. This stays a valid
        // month only while Rows_Per_View is at most 5.
        const QDate first(2026, 7 + row, 1);
        model.Month_Results[row].Year = static_cast<std::uint16_t>(first.year());
        model.Month_Results[row].Month = static_cast<std::uint16_t>(first.month());
        // Unlike the quarter rows, the month rows also carry a period text; row 1 reads Month 8,
        // 2026.
        rows[row].Period_Text = QStringLiteral("Month %1, %2").arg(first.month()).arg(first.year());
        // The last day is the first plus daysInMonth minus one: 1 August plus 30 days is 31
        // August.
        paths += Files_Between(model, first, first.addDays(first.daysInMonth() - 1));
    }
    return paths;
}

// Counts what is written to it and keeps nothing: the series without a file.
class Counting_Device : public QIODevice {
public:
    // Both counters only grow; the series timing resets them by hand before every run.
    std::int64_t Bytes = 0;
    std::int64_t Lines = 0;

protected:
    // Any read is refused with -1, since the device only counts what is written to it.
    qint64 readData(char *, qint64) override { return -1; }
    // Claims every byte, so the writer never sees a short write; each newline in the chunk adds
    // one line.
    qint64 writeData(const char *data, qint64 size) override {
        Bytes += size;
        Lines += std::count(data, data + size, '\n');
        return size;
    }
};

// Writes one row of the warm table. It holds the name in 24 left-aligned columns, then the files,
// the megabytes, the best floor and view, and their ratio. Then come the median view and its ratio
// to the median floor, and both best processor times. For example, a best view of 30 ms against a
// 12 ms floor shows 2.5.
void Report(QTextStream &out, const char *name, qsizetype files, double megabytes, Timing floor,
            Timing view) {
    out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10\n")
               .arg(QLatin1String(name), -24)
               .arg(files, 6)
               .arg(megabytes, 5, 'f', 1)
               .arg(floor.Best, 10, 'f', 2)
               .arg(view.Best, 10, 'f', 2)
               .arg(view.Best / floor.Best, 7, 'f', 1)
               .arg(view.Median, 10, 'f', 2)
               .arg(view.Median / floor.Median, 7, 'f', 1)
               .arg(floor.Cpu_Best, 9, 'f', 2)
               .arg(view.Cpu_Best, 9, 'f', 2);
}

// A view to time cold: its name, the files it reads and the view itself.
struct View_Task {
    const char *Name;
    QStringList Paths;
    // Called once per cold run, after the cache has been emptied.
    std::function<void()> Run;
};

// Each view with the page cache emptied before every run, against two
// floors: reading its files' bytes, and the same after announcing them all
// to the kernel (what the views do first).
void Time_Cold(QTextStream &out, const View_Task (&tasks)[3], int runs) {
    // Without the right to empty the cache, only the cold table is left out and main goes on.
    if (!Can_Drop_Caches()) {
        out << "\nCold runs skipped: the page cache cannot be emptied (writing /proc/sys/vm/drop_caches "
               "needs root outside a container)\n";
        return;
    }
    // Set here so the cold runs use two readers whatever the warm runs left set.
    Set_Day_Readers(2);
    out << "\nCold (page cache emptied before each run, 2 readers), best and median of " << runs << " runs\n"
        << QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
               .arg(QStringLiteral("task"), -24)
               .arg(QStringLiteral("files"), 6)
               .arg(QStringLiteral("read"), 10)
               .arg(QStringLiteral("announced"), 10)
               .arg(QStringLiteral("view best"), 10)
               .arg(QStringLiteral("x announced"), 11)
               .arg(QStringLiteral("view med."), 10);
    bool met = true;
    for (const View_Task &task : tasks) {
        // Each floor and the view get their own cold series, so every single run starts from an
        // emptied cache.
        const Timing read = Measure_Cold([&] { Read_Bytes(task.Paths); }, runs);
        const Timing announced = Measure_Cold(
            [&] {
                Announce_Day_Files(task.Paths);
                Read_Bytes(task.Paths);
            },
            runs);
        const Timing view = Measure_Cold(task.Run, runs);
        // The target is met only if every task passes: a best view of 40 ms against an announced
        // 30 ms passes (limit 45 ms), and one miss makes the whole line missed.
        met = met && view.Best <= 1.5 * announced.Best;
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
                   .arg(QLatin1String(task.Name), -24)
                   .arg(task.Paths.size(), 6)
                   .arg(read.Best, 10, 'f', 2)
                   .arg(announced.Best, 10, 'f', 2)
                   .arg(view.Best, 10, 'f', 2)
                   .arg(view.Best / announced.Best, 11, 'f', 1)
                   .arg(view.Median, 10, 'f', 2);
    }
    out << "Target (best cold time of each view within 1.5x its announced floor): "
        << (met ? "met" : "missed") << '\n';
}

} // namespace

// Checks the options, writes the data set into a temporary folder, then times the warm views, the
// cold views, the folder scan and the series, and prints the totals and targets. Bad options end
// with 2, failed writes with 1.
int main(int argc, char *argv[]) {
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Times the day-file views of Telvo View."));
    parser.addHelpOption();
    const QCommandLineOption runs_option(QStringLiteral("runs"),
                                         QStringLiteral("Timed runs per task (default 15)."),
                                         QStringLiteral("N"), QStringLiteral("15"));
    parser.addOption(runs_option);
    const QCommandLineOption parser_option(
        QStringLiteral("parser"),
        QStringLiteral("Parser of record values: %1 (default: the first vector parser).")
            .arg(Day_File_Parsers().join(QStringLiteral(", "))),
        QStringLiteral("NAME"));
    parser.addOption(parser_option);
    const QCommandLineOption interval_option(
        QStringLiteral("interval"),
        QStringLiteral("Minutes between the records of the views' day files (default 15; 1 for one-minute "
                       "files, 1,440 records a day)."),
        QStringLiteral("MINUTES"), QStringLiteral("15"));
    parser.addOption(interval_option);
    // process answers --help and rejects unknown options itself, ending the program.
    parser.process(application);
    // The parser is chosen before any data is read, so every timed read uses it.
    if (parser.isSet(parser_option) && !Use_Day_File_Parser(parser.value(parser_option))) {
        std::fprintf(stderr, "telvo-bench: --parser: not one of %s\n",
                     qPrintable(Day_File_Parsers().join(QStringLiteral(", "))));
        return 2;
    }
    bool runs_ok = false;
    const int runs = parser.value(runs_option).toInt(&runs_ok);
    if (!runs_ok || runs < 1) {
        std::fprintf(stderr, "telvo-bench: --runs: not a positive number\n");
        return 2;
    }
    bool interval_ok = false;
    const int interval = parser.value(interval_option).toInt(&interval_ok);
    // The records must split the hour evenly: 15 gives four records an hour, while 7 is refused
    // because 60 % 7 is 4.
    if (!interval_ok || interval < 1 || interval > 60 || 60 % interval != 0) {
        std::fprintf(stderr, "telvo-bench: --interval: not a divisor of 60\n");
        return 2;
    }

    QTextStream out(stdout);
    // The temporary folder and everything written into it are removed when dir goes out of scope
    // at the end of main.
    QTemporaryDir dir;
    QString error;
    const QString data_dir = dir.filePath(QStringLiteral("data"));
    // A negative count means failure, including when the temporary folder could not be made.
    const int files =
        dir.isValid() ? Write_Benchmark_Data_Set(data_dir, Bench_ID, First_Day, Last_Day, 1, &error, interval)
                      : -1;
    if (files < 0) {
        std::fprintf(stderr, "telvo-bench: cannot write the data set: %s\n", qPrintable(error));
        return 1;
    }

    Model model;
    Set_Device(model, data_dir);
    Row_Selections rows = Total_Zone_Rows();
    const QStringList statistics_files = Statistics_Files(model);
    const QStringList quarter_files = Set_Quarter_Rows(model);
    const QStringList month_files = Set_Month_Rows(model, rows);
    // Reads every file of the data set once for the size in the header, which also leaves the
    // files in the page cache before the warm runs.
    const double all_megabytes =
        static_cast<double>(Read_Bytes(Files_Between(model, First_Day, Last_Day))) / 1e6;

    // 24 * 60 / interval is the records a day: 96 at 15 minutes, 1,440 at one minute.
    out << "Data set: " << files << " day files of one device (64 channels, " << 24 * 60 / interval
        << " records a day), " << First_Day.toString(QStringLiteral("dd-MM-yyyy")) << " .. "
        << Last_Day.toString(QStringLiteral("dd-MM-yyyy")) << ", " << QString::number(all_megabytes, 'f', 1)
        << " MB; parser " << Day_File_Parser() << "; times in ms, best and median of " << runs
        << " warm runs\n\n";
    out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10\n")
               .arg(QStringLiteral("task"), -24)
               .arg(QStringLiteral("files"), 6)
               .arg(QStringLiteral("MB"), 5)
               .arg(QStringLiteral("floor best"), 10)
               .arg(QStringLiteral("view best"), 10)
               .arg(QStringLiteral("x floor"), 7)
               .arg(QStringLiteral("view med."), 10)
               .arg(QStringLiteral("x floor"), 7)
               .arg(QStringLiteral("cpu floor"), 9)
               .arg(QStringLiteral("cpu view"), 9);

    // Each floor run stores its byte count here. The megabytes must be taken right after their
    // floor_of call, before the next floor overwrites it.
    std::int64_t bytes = 0;
    const auto floor_of = [&](const QStringList &paths) {
        return Measure([&] { bytes = Read_Bytes(paths); }, runs);
    };

    const Timing statistics_floor = floor_of(statistics_files);
    const double statistics_megabytes = static_cast<double>(bytes) / 1e6;
    // Parses the statistics files one by one without any view, against the same floor, to show the
    // share of the parsing alone.
    const Timing read_only = Measure(
        [&] {
            for (const QString &path : statistics_files)
                Read_Day_File(model, path);
        },
        runs);
    Report(out, "Read_Day_File only", statistics_files.size(), statistics_megabytes, statistics_floor,
           read_only);
    // Each view with one reading thread and with two; the two-thread figure
    // counts for the targets. The processor time is that of this thread only.
    const auto view_of = [&](const QString &name, qsizetype files, double megabytes, Timing floor,
                             const std::function<void()> &task) {
        // Only the timing of the last pass, with two readers, is returned.
        Timing timing;
        for (const int readers : {1, 2}) {
            Set_Day_Readers(readers);
            timing = Measure(task, runs);
            Report(out,
                   qPrintable(name +
                              (readers == 1 ? QStringLiteral(", 1 reader") : QStringLiteral(", 2 readers"))),
                   files, megabytes, floor, timing);
        }
        return timing;
    };
    // completeness is made fresh for each run and dropped. The weekly figures summed at the end
    // are read from the model after these runs.
    const std::function<void()> collect_statistics = [&] {
        View_Completeness completeness;
        Collect_Statistics(model, 1, Today, completeness);
    };
    const std::function<void()> collect_quarter = [&] { Collect_Quarter(model, rows, Today); };
    const std::function<void()> collect_month = [&] { Collect_Month(model, rows, Today); };
    // statistics keeps the two-reader timing that the statistics target below is judged on.
    const Timing statistics = view_of(QStringLiteral("statistics"), statistics_files.size(),
                                      statistics_megabytes, statistics_floor, collect_statistics);

    const Timing quarter_floor = floor_of(quarter_files);
    const double quarter_megabytes = static_cast<double>(bytes) / 1e6;
    view_of(QStringLiteral("quarter view"), quarter_files.size(), quarter_megabytes, quarter_floor,
            collect_quarter);

    const Timing month_floor = floor_of(month_files);
    const double month_megabytes = static_cast<double>(bytes) / 1e6;
    view_of(QStringLiteral("month view"), month_files.size(), month_megabytes, month_floor, collect_month);

    // The cold table reuses the file lists and view functions of the warm runs.
    const View_Task view_tasks[] = {
        {"statistics (2025-2026)", statistics_files, collect_statistics},
        {"quarter view, 5 rows", quarter_files, collect_quarter},
        {"month view, 5 rows", month_files, collect_month},
    };
    Time_Cold(out, view_tasks, runs);

    Scan_Folder scan_folder;
    const QString scan_dir = dir.filePath(QStringLiteral("scan"));
    // scan_folder receives the file count and the paths the scan is meant to read, which both the
    // floor and the summary use.
    if (!Write_Scan_Folder(scan_dir, Scan_Devices, Scan_Days, Last_Day, scan_folder, &error)) {
        std::fprintf(stderr, "telvo-bench: cannot write the scanned folder: %s\n", qPrintable(error));
        return 1;
    }
    std::int64_t names = 0;
    // The scan's floor is listing the folder's names plus reading only the files the scan reads,
    // not all of them.
    const Timing scan_floor = Measure(
        [&] {
            names = List_Names(scan_dir);
            bytes = Read_Bytes(scan_folder.Read_Paths);
        },
        runs);
    Folder_Scan scan;
    // scan keeps the last run's result for the summary.
    const Timing scan_time = Measure([&] { scan = Scan_Data_Folder(scan_dir); }, runs);
    Report(out, "scan of a folder", scan_folder.Files, static_cast<double>(bytes) / 1e6, scan_floor,
           scan_time);

    // A separate model, filled by Write_Series_Set with the devices of the series request.
    Model series_model;
    Series_Set series_set;
    if (!Write_Series_Set(dir.filePath(QStringLiteral("series")), series_model, series_set, &error)) {
        std::fprintf(stderr, "telvo-bench: cannot write the series data: %s\n", qPrintable(error));
        return 1;
    }
    const Timing series_floor = floor_of(series_set.Read_Paths);
    const double series_megabytes = static_cast<double>(bytes) / 1e6;
    // Writing into Counting_Device times the series without any file output. Closing, resetting
    // and reopening make each run count only its own output, so the summary shows a single series.
    Counting_Device counted;
    const Timing series = Measure(
        [&] {
            counted.close();
            counted.Bytes = 0;
            counted.Lines = 0;
            counted.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
            Write_Series(counted, series_model, series_set.Request, Series_Format::Csv);
        },
        runs);
    Report(out, "series, 5 devices", series_set.Read_Paths.size(), series_megabytes, series_floor, series);
    const QString series_file = dir.filePath(QStringLiteral("series.csv"));
    // The same series into a real file, whose best time is held to the one-second target.
    const Timing series_written = Measure(
        [&] { Export_Series(series_file, series_model, series_set.Request, Series_Format::Csv); }, runs);
    Report(out, "same, into a file", series_set.Read_Paths.size(), series_megabytes, series_floor,
           series_written);

    std::int64_t statistics_total = 0;
    // Sums weeks 1 to 53 of this year and last year, as the statistics runs left them in the
    // model.
    for (int w = 1; w <= 53; ++w)
        statistics_total += model.Statistics_Weeks.This_Year[w] + model.Statistics_Weeks.Last_Year[w];
    // Both limits must hold. A 20 ms floor with a 45 ms view passes (limit 50 ms). A 50 ms floor
    // with a 110 ms view fails on the 100 ms cap despite its 125 ms ratio limit.
    const bool met = statistics.Best <= 2.5 * statistics_floor.Best && statistics.Best < 100.0;
    // When the scan finds no device, value(0) gives a default-constructed device, so the line
    // still prints.
    out << "\nStatistics visitors counted: " << statistics_total
        << "; quarter row 1 total: " << model.Quarter_Results[1].Total
        << "; month row 1 total: " << model.Month_Results[1].Total << '\n'
        << "Scanned folder: " << names - 2 << " names, " << scan.Devices.size() << " devices found, "
        << scan.Devices.value(0).Files << " files and " << scan.Devices.value(0).Channels_In.size()
        << " counting incoming channels of device 1, of which " << scan_folder.Read_Paths.size()
        << " files read\n"
        << "Series: " << counted.Lines - 1 << " lines of half hours, "
        << QString::number(static_cast<double>(counted.Bytes) / 1e6, 'f', 1) << " MB\n"
        << "Target (best statistics time within 2.5x the best floor and under 100 ms): "
        << (met ? "met" : "missed") << '\n'
        << "Target (the series into a file in under a second): "
        << (series_written.Best < 1000.0 ? "met" : "missed") << '\n';
    return 0;
}
