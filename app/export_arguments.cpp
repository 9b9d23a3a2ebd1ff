/*
 * Turns the arguments of telvo-export into one checked command, or into nothing plus a one-line
 * message. Parse_Export_Arguments registers every Export_Option on a QCommandLineParser and parses
 * the arguments. It then dispatches on the first positional argument: scan, series and health are
 * command words, and anything else is taken as a view name. Each branch checks its arguments in a
 * fixed order and stops at the first problem, writing *error and returning nullopt, so the order
 * of the checks decides which message a user sees. Shared helpers check that options apply to the
 * command, that options are not repeated, that dates, month or period numbers and one-digit values
 * are in range, and that no two named files resolve to one path.
 */
#include "export_arguments.h"

#include "export_options.h"

#include "charts/chart_image.h"
#include "data/calendar.h"
#include "data/model.h"
#include "output/view_description.h"
#include "settings/settings_store.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#include <tuple>
#include <utility>

namespace telvo {

namespace {

// Years of four digits, also for a late December day whose week belongs to the next year.
constexpr int First_Year = 1900;
// Year_Allowed treats both bounds as inclusive, and Years() puts the same two numbers into every
// date message.
constexpr int Last_Year = 9998;

// Compared with the first positional argument in Parse_Export_Arguments; series and health also
// pass their word into messages as the command's name.
const QString Scan_Command = QStringLiteral("scan");
const QString Series_Command = QStringLiteral("series");
const QString Health_Command = QStringLiteral("health");

// Exact, case-sensitive match on the name. A null result lets View_Arguments report an unknown
// view together with the list of names.
const View_Description *View_Named(const QString &name) {
    for (const View_Description *view : View_Descriptions()) {
        if (view->Name == name)
            return view;
    }
    return nullptr;
}

// 1900 and 9998 pass, while 1899 and 9999 fail. An invalid QDate reports year 0, so it fails here
// too.
bool Year_Allowed(int year) {
    return year >= First_Year && year <= Last_Year;
}

// "DD-MM-YYYY" (one-digit day and month allowed); an invalid date otherwise.
QDate Date_Argument(const QString &text) {
    // Only the year is checked here. Text that Date_Of_Text cannot read gives an invalid date,
    // whose year 0 fails the test, so the result is invalid either way.
    const QDate date = Date_Of_Text(text);
    return Year_Allowed(date.year()) ? date : QDate();
}

// "N-YYYY" with N in 1..highest; false when the text is not of that form.
bool Number_Year_Argument(const QString &text, int highest, int &number, int &year) {
    // The outputs are written before the range test. For example, "13-2024" with highest 12 sets
    // number 13 and year 2024 but returns false, and Row_Argument then drops the whole row.
    const std::optional<Number_And_Year> parts = Number_Year_Of_Text(text);
    if (!parts)
        return false;
    number = parts->Number;
    year = parts->Year;
    return number >= 1 && number <= highest && Year_Allowed(year);
}

// A text of one digit from lowest to highest; none for any other text.
std::optional<int> Digit_Argument(const QString &text, int lowest, int highest) {
    // Only a single character can pass, so "05" or "10" are refused even when their value is in
    // range.
    if (text.size() != 1)
        return std::nullopt;
    // Any character that is not a digit lands outside the range: 'a' gives 97 - 48 = 49, and
    // characters below '0' give negative values.
    const int digit = text[0].unicode() - u'0';
    if (digit < lowest || digit > highest)
        return std::nullopt;
    return digit;
}

// The quotes make an empty or space-bearing value visible in a message.
QString Quoted(const QString &text) {
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

QString Years() {
    return QStringLiteral("years %1..%2").arg(First_Year).arg(Last_Year);
}

// PERIOD up to the first "|", ZONE after the last, DEVICE between.
// PERIOD is read as the picker of the view's page takes it.
std::optional<Export_Row> Row_Argument(const QString &text, Row_Page page, QString *error) {
    // Example: for "3-2024|dev|2", first is 6 and last is 10. That gives period "3-2024", device
    // mid(7, 3) = "dev" and zone "2". Because only the outer bars split the text, a device name
    // may itself contain '|'.
    const qsizetype first = text.indexOf(QLatin1Char('|'));
    const qsizetype last = text.lastIndexOf(QLatin1Char('|'));
    // Zero bars, or a single one (first == last), cannot give three parts.
    if (first < 0 || first == last) {
        *error = QStringLiteral("--row %1 is not PERIOD|DEVICE|ZONE").arg(Quoted(text));
        return std::nullopt;
    }
    const QString period = text.left(first);
    const QString zone = text.mid(last + 1);
    Export_Row row;
    row.Device = text.mid(first + 1, last - first - 1);

    // An empty zone leaves Zone at -1, which means no zone chosen. Otherwise the zone must be one
    // digit from 0 to Zones_Per_Device - 1.
    if (!zone.isEmpty()) {
        const std::optional<int> index = Digit_Argument(zone, 0, Zones_Per_Device - 1);
        if (!index) {
            *error = QStringLiteral("--row %1: zone %2 is not 0..5").arg(Quoted(text), Quoted(zone));
            return std::nullopt;
        }
        row.Zone = *index;
    }

    // With an empty period, Has_Period stays false. Pick_Periods then leaves the row on today's
    // date and does not store a period for it.
    if (period.isEmpty())
        return row;
    row.Has_Period = true;
    // The page of the view decides the grammar. Month and quarter rows take N-YYYY with N up to 12
    // or 4, and day and week rows take a full date.
    switch (page) {
    case Row_Page::Month:
        if (!Number_Year_Argument(period, 12, row.Number, row.Year)) {
            *error = QStringLiteral("--row %1: month %2 is not M-YYYY (month 1..12, %3)")
                         .arg(Quoted(text), Quoted(period), Years());
            return std::nullopt;
        }
        break;
    case Row_Page::Quarter:
        if (!Number_Year_Argument(period, 4, row.Number, row.Year)) {
            *error = QStringLiteral("--row %1: period %2 is not P-YYYY (period 1..4, %3)")
                         .arg(Quoted(text), Quoted(period), Years());
            return std::nullopt;
        }
        break;
    // A week row is also given as a day. Store_Period derives the week text from that day through
    // Make_Week_Date_Text.
    case Row_Page::Day:
    case Row_Page::Week:
        row.Date = Date_Argument(period);
        if (!row.Date.isValid()) {
            *error = QStringLiteral("--row %1: date %2 is not a date DD-MM-YYYY (%3)")
                         .arg(Quoted(text), Quoted(period), Years());
            return std::nullopt;
        }
        break;
    }
    return row;
}

// The file a name stands for, as far as the name tells; none for "-" and
// for no name.
QString File_Of(const QString &name) {
    // Both cases give an empty result, which Files_Differ skips. Several outputs set to "-" are
    // therefore caught separately in View_Arguments, not here.
    if (name.isEmpty() || name == QLatin1String("-"))
        return {};
    // absoluteFilePath resolves a relative name against the current directory, and cleanPath
    // removes "." and "..". So "out/../a.csv" and "a.csv" compare equal. Symbolic links are not
    // resolved.
    return QDir::cleanPath(QFileInfo(name).absoluteFilePath());
}

// False, with the message, when two of the (option, file name) pairs name
// one file: of two outputs only the one written last would be left, and an
// output over the settings would replace them. Names only: nothing is opened.
bool Files_Differ(const QList<std::pair<QString, QString>> &files, QString *error) {
    // Every pair is compared once. The message names the later option first, for example "--pdf
    // 'a.pdf' names the same file as -o".
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString file = File_Of(files[i].second);
        // An empty file (no name or "-") skips the inner loop entirely.
        for (qsizetype j = i + 1; !file.isEmpty() && j < files.size(); ++j) {
            if (File_Of(files[j].second) == file) {
                *error = QStringLiteral("%1 %2 names the same file as %3")
                             .arg(files[j].first, Quoted(files[j].second), files[i].first);
                return false;
            }
        }
    }
    return true;
}

// The settings file a command reads, named as for Files_Differ: --settings,
// or the default location.
std::pair<QString, QString> Settings_File(const QString &settings_path) {
    // The default location is included, so an output aimed at the default settings file is refused
    // even when --settings is not given.
    if (settings_path.isEmpty())
        return {QStringLiteral("the settings file"), Settings_Store::Default_Path()};
    return {QStringLiteral("--settings"), settings_path};
}

// The option name of an argument before "--": without its dashes and value.
QString Option_Name_Of(const QString &argument) {
    // "--pdf=a.pdf" gives "pdf" and "-o" gives "o". Single-dash words are long options here, so
    // both spellings reduce the same way.
    const qsizetype dashes = argument.startsWith(QLatin1String("--")) ? 2 : 1;
    return argument.mid(dashes).section(QLatin1Char('='), 0, 0);
}

// The option an argument names; none for other arguments.
const Export_Option *Option_Of(const QString &argument) {
    // A word without a leading dash is positional or a value, never an option.
    if (!argument.startsWith(QLatin1Char('-')))
        return nullptr;
    const QString name = Option_Name_Of(argument);
    for (const Export_Option &option : Export_Options()) {
        if (option.Names.contains(name))
            return &option;
    }
    return nullptr;
}

// The argument that names an option as it was written, or the option's
// usual spelling.
QString Written_Option(const QString &name, const QStringList &arguments) {
    // Everything after "--" is positional, so the search stops there.
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("--"))
            break;
        // The argument is returned as typed up to '=', so "-foo=1" is reported with the dashes the
        // user wrote.
        if (argument.startsWith(QLatin1Char('-')) && Option_Name_Of(argument) == name)
            return argument.section(QLatin1Char('='), 0, 0);
    }
    return Option_Spelling(name);
}

// The message of a command line the parser refused: an unknown option, an
// option without its value (only the last argument can lack one, as the
// next argument is always taken), or a value given to an option without one.
QString Parse_Error(const QCommandLineParser &parser, const QStringList &arguments) {
    // Order of the checks: unknown option, then a value missing on the last argument, then a value
    // given to a flag, and finally Qt's own error text.
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return QStringLiteral("unknown option %1").arg(Quoted(Written_Option(unknown.first(), arguments)));
    const QString &last = arguments.last();
    // A '=' in the last argument means a value was attached, so that argument cannot be the one
    // lacking a value.
    const Export_Option *lacking = last.contains(QLatin1Char('=')) ? nullptr : Option_Of(last);
    if (lacking && !lacking->Value_Name.isEmpty())
        return QStringLiteral("%1 needs a value").arg(last);
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("--"))
            break;
        // A flag can only receive a value through '='. For example, "--help=1" is reported as
        // "--help takes no value".
        const Export_Option *flag = argument.contains(QLatin1Char('=')) ? Option_Of(argument) : nullptr;
        if (flag && flag->Value_Name.isEmpty())
            return QStringLiteral("%1 takes no value").arg(argument.section(QLatin1Char('='), 0, 0));
    }
    return parser.errorText();
}

// The first option given more often than once, when it may be given once only.
QString Repeated_Option(const QCommandLineParser &parser) {
    // Options are visited in the order of Export_Options. The one reported is the first in that
    // list, which need not be the first on the command line.
    for (const Export_Option &option : Export_Options()) {
        if (!option.Repeatable && parser.values(option.Names.first()).size() > 1)
            return Option_Spelling(option.Names.first());
    }
    return {};
}

// False, with the message, when an option given does not apply to the
// command (uses: the Export_Use bits of the command; what: its name).
bool Options_Apply(const QCommandLineParser &parser, unsigned uses, const QString &what, QString *error) {
    for (const Export_Option &option : Export_Options()) {
        // Uses is a bit mask. An option that is set and shares no bit with the command's uses is
        // refused.
        if ((option.Uses & uses) == 0 && parser.isSet(option.Names.first())) {
            *error =
                QStringLiteral("%1 does not apply to %2").arg(Option_Spelling(option.Names.first()), what);
            return false;
        }
    }
    return true;
}

std::optional<Export_Command> Scan_Arguments(const QCommandLineParser &parser, QString *error) {
    const QStringList positional = parser.positionalArguments();
    if (!Options_Apply(parser, Use_None, Scan_Command, error))
        return std::nullopt;
    // positional[0] is the word "scan" itself, so the folder is positional[1].
    if (positional.size() < 2) {
        *error = QStringLiteral("missing DIR (telvo-export scan DIR)");
        return std::nullopt;
    }
    if (positional.size() > 2) {
        *error = QStringLiteral("unexpected argument %1 (scan takes one folder)").arg(Quoted(positional[2]));
        return std::nullopt;
    }
    Export_Command command;
    command.Action = Export_Action::Scan_Folder;
    command.Folder = positional[1];
    return command;
}

// The date --today gives, or the system's.
std::optional<QDate> Today_Argument(const QCommandLineParser &parser, QDate system_today, QString *error) {
    // Callers pass the system date in, so the result without --today is whatever date they supply.
    if (!parser.isSet(QStringLiteral("today")))
        return system_today;
    const QString text = parser.value(QStringLiteral("today"));
    const QDate today = Date_Argument(text);
    if (!today.isValid()) {
        *error = QStringLiteral("--today %1 is not a date DD-MM-YYYY (%2)").arg(Quoted(text), Years());
        return std::nullopt;
    }
    return today;
}

std::optional<Export_Request> View_Arguments(const QCommandLineParser &parser, QDate system_today,
                                             QString *error) {
    const QStringList positional = parser.positionalArguments();
    // A view command has no command word, so positional[0] is the view name itself.
    if (positional.isEmpty()) {
        *error = QStringLiteral("missing VIEW (%1)").arg(Export_View_Names());
        return std::nullopt;
    }
    if (positional.size() > 1) {
        *error = QStringLiteral("unexpected argument %1 (the view is %2)")
                     .arg(Quoted(positional[1]), Quoted(positional[0]));
        return std::nullopt;
    }
    // This runs before the view lookup, so a repeated option is reported even when the view name
    // is unknown.
    const QString repeated = Repeated_Option(parser);
    if (!repeated.isEmpty()) {
        *error = QStringLiteral("%1 is given more than once").arg(repeated);
        return std::nullopt;
    }

    Export_Request request;
    const View_Description *view = View_Named(positional[0]);
    if (!view) {
        *error = QStringLiteral("unknown view %1 (%2)").arg(Quoted(positional[0]), Export_View_Names());
        return std::nullopt;
    }
    request.View_Kind = view->Kind;
    // This check runs after the lookup so that the message can name the view.
    if (!Options_Apply(parser, Use_Views, QStringLiteral("the %1 view").arg(positional[0]), error))
        return std::nullopt;
    // QCommandLineParser::value returns an empty string for an option that is not set. An empty
    // field therefore means "not requested" in every check below.
    request.Output = parser.value(QStringLiteral("o"));
    request.Settings_Path = parser.value(QStringLiteral("settings"));
    request.Pdf_Output = parser.value(QStringLiteral("pdf"));
    request.Bmp_Output = parser.value(QStringLiteral("bmp"));
    request.Chart_Output = parser.value(QStringLiteral("chart"));
    request.Completeness_Output = parser.value(QStringLiteral("completeness"));
    request.Comment = parser.value(QStringLiteral("comment"));
    // isSet tells "--pdf=" (set, with an empty value) apart from an option not given, which value
    // alone cannot do.
    const auto given = [&](const char *name) { return parser.isSet(QLatin1String(name)); };

    if (given("pdf") && request.Pdf_Output.isEmpty()) {
        *error = QStringLiteral("--pdf needs a file name");
        return std::nullopt;
    }
    if (given("bmp") && request.Bmp_Output.isEmpty()) {
        *error = QStringLiteral("--bmp needs a file name");
        return std::nullopt;
    }
    if (given("completeness") && request.Completeness_Output.isEmpty()) {
        *error = QStringLiteral("--completeness needs a file name");
        return std::nullopt;
    }
    // This also refuses a given but empty --chart, since an empty path has no known extension.
    if (given("chart") && !Chart_Format_Of_Path(request.Chart_Output)) {
        *error =
            QStringLiteral("--chart %1 does not end in .png, .svg or .bmp").arg(Quoted(request.Chart_Output));
        return std::nullopt;
    }
    const QStringList outputs = {request.Output, request.Pdf_Output, request.Bmp_Output, request.Chart_Output,
                                 request.Completeness_Output};
    // When all five names are empty, the command would write nothing.
    if (outputs.count(QString()) == outputs.size()) {
        *error = QStringLiteral(
            "missing -o FILE (or --pdf FILE, --chart FILE, --bmp FILE or --completeness FILE)");
        return std::nullopt;
    }
    // "-" is standard output, which can carry one file only.
    if (outputs.count(QStringLiteral("-")) > 1) {
        *error = QStringLiteral("only one of -o, --pdf, --bmp and --completeness can be - (standard output)");
        return std::nullopt;
    }
    // --today is read only after the outputs are checked, so an output problem is reported first.
    const std::optional<QDate> today = Today_Argument(parser, system_today, error);
    if (!today)
        return std::nullopt;
    request.Today = *today;
    if (given("settings") && request.Settings_Path.isEmpty()) {
        *error = QStringLiteral("--settings needs a file name");
        return std::nullopt;
    }
    // The settings file comes first in the list. An output naming it is reported as "-o 'x' names
    // the same file as --settings", or "... as the settings file" when the default location
    // applies.
    if (!Files_Differ({Settings_File(request.Settings_Path),
                       {QStringLiteral("-o"), request.Output},
                       {QStringLiteral("--pdf"), request.Pdf_Output},
                       {QStringLiteral("--bmp"), request.Bmp_Output},
                       {QStringLiteral("--chart"), request.Chart_Output},
                       {QStringLiteral("--completeness"), request.Completeness_Output}},
                      error))
        return std::nullopt;

    if (given("location")) {
        const QString location = parser.value(QStringLiteral("location"));
        // --location is accepted only for the statistics view. It takes one digit from 1 to
        // Device_Slots; without it, Location keeps 1.
        if (view->Kind != Statistics_View_Kind) {
            *error = QStringLiteral("--location applies to the statistics view only");
            return std::nullopt;
        }
        const std::optional<int> slot = Digit_Argument(location, 1, Device_Slots);
        if (!slot) {
            *error = QStringLiteral("--location %1 is not 1..5").arg(Quoted(location));
            return std::nullopt;
        }
        request.Location = *slot;
    }
    // A view without Fill_Chart draws no chart. When both --bmp and --chart are given, the message
    // names --bmp.
    if (!view->Fill_Chart && (!request.Bmp_Output.isEmpty() || !request.Chart_Output.isEmpty())) {
        *error = QStringLiteral("%1 does not apply to the %2 view (it has no chart)")
                     .arg(request.Bmp_Output.isEmpty() ? QStringLiteral("--chart") : QStringLiteral("--bmp"),
                          view->Name);
        return std::nullopt;
    }
    if (given("comment")) {
        // A comment needs both a view whose report has a comment and a --pdf output, since only
        // the PDF report carries it.
        if (!view->Report_Has_Comment) {
            *error = QStringLiteral("--comment does not apply to the %1 view (its report has no comment)")
                         .arg(view->Name);
            return std::nullopt;
        }
        if (request.Pdf_Output.isEmpty()) {
            *error = QStringLiteral("--comment applies to the report of --pdf only");
            return std::nullopt;
        }
    }
    const QStringList row_texts = parser.values(QStringLiteral("row"));
    // A view without a page takes no rows, so *view->Page below is only reached when the view has
    // a page.
    if (!view->Page && !row_texts.isEmpty()) {
        *error = QStringLiteral("--row does not apply to the %1 view (use --location)").arg(view->Name);
        return std::nullopt;
    }
    if (row_texts.size() > Rows_Per_View) {
        *error = QStringLiteral("more than %1 --row options").arg(Rows_Per_View);
        return std::nullopt;
    }
    // Rows keep their command-line order: request row i becomes row i + 1 in Pick_Periods. The
    // first bad row stops the loop, and Row_Argument has already written *error.
    for (const QString &text : row_texts) {
        const std::optional<Export_Row> row = Row_Argument(text, *view->Page, error);
        if (!row)
            return std::nullopt;
        request.Rows.append(*row);
    }
    return request;
}

// A date option of series and health (what): given, and a date.
std::optional<QDate> Needed_Date(const QCommandLineParser &parser, const QString &name, const QString &what,
                                 QString *error) {
    // Both --from and --to are required. The message names the command through what, so series and
    // health share this helper.
    if (!parser.isSet(name)) {
        *error = QStringLiteral("missing --%1 DD-MM-YYYY (%2 needs --from and --to)").arg(name, what);
        return std::nullopt;
    }
    const QString text = parser.value(name);
    const QDate date = Date_Argument(text);
    if (!date.isValid()) {
        *error = QStringLiteral("--%1 %2 is not a date DD-MM-YYYY (%3)").arg(name, Quoted(text), Years());
        return std::nullopt;
    }
    return date;
}

// --from and --to of series and health (what), in order.
std::optional<std::pair<QDate, QDate>> Needed_Range(const QCommandLineParser &parser, const QString &what,
                                                    QString *error) {
    const std::optional<QDate> from = Needed_Date(parser, QStringLiteral("from"), what, error);
    if (!from)
        return std::nullopt;
    const std::optional<QDate> to = Needed_Date(parser, QStringLiteral("to"), what, error);
    if (!to)
        return std::nullopt;
    // Equal dates pass and give a range of one day.
    if (*from > *to) {
        *error = QStringLiteral("--from %1 is after --to %2").arg(Date_Text(*from), Date_Text(*to));
        return std::nullopt;
    }
    return std::pair{*from, *to};
}

// Carries the two file names that Options_Only_Command hands back to series and health.
struct Command_Files {
    QString Output;
    QString Settings_Path;
};

// What the commands of options only (series, health) check alike: no further
// argument, only their own options, none given twice unless it may be, a file
// for -o and a file name for --settings when it is given, and -o not the
// settings file.
std::optional<Command_Files> Options_Only_Command(const QCommandLineParser &parser, unsigned uses,
                                                  const QString &command, QString *error) {
    const QStringList positional = parser.positionalArguments();
    // positional[0] is the command word, so anything from index 1 on is extra.
    if (positional.size() > 1) {
        *error = QStringLiteral("unexpected argument %1 (%2 takes options only)")
                     .arg(Quoted(positional[1]), command);
        return std::nullopt;
    }
    if (!Options_Apply(parser, uses, command, error))
        return std::nullopt;
    const QString repeated = Repeated_Option(parser);
    if (!repeated.isEmpty()) {
        *error = QStringLiteral("%1 is given more than once").arg(repeated);
        return std::nullopt;
    }
    Command_Files files;
    files.Output = parser.value(QStringLiteral("o"));
    // -o is required for these commands; "-" selects standard output.
    if (files.Output.isEmpty()) {
        *error = QStringLiteral("missing -o FILE (- for standard output)");
        return std::nullopt;
    }
    files.Settings_Path = parser.value(QStringLiteral("settings"));
    if (parser.isSet(QStringLiteral("settings")) && files.Settings_Path.isEmpty()) {
        *error = QStringLiteral("--settings needs a file name");
        return std::nullopt;
    }
    // These commands have a single output, so only it and the settings file are compared.
    if (!Files_Differ({Settings_File(files.Settings_Path), {QStringLiteral("-o"), files.Output}}, error))
        return std::nullopt;
    return files;
}

std::optional<Series_Export_Request> Series_Arguments(const QCommandLineParser &parser, QString *error) {
    const std::optional<Command_Files> files =
        Options_Only_Command(parser, Use_Series, Series_Command, error);
    if (!files)
        return std::nullopt;
    Series_Export_Request request;
    request.Output = files->Output;
    request.Settings_Path = files->Settings_Path;
    const std::optional<std::pair<QDate, QDate>> range = Needed_Range(parser, Series_Command, error);
    if (!range)
        return std::nullopt;
    // std::tie writes the two dates of the pair into From and To.
    std::tie(request.Series.From, request.Series.To) = *range;

    if (parser.isSet(QStringLiteral("zone"))) {
        const QString zone = parser.value(QStringLiteral("zone"));
        // Uses the same one-digit range as a --row zone, 0 to Zones_Per_Device - 1.
        const std::optional<int> index = Digit_Argument(zone, 0, Zones_Per_Device - 1);
        if (!index) {
            *error = QStringLiteral("--zone %1 is not 0..5").arg(Quoted(zone));
            return std::nullopt;
        }
        request.Series.Zone = *index;
    }
    if (parser.isSet(QStringLiteral("step"))) {
        const QString step = parser.value(QStringLiteral("step"));
        // An unknown name is refused, and the message lists every accepted name joined with "or".
        const std::optional<Series_Step> known = Series_Step_Of_Name(step);
        if (!known) {
            *error =
                QStringLiteral("--step %1 is not %2").arg(Quoted(step), Joined_With_Or(Series_Step_Names()));
            return std::nullopt;
        }
        request.Series.Step = *known;
    }
    if (parser.isSet(QStringLiteral("format"))) {
        const QString format = parser.value(QStringLiteral("format"));
        const std::optional<Series_Format> known = Series_Format_Of_Name(format);
        if (!known) {
            *error = QStringLiteral("--format %1 is not %2")
                         .arg(Quoted(format), Joined_With_Or(Series_Format_Names()));
            return std::nullopt;
        }
        request.Format = *known;
    }
    // A device named twice is written once.
    for (const QString &device : parser.values(QStringLiteral("device"))) {
        // An empty name is refused. Devices keep the order of their first appearance.
        if (device.isEmpty()) {
            *error = QStringLiteral("--device needs a device name");
            return std::nullopt;
        }
        if (!request.Series.Devices.contains(device))
            request.Series.Devices += device;
    }
    return request;
}

std::optional<Health_Request> Health_Arguments(const QCommandLineParser &parser, QDate system_today,
                                               QString *error) {
    const std::optional<Command_Files> files =
        Options_Only_Command(parser, Use_Health, Health_Command, error);
    if (!files)
        return std::nullopt;
    // Series takes several devices; health one.
    if (parser.values(QStringLiteral("device")).size() > 1) {
        *error = QStringLiteral("--device is given more than once (health takes one device)");
        return std::nullopt;
    }
    Health_Request request;
    request.Output = files->Output;
    request.Settings_Path = files->Settings_Path;
    // The value is empty when --device is absent or given empty, and both cases are refused below.
    request.Device = parser.value(QStringLiteral("device"));
    if (request.Device.isEmpty()) {
        *error = QStringLiteral("missing --device NAME (health needs one device)");
        return std::nullopt;
    }
    // --today is read before the range, so a bad --today is reported ahead of a missing --from.
    const std::optional<QDate> today = Today_Argument(parser, system_today, error);
    if (!today)
        return std::nullopt;
    request.Today = *today;
    const std::optional<std::pair<QDate, QDate>> range = Needed_Range(parser, Health_Command, error);
    if (!range)
        return std::nullopt;
    std::tie(request.From, request.To) = *range;
    return request;
}

} // namespace

std::optional<Export_Command> Parse_Export_Arguments(const QStringList &arguments, QDate system_today,
                                                     QString *error) {
    QCommandLineParser parser;
    // "-o" is a name like "--pdf": a word after one dash is never a bundle of letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Every option is registered for every command. Which options a command accepts is checked
    // later through Options_Apply.
    for (const Export_Option &option : Export_Options())
        parser.addOption(QCommandLineOption(option.Names, option.Meaning, option.Value_Name));
    // QCommandLineParser::parse expects the program name first, so one is prepended. Parse_Error
    // receives the list without it.
    if (!parser.parse(QStringList{QStringLiteral("telvo-export")} + arguments)) {
        *error = Parse_Error(parser, arguments);
        return std::nullopt;
    }

    Export_Command command;
    // Help and version win over any other argument that parsed, and help is checked before
    // version.
    if (parser.isSet(QStringLiteral("help"))) {
        command.Action = Export_Action::Show_Help;
        return command;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        command.Action = Export_Action::Show_Version;
        return command;
    }
    // value(0) is empty when there is no positional argument. That case falls through to
    // View_Arguments, which reports a missing VIEW.
    if (parser.positionalArguments().value(0) == Scan_Command)
        return Scan_Arguments(parser, error);
    if (parser.positionalArguments().value(0) == Series_Command) {
        std::optional<Series_Export_Request> series = Series_Arguments(parser, error);
        if (!series)
            return std::nullopt;
        command.Action = Export_Action::Export_Series;
        command.Series = std::move(*series);
        return command;
    }
    if (parser.positionalArguments().value(0) == Health_Command) {
        std::optional<Health_Request> health = Health_Arguments(parser, system_today, error);
        if (!health)
            return std::nullopt;
        command.Action = Export_Action::Device_Health;
        command.Health = std::move(*health);
        return command;
    }
    // Any other first word is taken as a view name, and Action keeps its default Export_View.
    std::optional<Export_Request> request = View_Arguments(parser, system_today, error);
    if (!request)
        return std::nullopt;
    command.Request = std::move(*request);
    return command;
}

} // namespace telvo
