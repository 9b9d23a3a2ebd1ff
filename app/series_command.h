#pragma once

#include "export_arguments.h"
#include "export_outcome.h"

namespace telvo {

// telvo-export series: the series of the devices named, or of every named
// device of the settings, written through the series writer of the main
// window. A device the settings do not name is a bad argument.
Export_Outcome Run_Series(const Series_Export_Request &request);

} // namespace telvo
