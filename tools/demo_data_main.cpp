/*
 * Runs the demo data tool. It parses the command line against today's date, prints the help or an
 * argument error, and otherwise writes the data set and reports what it wrote.
 */
#include "demo_data.h"

#include "data/calendar.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

// telvo-demo-data: writes the demo data set. Exit status 0 on success, 2 for
// bad arguments, 1 when a file cannot be written.
int main(int argc, char *argv[]) {
    // The application object must exist before QCoreApplication::arguments() is called below.
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    const telvo::Demo_Arguments arguments =
        telvo::Parse_Demo_Arguments(QCoreApplication::arguments(), QDate::currentDate());
    switch (arguments.Command) {
    case telvo::Demo_Command::Help:
        out << arguments.Message;
        return 0;
    case telvo::Demo_Command::Error:
        err << "telvo-demo-data: " << arguments.Message << '\n';
        return 2;
    case telvo::Demo_Command::Run:
        break;
    }

    telvo::Demo_Summary summary;
    QString error;
    if (!telvo::Write_Demo_Data_Set(arguments.Options, summary, &error)) {
        err << "telvo-demo-data: " << error << '\n';
        return 1;
    }
    // Missing_Days adds up the skipped days of all devices; the range printed is the one from the
    // parsed options.
    out << "Wrote " << summary.Files << " day files from " << telvo::Date_Text(arguments.Options.Start)
        << " to " << telvo::Date_Text(arguments.Options.End) << " (" << summary.Missing_Days
        << " days missing on purpose) below " << QDir(arguments.Options.Out_Dir).absoluteFilePath("data")
        << '\n'
        << "Settings: " << summary.Settings_Path << '\n';
    return 0;
}
