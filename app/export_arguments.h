#pragma once

#include "data/series.h"
#include "output/series_text.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace telvo {

// One --row of telvo-export, checked for the view it belongs to.
struct Export_Row {
    bool Has_Period = false;
    QDate Date;     // day, week and week QF rows: the picked day
    int Number = 0; // month rows: month 1..12; quarter rows: period 1..4
    int Year = 0;   // month and quarter rows
    QString Device;
    int Zone = -1; // 0..5, -1 = no zone chosen
};

struct Export_Request {
    int View_Kind = 0;
    QString Settings_Path; // empty: the default settings location
    QDate Today;
    QList<Export_Row> Rows;
    int Location = 1;
    QString Output;              // the EXP file ("-": standard output); empty: none
    QString Pdf_Output;          // the view's report as a PDF file ("-": standard output); empty: none
    QString Bmp_Output;          // the view's chart as a bitmap ("-": standard output); empty: none
    QString Chart_Output;        // the view's chart in the format of its extension; empty: none
    QString Completeness_Output; // the days without data of the rows as CSV; empty: none
    QString Comment;             // printed under the report's comments heading
};

// telvo-export series: the series of the devices named (none: every named
// device of the settings) into a file.
struct Series_Export_Request {
    QString Settings_Path; // empty: the default settings location
    Series_Request Series;
    Series_Format Format = Series_Format::Csv;
    QString Output; // "-": standard output
};

// telvo-export health: the data health of one device, day by day.
struct Health_Request {
    QString Settings_Path; // empty: the default settings location
    QDate Today;
    QString Device;
    QDate From;
    QDate To;
    QString Output; // the CSV file ("-": standard output)
};

// What a command line of telvo-export asks for.
enum class Export_Action { Export_View, Export_Series, Device_Health, Scan_Folder, Show_Help, Show_Version };

struct Export_Command {
    Export_Action Action = Export_Action::Export_View;
    Export_Request Request;       // Export_View: the checked request
    Series_Export_Request Series; // Export_Series: the checked request
    Health_Request Health;        // Device_Health: the checked request
    QString Folder;               // Scan_Folder: the folder to scan
};

// Reads the arguments of telvo-export (without the program name); an option's
// value follows it as the next argument or after "=". On a bad argument
// returns nothing and a one-line message naming it. Touches no files.
std::optional<Export_Command> Parse_Export_Arguments(const QStringList &arguments, QDate system_today,
                                                     QString *error);

} // namespace telvo
