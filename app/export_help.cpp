/*
 * Builds the text that telvo-export prints for --help. The fixed body holds usage, views, rows,
 * scan, completeness, series, health, exit status, options, files and examples, and four markers
 * in it are filled at the end. The views and options lists come from View_Descriptions and from
 * Export_Options, the same option table the parser reads, so a view or option added there shows up
 * here without editing the text. The scan's file count and the series CSV header come from their
 * constants. Each list entry goes through Listed, which lays out names and meanings in two
 * columns.
 */
#include "export_help.h"

#include "export_options.h"

#include "data/device_scan.h"
#include "output/series_text.h"
#include "output/view_description.h"

namespace telvo {

namespace {

// Where the meanings start, so that every line fits 79 columns.
constexpr int Meaning_Column = 28;

// Forms one help entry: the name indented by two spaces, then its meaning starting at
// Meaning_Column, ending in a newline. For example, "--row PERIOD|DEVICE|ZONE" is 24 characters
// and 26 once indented; 26 + 2 is not more than 28, so it is padded to 28 and its meaning follows
// after exactly two spaces. A 25-character name would indent to 27, and 27 + 2 > 28, so it would
// get a line of its own.
QString Listed(const QString &name, const QString &meaning) {
    // The two-space indent matches the hand-laid entries of the fixed text, such as "  PERIOD"
    // under Rows, so listed and written entries line up.
    const QString indented = QStringLiteral("  ") + name;
    // At least two spaces must part a name from its meaning. A name that would leave less gets its
    // own line, and its meaning goes on the next line after Meaning_Column spaces, so the meanings
    // still start in the same column.
    if (indented.size() + 2 > Meaning_Column)
        return indented + u'\n' + QString(Meaning_Column, u' ') + meaning + u'\n';
    // leftJustified pads with spaces up to the column and does not cut a longer string; the check
    // above has already sent every name that reaches the column to its own line.
    return indented.leftJustified(Meaning_Column) + meaning + u'\n';
}

// One entry per view description, in the order View_Descriptions gives them. This is the same
// order Export_View_Names joins the names in, so the help and the parser's messages list the views
// alike.
QString Views_List() {
    QString text;
    // Each view's Name is the word given on the command line, and its Summary becomes the meaning.
    for (const View_Description *view : View_Descriptions())
        text += Listed(view->Name, view->Summary);
    return text;
}

// One entry per option of the table, in table order. Help and version, whose Uses are Use_None,
// are listed too; Uses and Repeatable never change an entry. For example, the names {"h", "help"}
// without a value give "-h, --help", and "row" with the value name "PERIOD|DEVICE|ZONE" gives
// "--row PERIOD|DEVICE|ZONE".
QString Options_List() {
    QString text;
    for (const Export_Option &option : Export_Options()) {
        QStringList spellings;
        // Option_Spelling puts one dash before a one-letter name and two before a longer one, as
        // the parser expects them.
        for (const QString &name : option.Names)
            spellings += Option_Spelling(name);
        // Every spelling of one option goes on one line, parted by ", ", so the aliases share a
        // single meaning.
        QString name = spellings.join(QStringLiteral(", "));
        // An empty Value_Name marks an option without a value, so nothing is added after its
        // names.
        if (!option.Value_Name.isEmpty())
            name += u' ' + option.Value_Name;
        // The meaning is the option's one line of help; a name as long as the column pushes it to
        // the next line, as Listed does.
        text += Listed(name, option.Meaning);
    }
    return text;
}

} // namespace

// The first arg call fills %1 and %2 with the two lists in one pass. The two single-argument calls
// after it each replace the lowest marker still left: first %3 with Scan_Total_Files, then %4 with
// the series CSV header. So the order of the calls decides which value lands where. The header
// sits after a two-space indent under Series, in the place of its field list.
QString Export_Help_Text() {
    // help2man turns the headings it knows (Options, Files, Examples) into
    // sections of the manual page and the others into subsections of the one
    // before, so the views, rows, scan and exit status come before the options.
    return QStringLiteral("Usage: telvo-export VIEW [OPTION]... -o FILE\n"
                          "  or:  telvo-export VIEW [OPTION]... --pdf FILE\n"
                          "  or:  telvo-export series --from DATE --to DATE [OPTION]... -o FILE\n"
                          "  or:  telvo-export health --device NAME --from DATE --to DATE -o FILE\n"
                          "  or:  telvo-export scan DIR\n"
                          "Compute a view of the day files of people-counting devices as Telvo View\n"
                          "does, and write its table as an EXP file (the bytes of the main window's\n"
                          "export), its printed report as a PDF file or its chart as a picture; write\n"
                          "the counts of devices as a series for analysis tools; tell the state of a\n"
                          "device's day files day by day; or list the devices whose day files lie in\n"
                          "a folder.\n"
                          "\n"
                          "Views:\n"
                          "%1"
                          "\n"
                          "Rows:\n"
                          "  PERIOD      DD-MM-YYYY for day, week and weekqf, M-YYYY for month,\n"
                          "              P-YYYY (period 1..4) for quarter; empty for none\n"
                          "  DEVICE      a device name of the settings (it may hold \"|\")\n"
                          "  ZONE        0 (the Total zone) to 5; empty for none\n"
                          "Rows not given stay empty.\n"
                          "\n"
                          "Scan:\n"
                          "  scan DIR      print CSV (UTF-8, LF line ends) to standard output: a header\n"
                          "                line and one line per device number whose day files,\n"
                          "                DFyymmdd.nnn or dfyymmdd.nnn, lie in DIR, with the columns\n"
                          "  device        the number nnn\n"
                          "  first_day     the first day with a file (YYYY-MM-DD)\n"
                          "  last_day      the last day with a file (YYYY-MM-DD)\n"
                          "  files         the number of days with a file\n"
                          "  missing_days  the days between the first and last without a file\n"
                          "  channels_in   the odd (incoming) channels, joined by \";\", that counted\n"
                          "                anything in the device's newest %3 day files\n"
                          "\n"
                          "Completeness:\n"
                          "  --completeness FILE  write CSV (UTF-8, LF line ends) under the header line\n"
                          "                       row,device,date,status: one line per day of a row\n"
                          "                       that is not present (date YYYY-MM-DD; status empty,\n"
                          "                       missing, unreadable or future), rows and days in\n"
                          "                       order; the statistics' rows are 1 (this year) and 2\n"
                          "                       (last year). A row whose data directory cannot be\n"
                          "                       used has one line without a date and the status\n"
                          "                       no_directory, and the reason goes to standard error;\n"
                          "                       the exit status stays 0 and the EXP stays the same.\n"
                          "\n"
                          "Series:\n"
                          "  series  write one line per device and step, from the day of --from to the\n"
                          "          day of --to (DATE: DD-MM-YYYY), as CSV (UTF-8 without a byte-order\n"
                          "          mark, LF line ends, RFC 4180 quoting) under the header line\n"
                          "  %4\n"
                          "          or as JSON (--format json): an array of objects, one a line, with\n"
                          "          the same fields. The devices follow each other, each in time order;\n"
                          "          a week or month that the range cuts starts or ends with the range.\n"
                          "  device             the device name of the settings\n"
                          "  device_id          its number, as in the names of its day files\n"
                          "  zone               the zone, 0 (Total) to 5\n"
                          "  start              the step's first moment in local time, 2026-03-14T08:30\n"
                          "  end                the moment after the step (the next step's start)\n"
                          "  week               the week number of start, as the week settings count\n"
                          "  in                 the zone's incoming count, added up as the week and\n"
                          "                     month views add it\n"
                          "  out                the count of the outgoing channels paired with them\n"
                          "  days               the days the step covers (1 for halfhour and hour)\n"
                          "  days_without_data  the days of the step without a day file that holds\n"
                          "                     counts: missing, empty, unreadable or still to come\n"
                          "\n"
                          "Health:\n"
                          "  health  write CSV (UTF-8, LF line ends) with a header line and one line per\n"
                          "          day of the device from --from to --to (DATE: DD-MM-YYYY), columns\n"
                          "  date              the day (YYYY-MM-DD)\n"
                          "  status            present (a day file with records), empty (a day file\n"
                          "                    without records), missing (no day file), unreadable\n"
                          "                    (not a file that can be read) or future (after today,\n"
                          "                    no file yet)\n"
                          "  in                the Total zone's incoming count\n"
                          "  out               the count of the outgoing channels paired with them\n"
                          "  qf                the day's quality factor, as the week QF view shows it\n"
                          "  outside_hours_in  the incoming count before From_Hour:00 or after\n"
                          "                    To_Hour:00 of the settings (8 and 22 by default):\n"
                          "                    counts while the shop is closed hint at a sensor fault\n"
                          "  A device whose data directory cannot be used gets one line with an empty\n"
                          "  date and the status no_directory, and the reason on standard error.\n"
                          "\n"
                          "Exit status:\n"
                          "  0   success\n"
                          "  1   an output could not be written\n"
                          "  2   bad arguments (also a device the settings do not name, or one file\n"
                          "      named for two outputs or for an output and the settings), or the\n"
                          "      DIR of scan is not a readable folder\n"
                          "\n"
                          "Options:\n"
                          "%2"
                          "\n"
                          "An option's value may also follow it after \"=\", as in --row=ROW.\n"
                          "\n"
                          "Files:\n"
                          "The settings are read from $XDG_CONFIG_HOME/Telvo_View.ini, or from\n"
                          "~/.config/Telvo_View.ini when XDG_CONFIG_HOME is not set.\n"
                          "\n"
                          "Examples:\n"
                          "  telvo-export week --row \"04-03-2024|Main Entrance|0\" -o week.exp\n"
                          "  telvo-export series --from 01-01-2026 --to 31-12-2026 --step month \\\n"
                          "      -o months.csv\n"
                          "  telvo-export health --device \"Main Entrance\" --from 01-03-2024 \\\n"
                          "      --to 31-03-2024 -o health.csv\n"
                          "  telvo-export scan /srv/counting/data > devices.csv\n")
        .arg(Views_List(), Options_List())
        .arg(Scan_Total_Files)
        .arg(QString::fromLatin1(Series_Csv_Header()));
}

} // namespace telvo
