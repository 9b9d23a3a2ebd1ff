/*
 * Parses the command line and writes the demo data set and the benchmark day files.
 * Parse_Demo_Arguments checks the arguments in order and stops at the first problem with an Error
 * result; a Run result carries options whose start is valid and not after the end.
 * Write_Demo_Data_Set goes through every demo device and every day from start to end. For each day
 * it asks the traffic code whether the day is missing, and otherwise gets the day's counts,
 * formats them in the device's file format and writes one file. It writes the settings file last.
 * Write_Benchmark_Data_Set skips the traffic model and fills its files with random values instead.
 */
#include "demo_data.h"

#include "day_file_writer.h"
#include "demo_devices.h"
#include "demo_random.h"
#include "demo_settings.h"
#include "demo_traffic.h"

#include "data/calendar.h"

#include <QCommandLineParser>
#include <QDir>

namespace telvo {

namespace {

// No day goes missing this close to the end, so the rows the settings choose
// around the end date show whole weeks and months.
constexpr qint64 Complete_Recent_Days = 35;

// The options of an error result stay default; main reads only Message when the command is Error.
Demo_Arguments Failure(const QString &message) {
    return {Demo_Command::Error, {}, message};
}

// QDir::mkpath also succeeds when the directory and its parents already exist, so a second run
// into the same output does not fail here. error may be null, and then a failure shows only in the
// return value.
bool Make_Directory(const QString &path, QString *error) {
    if (QDir().mkpath(path))
        return true;
    if (error)
        *error = QStringLiteral("Cannot create the directory %1").arg(path);
    return false;
}

} // namespace

// today comes from the caller, so the result depends only on the arguments and that date.
Demo_Arguments Parse_Demo_Arguments(const QStringList &arguments, QDate today) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes the Telvo View demo data set: two years and more of day files for three "
                       "counting devices, and a settings file that shows them."));
    const QCommandLineOption help_option({QStringLiteral("h"), QStringLiteral("help")},
                                         QStringLiteral("Shows this help."));
    const QCommandLineOption out_option(QStringLiteral("out"),
                                        QStringLiteral("Output directory (default: demo)."),
                                        QStringLiteral("DIR"), QStringLiteral("demo"));
    const QCommandLineOption seed_option(QStringLiteral("seed"), QStringLiteral("Random seed (default: 1)."),
                                         QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption start_option(
        QStringLiteral("start"), QStringLiteral("First day (default: 1 January two years before the end)."),
        QStringLiteral("DD-MM-YYYY"));
    const QCommandLineOption end_option(QStringLiteral("end"), QStringLiteral("Last day (default: today)."),
                                        QStringLiteral("DD-MM-YYYY"));
    parser.addOptions({help_option, out_option, seed_option, start_option, end_option});

    // parse expects the program name as the first element, as QCoreApplication::arguments() gives
    // it; unknown options and options without their value fail here.
    if (!parser.parse(arguments))
        return Failure(parser.errorText());
    // Help is checked before any value, so --help together with a bad seed or date still prints
    // the help.
    if (parser.isSet(help_option))
        return {Demo_Command::Help, {}, parser.helpText()};
    if (!parser.positionalArguments().isEmpty())
        return Failure(QStringLiteral("Unexpected argument: %1").arg(parser.positionalArguments().first()));

    Demo_Options options;
    options.Out_Dir = parser.value(out_option);
    // The option has a default, so only an explicit empty value such as --out= gets here.
    if (options.Out_Dir.isEmpty())
        return Failure(QStringLiteral("--out: an output directory is needed"));

    bool seed_ok = false;
    // toULongLong reads base 10 and fails on text that is not a whole number or does not fit in 64
    // bits.
    options.Seed = parser.value(seed_option).toULongLong(&seed_ok);
    if (!seed_ok)
        return Failure(QStringLiteral("--seed: not a number: %1").arg(parser.value(seed_option)));

    // The end is checked first because the default start is derived from it. Example: end
    // 10-06-2025 without --start gives start 01-01-2023, so 2023 and 2024 are covered whole.
    options.End = parser.isSet(end_option) ? Date_Of_Text(parser.value(end_option)) : today;
    if (!options.End.isValid())
        return Failure(QStringLiteral("--end: not a date DD-MM-YYYY: %1").arg(parser.value(end_option)));
    options.Start = parser.isSet(start_option) ? Date_Of_Text(parser.value(start_option))
                                               : QDate(options.End.year() - 2, 1, 1);
    if (!options.Start.isValid())
        return Failure(QStringLiteral("--start: not a date DD-MM-YYYY: %1").arg(parser.value(start_option)));
    // A start equal to the end is accepted and gives one day per device.
    if (options.Start > options.End)
        return Failure(QStringLiteral("--start: %1 lies after the end %2")
                           .arg(Date_Text(options.Start), Date_Text(options.End)));
    return {Demo_Command::Run, options, {}};
}

QString Demo_Settings_File_Name() {
    return QStringLiteral("Telvo_View.ini");
}

bool Write_Demo_Data_Set(const Demo_Options &options, Demo_Summary &summary, QString *error) {
    const QDir out(options.Out_Dir);
    const QString data_root = out.absoluteFilePath(QStringLiteral("data"));
    // Reset before any work, so after a failure the summary holds the counts up to the failing
    // file.
    summary = {};
    for (const Demo_Device &device : Demo_Devices()) {
        const QString dir = QDir(data_root).absoluteFilePath(device.Folder);
        if (!Make_Directory(dir, error))
            return false;
        const Day_File_Format format{device.Channels(), device.Value_Width, device.Writes_Quality_Factor,
                                     device.Ends_With_Ctrl_Z};
        // The range is inclusive, so End itself gets a file.
        for (QDate date = options.Start; date <= options.End; date = date.addDays(1)) {
            // Only dates 35 or more days before the end can be skipped. Example: with end 30 June,
            // daysTo is 34 on 27 May, so 27 May to 30 June are always written and 26 May is the
            // last date that may be missing.
            if (date.daysTo(options.End) >= Complete_Recent_Days &&
                Is_Missing_Day(device, date, options.Seed)) {
                ++summary.Missing_Days;
                continue;
            }
            // A closed day still yields records and a file; only Is_Missing_Day leaves a day
            // without one.
            const Day_Counts counts = Simulate_Day(device, date, options.Seed);
            const QString path = QDir(dir).filePath(Day_File_Base_Name(device.ID_Number, date));
            // The first failed write ends the whole run, and the files written before it stay.
            if (!Write_Bytes(path, Format_Day_File(device.ID_Number, date, counts, format), error))
                return false;
            ++summary.Files;
        }
    }
    // The settings file goes into Out_Dir, and it gets the same absolute data root the device
    // directories were created under.
    summary.Settings_Path = out.absoluteFilePath(Demo_Settings_File_Name());
    return Write_Demo_Settings(summary.Settings_Path, data_root, options.End, error);
}

int Write_Benchmark_Data_Set(const QString &dir, std::uint16_t id_number, QDate first, QDate last,
                             std::uint64_t seed, QString *error, int interval_minutes) {
    if (!Make_Directory(dir, error))
        return -1;
    // Benchmark files use Channel_Count channels, plain values, no quality factor and no Ctrl-Z
    // ending.
    const Day_File_Format format{Channel_Count, 0, false, false};
    int files = 0;
    for (QDate date = first; date <= last; date = date.addDays(1)) {
        // A source per seed, id and day makes each file the same whatever date range is asked for.
        Demo_Random random =
            Demo_Random::For({seed, id_number, static_cast<std::uint64_t>(date.toJulianDay())});
        Day_Counts counts;
        counts.Interval_Minutes = interval_minutes;
        // 15 minutes gives 96 records a day, 30 gives 48.
        counts.Records.resize(static_cast<std::size_t>(24 * 60 / interval_minutes));
        for (auto &record : counts.Records) {
            for (std::uint32_t &value : record) {
                // Each value first picks one of three ranges with equal chance and then a number
                // inside it: 0..9, 10..99 or 100..999. One-, two- and three-digit values are
                // therefore equally common.
                static constexpr std::uint32_t Ranges[][2] = {{0, 10}, {10, 90}, {100, 900}};
                const auto &range = Ranges[random.Below(3)];
                value = range[0] + static_cast<std::uint32_t>(random.Below(static_cast<int>(range[1])));
            }
        }
        const QString path = QDir(dir).filePath(Day_File_Base_Name(id_number, date));
        if (!Write_Bytes(path, Format_Day_File(id_number, date, counts, format), error))
            return -1;
        ++files;
    }
    // The count of files written; on failure -1 is returned instead, and the files written so far
    // remain.
    return files;
}

} // namespace telvo
