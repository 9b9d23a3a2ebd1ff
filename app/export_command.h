#pragma once

#include "export_arguments.h"
#include "export_outcome.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace telvo {

// telvo-export with its arguments (without the program name): the help, the
// version, the scan of a folder, or an export. An export starts like the
// program, forms the rows as the main window does after a pick, runs the view
// and writes its EXP file with the window's writer, its report as a PDF with
// the report forms of printing, and its chart as a bitmap. system_today is the
// date taken as today when --today is not given. Reports and bitmaps need a
// QGuiApplication.
Export_Outcome Run_Export_Command(const QStringList &arguments, QDate system_today);

// Runs a checked command line.
Export_Outcome Run_Export_Command(const Export_Command &command);

// Runs a checked export request.
Export_Outcome Run_Export(const Export_Request &request);

} // namespace telvo
