#pragma once

#include <QString>

namespace telvo {

// The text of telvo-export --help: usage, views, options, rows, the series,
// the scan, files, exit status and examples, in the layout help2man makes a manual page of.
QString Export_Help_Text();

} // namespace telvo
