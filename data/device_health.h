#pragma once

#include "data_directory.h"
#include "day_status.h"
#include "model.h"

#include <QDate>
#include <QList>
#include <QString>

#include <cstdint>

namespace telvo {

// One day of a device as its day file gave it. Days without a usable file
// read as all zero, as the views count them; the status tells them apart.
struct Health_Day {
    QDate Date;
    Day_Status Status = Day_Status::Missing;
    std::int32_t In = 0;               // the Total zone's incoming count
    std::int32_t Out = 0;              // the count of the outgoing channels paired with them
    std::uint8_t QF = 0;               // the quality factor as the week QF view gives it
    std::int32_t Outside_Hours_In = 0; // In outside From_Hour..To_Hour: counts while closed
};

// The days of one device from one date to another. A data directory that
// cannot be used is one problem, not a list of missing days: then there are
// no days.
struct Device_Health {
    QString Directory;
    Directory_Problem Problem = Directory_Problem::None;
    QList<Health_Day> Days;
};

// Reads the device's day files from..to (both included), each once. Open
// hours are the half hours from From_Hour:00 to To_Hour:00; with From_Hour at
// or after To_Hour there are none and every count is outside. A device name
// no slot carries counts nothing, as in the views.
Device_Health Collect_Device_Health(Model &model, const QString &device, QDate from, QDate to, QDate today);

} // namespace telvo
