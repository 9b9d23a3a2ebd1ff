#pragma once

#include "series_text.h"

#include "data/series.h"

#include <QIODevice>
#include <QString>

namespace telvo {

// Writes the series in the format to the open device, in pieces as it is
// collected, so a long series is never held whole; false with the device's
// reason when a write fails.
bool Write_Series(QIODevice &device, Model &model, const Series_Request &request, Series_Format format,
                  QString *error = nullptr);

// Writes the series to the file through the one writer ("-" is standard
// output): the main window and telvo-export both write a series with it. On
// failure the reason is returned and a previous file stays as it was.
bool Export_Series(const QString &path, Model &model, const Series_Request &request, Series_Format format,
                   QString *error = nullptr);

} // namespace telvo
