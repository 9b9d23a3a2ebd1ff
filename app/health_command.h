#pragma once

#include "export_arguments.h"
#include "export_outcome.h"

namespace telvo {

// telvo-export health: the device's days as CSV, written through the one
// writer. A device the settings do not name is a bad argument; a device whose
// data directory cannot be used gets the one line that says so, and the
// reason on stderr (the CSV is still written, so the exit status is 0).
Export_Outcome Run_Health(const Health_Request &request);

} // namespace telvo
