#pragma once

#include "data/device_scan.h"

#include <QByteArray>

namespace telvo {

// The devices of a folder scan as CSV (UTF-8, LF line ends): the header
// device,first_day,last_day,files,missing_days,channels_in, then one line per
// device with ISO dates and its counting incoming channels joined by ";".
QByteArray Folder_Scan_Csv(const Folder_Scan &scan);

} // namespace telvo
