#pragma once

#include "chart.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

namespace telvo {

// The picture files a chart is saved as.
enum class Chart_File_Format { Bmp, Png, Svg };

// The format a file name's extension names (".bmp", ".png", ".svg", in any
// case); none for another extension.
std::optional<Chart_File_Format> Chart_Format_Of_Path(const QString &path);

// The chart drawn on white into a bitmap of the given size.
QImage Chart_Image(const Chart &chart, QSize size);

// The chart as the bytes of a picture file of the given size: a Windows
// bitmap or a PNG of Chart_Image, or an SVG drawn by the same renderer,
// whose texts stay text. Empty, with the reason, when it cannot be made.
QByteArray Chart_File_Bytes(const Chart &chart, QSize size, Chart_File_Format format,
                            QString *error = nullptr);

// Writes the chart as a picture file. The file is replaced only once the
// whole picture is written; on failure the reason is returned and a previous
// file stays as it was.
bool Save_Chart_File(const Chart &chart, QSize size, const QString &path, Chart_File_Format format,
                     QString *error = nullptr);

} // namespace telvo
