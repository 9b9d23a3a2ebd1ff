/*
 * Turns a Chart into picture bytes or a saved file. BMP and PNG come from rendering into a QImage
 * and encoding it into a memory buffer. SVG comes from running the same Draw_Chart through a
 * QSvgGenerator. Every failure goes through Failed, which fills the optional reason and returns an
 * empty array, and that empty array is the failure signal Save_Chart_File checks before writing
 * anything.
 */
#include "chart_image.h"

#include "chart_painter.h"

#include "data/atomic_file.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QSvgGenerator>

namespace telvo {

namespace {

// The reason is written only when the caller passed somewhere to put it.
QByteArray Failed(QString *error, const QString &reason) {
    if (error)
        *error = reason;
    return {};
}

QByteArray Encoded_Image(const Chart &chart, QSize size, const char *format, QString *error) {
    const QImage image = Chart_Image(chart, size);
    // QImage is null when it cannot be allocated, for example for a size of zero width or height.
    if (image.isNull())
        return Failed(error, QStringLiteral("The picture is empty."));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer writes into bytes, so the encoded file ends up in the returned array.
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format))
        return Failed(error, QStringLiteral("The picture could not be converted to %1.").arg(format));
    return bytes;
}

QByteArray Svg_Bytes(const Chart &chart, QSize size, QString *error) {
    // No QImage is made here to catch an empty size, so it is checked directly.
    if (size.isEmpty())
        return Failed(error, QStringLiteral("The picture is empty."));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    // The view box equals the size, so one drawing unit is one pixel of the picture.
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(chart.Title.join(QLatin1Char(' ')).trimmed());
    // Pixels of the drawing are pixels of the picture, as in the bitmap.
    generator.setResolution(96);
    QPainter painter;
    // begin fails when the generator cannot open its output, and then no bytes are returned.
    if (!painter.begin(&generator))
        return Failed(error, QStringLiteral("The picture could not be converted to SVG."));
    const QRectF target(QPointF(0, 0), QSizeF(size));
    painter.fillRect(target, Qt::white);
    Draw_Chart(painter, target, chart);
    // end finishes the SVG document in the buffer, so it must come before bytes is returned.
    painter.end();
    return bytes;
}

} // namespace

std::optional<Chart_File_Format> Chart_Format_Of_Path(const QString &path) {
    // suffix takes the text after the last dot, so "a.v2.PNG" gives "png".
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == QLatin1String("bmp"))
        return Chart_File_Format::Bmp;
    if (extension == QLatin1String("png"))
        return Chart_File_Format::Png;
    if (extension == QLatin1String("svg"))
        return Chart_File_Format::Svg;
    return std::nullopt;
}

QImage Chart_Image(const Chart &chart, QSize size) {
    // RGB32 has no alpha channel, so the white fill is the background everywhere the chart does
    // not draw.
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.fill(Qt::white);
    QPainter painter(&image);
    Draw_Chart(painter, QRectF(QPointF(0, 0), QSizeF(size)), chart);
    return image;
}

QByteArray Chart_File_Bytes(const Chart &chart, QSize size, Chart_File_Format format, QString *error) {
    switch (format) {
    case Chart_File_Format::Bmp:
        return Encoded_Image(chart, size, "BMP", error);
    case Chart_File_Format::Png:
        return Encoded_Image(chart, size, "PNG", error);
    case Chart_File_Format::Svg:
        return Svg_Bytes(chart, size, error);
    }
    // Reached only for a value outside the enum, such as one produced by a cast.
    return Failed(error, QStringLiteral("Unknown picture format."));
}

bool Save_Chart_File(const Chart &chart, QSize size, const QString &path, Chart_File_Format format,
                     QString *error) {
    // Made first, so that a picture that cannot be converted never touches the file.
    const QByteArray bytes = Chart_File_Bytes(chart, size, format, error);
    // Empty bytes mean failure, and error has already been filled by Chart_File_Bytes.
    if (bytes.isEmpty())
        return false;
    return Write_File_Atomically(path, bytes, File_Access::Shared, error);
}

} // namespace telvo
