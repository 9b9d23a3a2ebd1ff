#pragma once

#include "data/device_health.h"

#include <QByteArray>
#include <QString>

namespace telvo {

// The days of a device's health as CSV (UTF-8, LF line ends): the header
// date,status,in,out,qf,outside_hours_in, then one line per day with its ISO
// date. A device whose data directory cannot be used has one line with an
// empty date, the status no_directory and empty counts.
QByteArray Device_Health_Csv(const Device_Health &health);

// Writes the CSV through the one writer ("-" is standard output): the window
// and telvo-export both save it so. On failure the reason is returned and a
// previous file stays as it was.
bool Export_Device_Health(const QString &path, const Device_Health &health, QString *error = nullptr);

} // namespace telvo
