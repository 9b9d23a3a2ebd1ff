#pragma once

#include "data/model.h"
#include "data/series.h"

#include <QString>
#include <QStringList>

namespace telvo {

// Five devices with a year of day files each, in device slots 1..5 of the
// model, and the request of their series of 2026 in half hours: 87,600 lines.
struct Series_Set {
    Series_Request Request;
    QStringList Read_Paths; // the day files the series reads
};

// Writes the day files below dir (64 channels, 96 records a day) and sets up
// the model's device slots; false with the reason on failure.
bool Write_Series_Set(const QString &dir, Model &model, Series_Set &set, QString *error);

} // namespace telvo
