#pragma once

#include "export_outcome.h"

#include <QString>

namespace telvo {

// telvo-export scan DIR: the devices of the folder as CSV for standard output;
// a bad argument when the folder cannot be listed.
Export_Outcome Run_Scan(const QString &folder);

} // namespace telvo
