/*
 * Writes the program icon into an icon theme folder as one PNG for each requested size and one
 * SVG. Write_Icon_Files builds each path from the theme folder, a size folder such as 48x48 or
 * scalable, the apps folder and the name, and passes it to Write_Png or Write_Svg. Both draw with
 * Paint_Program_Icon and write through an Atomic_File, opened by Open and finished by Commit. On a
 * failure, Open and Commit put the path and a reason into `error`. Writing stops at the first
 * failure, and the files already written stay in place.
 */
#include "icon_files.h"

#include "data/atomic_file.h"
#include "dialogs/program_icon.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

namespace telvo {

namespace {

// The picture is drawn on a 64 x 64 grid; the SVG keeps that grid as its view box.
constexpr int Svg_Grid = 64;

// For theme /t, size folder 48x48 and file telvo.png, the result is /t/48x48/apps/telvo.png.
QString Icon_Path(const QString &theme_dir, const QString &size_dir, const QString &file_name) {
    return QDir(theme_dir).filePath(size_dir + QStringLiteral("/apps/") + file_name);
}

// Opens the writer of `path` (making its folder); the old file stays as it
// was unless the whole new one is written.
bool Open(Atomic_File &file, const QString &path, QString *error) {
    // mkpath also succeeds when the folder already exists, so only a real failure to create it
    // stops the write.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        *error = path + QStringLiteral(": the folder could not be made");
        return false;
    }
    if (!file.open(QIODevice::WriteOnly)) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return false;
    }
    return true;
}

bool Commit(Atomic_File &file, const QString &path, QString *error) {
    if (!file.Commit()) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return false;
    }
    return true;
}

bool Write_Png(const QString &path, int size, QString *error) {
    // A premultiplied ARGB image filled with transparent gives the PNG an alpha channel, so the
    // parts of the icon that are not painted stay see-through.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    Paint_Program_Icon(painter, QRectF(0, 0, size, size));
    // The painter must end before the image is saved, so that every drawing step is in the pixels
    // that get written.
    painter.end();

    Atomic_File file(path);
    if (!Open(file, path, error))
        return false;
    // The image is saved into the open writer, not to the path, so nothing appears under the final
    // name before Commit.
    if (!image.save(&file, "PNG")) {
        *error = path + QStringLiteral(": the PNG could not be written");
        return false;
    }
    return Commit(file, path, error);
}

bool Write_Svg(const QString &path, QString *error) {
    Atomic_File file(path);
    if (!Open(file, path, error))
        return false;
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    // Size and view box are both 64, so one SVG unit is one grid step, and the drawing area
    // matches the QRectF given to the painter below.
    generator.setSize(QSize(Svg_Grid, Svg_Grid));
    generator.setViewBox(QRect(0, 0, Svg_Grid, Svg_Grid));
    generator.setTitle(QStringLiteral("Telvo View"));
    QPainter painter(&generator);
    Paint_Program_Icon(painter, QRectF(0, 0, Svg_Grid, Svg_Grid));
    // Ending the painter finishes the SVG document in the file before Commit renames it.
    painter.end();
    return Commit(file, path, error);
}

} // namespace

bool Write_Icon_Files(const QString &theme_dir, const QString &name, const QList<int> &sizes,
                      QString *error) {
    // Sizes are written in the given order. A repeated size writes the same file again, and an
    // empty list writes only the SVG.
    for (const int size : sizes) {
        // Both %1 markers take the one argument, so 48 gives the folder 48x48.
        const QString size_dir = QStringLiteral("%1x%1").arg(size);
        if (!Write_Png(Icon_Path(theme_dir, size_dir, name + QStringLiteral(".png")), size, error))
            return false;
    }
    // Reached only when every PNG was written.
    return Write_Svg(Icon_Path(theme_dir, QStringLiteral("scalable"), name + QStringLiteral(".svg")), error);
}

} // namespace telvo
